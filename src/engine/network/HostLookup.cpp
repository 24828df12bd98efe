/*
 * Resolves a host name on a detached thread and leaves the answer in a mailbox that Poll() reads.
 * The mailbox is shared between the look-up object and the thread, so either may finish first.
 */
#include "engine/network/HostLookup.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netdb.h>

#include <array>
#include <mutex>
#include <thread>

#include "engine/network/NetworkErrorText.h"

namespace Engine {
namespace {

bool IsAddress(const std::string& host) {
    // The larger IPv6 structure has room for the result of both calls.
    in6_addr ignored{};
    return inet_pton(AF_INET, host.c_str(), &ignored) == 1 || inet_pton(AF_INET6, host.c_str(), &ignored) == 1;
}

}  // namespace

struct HostLookup::Mailbox {
    std::mutex mutex;
    std::optional<Answer> answer;
};

HostLookup::Answer HostLookup::AskSystem(const std::string& host) {
    addrinfo hints{};
    // Without a socket type, the resolver would list each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &hints, &found)) {
        // EAI_AGAIN is the resolver's own time-out.
        return {{},
                error == EAI_AGAIN ? NetworkErrorText::kLookupTimedOut
                                   : fmt::format("Cannot resolve host \"{}\": {}", host, gai_strerror(error))};
    }
    Answer answer;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        // NI_NUMERICHOST writes the address as digits, without a reverse look-up.
        getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
        answer.addresses.emplace_back(text.data());
    }
    freeaddrinfo(found);
    return answer;
}

HostLookup::HostLookup(const std::string& host, const Resolver& resolver) : _mailbox(std::make_shared<Mailbox>()) {
    if (IsAddress(host)) {
        // No lock is needed here, as no other thread knows the mailbox yet.
        _mailbox->answer = Answer{{host}, {}};
    } else if (host == "localhost") {
        _mailbox->answer = Answer{{"127.0.0.1", "::1"}, {}};
    } else {
        // Captures copies and not `this`, because the HostLookup may be gone before the resolver
        // returns.
        std::thread([mailbox = _mailbox, host, resolver] {
            // Resolving happens before the lock is taken, so Poll() never waits for the resolver.
            Answer answer = resolver(host);
            const std::scoped_lock lock(mailbox->mutex);
            mailbox->answer = std::move(answer);
        }).detach();
    }
}

std::optional<HostLookup::Answer> HostLookup::Poll() const {
    const std::scoped_lock lock(_mailbox->mutex);
    // Returns a copy, so the answer can be polled again.
    return _mailbox->answer;
}

}  // namespace Engine
