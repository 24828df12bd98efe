#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/network/WebSocketUrl.h"

namespace Engine {

/// The wire under a WebSocket: TCP, TLS, the handshake and frames. It knows no clock and works only inside Poll.
class WebSocketLink {
public:
    struct Event {
        enum class Kind {
            Opened,
            /// Something arrived that is not yet, or never will be, a message.
            Activity,
            Text,
            Binary,
            /// The connection broke in the middle of a message. Failed follows.
            Incomplete,
            /// The closing handshake is done. Nothing follows.
            Closed,
            /// Nothing follows.
            Failed,
        };

        Kind kind;
        /// The message, the reason for closing or the error's text.
        std::string data = {};
        std::uint16_t closeCode = 0;
    };

    /// Tries the addresses in turn. An empty certificate file stands for the system's store.
    static std::unique_ptr<WebSocketLink> Connect(const WebSocketUrl& url, const std::vector<std::string>& addresses,
                                                  const std::string& trustedCertificatesFile);

    virtual ~WebSocketLink() = default;

    /// Does what can be done without waiting, and returns what happened since the last call.
    virtual std::vector<Event> Poll() = 0;

    /// Only after Opened.
    virtual void SendBinary(std::string message) = 0;
    virtual void Ping() = 0;
    virtual void Close() = 0;
};

}  // namespace Engine
