#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// One ICMP echo request, sent on construction.
class EchoProbe {
public:
    /// Throws std::invalid_argument unless the text is an IPv4 or IPv6 address.
    explicit EchoProbe(const std::string& address);
    ~EchoProbe();
    EchoProbe(const EchoProbe&) = delete;
    EchoProbe& operator=(const EchoProbe&) = delete;

    /// False when there is no route, or the system does not let this user ping.
    bool WasSent() const { return _wasSent; }
    /// Whether the reply is in. Never waits.
    bool ReceiveReply();

private:
    int _socket = -1;
    bool _isVersion6 = false;
    bool _isRaw = false;
    bool _wasSent = false;
    std::uint64_t _token = 0;
};

}  // namespace Engine
