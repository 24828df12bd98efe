/*
 * Sends one ICMP echo request from the constructor and lets the caller poll for its reply without
 * blocking. A random token in the payload ties the two together, and the kind of socket obtained
 * decides how a reply is laid out.
 */
#include "engine/network/EchoProbe.h"

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

// Laid out as it travels: 8 bytes of ICMP header, then 8 of payload, with no padding between.
struct EchoPacket {
    std::uint8_t type = 0;
    std::uint8_t code = 0;
    std::uint16_t checksum = 0;
    std::uint16_t identifier = 0;
    std::uint16_t sequence = 0;
    /// Comes back in the reply, and tells it from the replies to other programs.
    std::uint64_t token = 0;
};

// Adds the packet's eight 16-bit words with the checksum field still zero, and folds the carries
// back in. Folding can carry again, hence the loop: 0x1FFFF becomes 0x10000, then 1.
std::uint16_t Checksum(const EchoPacket& packet) {
    std::uint32_t sum = 0;
    for (const std::uint16_t word : std::bit_cast<std::array<std::uint16_t, sizeof packet / 2>>(packet)) sum += word;
    while (sum > 0xFFFF) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

}  // namespace

EchoProbe::EchoProbe(const std::string& address) {
    addrinfo hints{};
    // Accepts only numeric addresses, so the constructor never waits for a name look-up.
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0) {
        throw std::invalid_argument("Cannot ping \"" + address + "\": it is not an address");
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> target(found, freeaddrinfo);
    _isVersion6 = target->ai_family == AF_INET6;

    // Most systems give users datagram ping sockets; where they do not, a privileged user still has raw ones.
    const int protocol = _isVersion6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP};
    _socket = socket(target->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
    _isRaw = _socket < 0;
    if (_isRaw) _socket = socket(target->ai_family, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
    if (_socket < 0 || getentropy(&_token, sizeof _token) != 0) return;

    EchoPacket request{.type = static_cast<std::uint8_t>(_isVersion6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO),
                       .token = _token};
    // The ICMPv6 checksum also covers the IP addresses, and the kernel fills it in.
    if (!_isVersion6) request.checksum = Checksum(request);
    _wasSent = sendto(_socket, &request, sizeof request, 0, target->ai_addr, target->ai_addrlen) > 0;
}

EchoProbe::~EchoProbe() {
    if (_socket >= 0) close(_socket);
}

bool EchoProbe::ReceiveReply() {
    std::array<std::uint8_t, 128> received{};
    // Drains what has arrived, skipping foreign or short packets. On an empty queue the
    // non-blocking recv returns -1, which ends the loop.
    for (ssize_t size = 0; (size = recv(_socket, received.data(), received.size(), 0)) > 0;) {
        // Raw IPv4 sockets deliver the IP header too. Its low four bits count 32-bit words: 0x45
        // means 5 * 4 = 20 bytes.
        const std::size_t ipHeaderSize = _isRaw && !_isVersion6 ? (received[0] & 0x0FU) * 4 : 0;
        EchoPacket reply;
        if (static_cast<std::size_t>(size) < ipHeaderSize + sizeof reply) continue;
        std::memcpy(&reply, received.data() + ipHeaderSize, sizeof reply);
        if (reply.type == (_isVersion6 ? ICMP6_ECHO_REPLY : ICMP_ECHOREPLY) && reply.token == _token) return true;
    }
    return false;
}

}  // namespace Engine
