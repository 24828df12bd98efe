#pragma once

#include <cstdint>
#include <string>

namespace Engine {

struct WebSocketUrl {
    /// Throws std::invalid_argument unless the text is an absolute ws or wss URL.
    static WebSocketUrl Parse(const std::string& text);

    /// Host and port as the Host header gives them.
    std::string Authority() const;

    bool isSecure = false;
    /// A name or an address, without brackets.
    std::string host;
    std::uint16_t port = 0;
    /// Path and query.
    std::string target;
};

}  // namespace Engine
