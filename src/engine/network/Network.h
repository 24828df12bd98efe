#pragma once

#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Task.h"
#include "engine/network/HostLookup.h"

namespace Engine {

/// What all connections share: `Global<Network>()`. None of them ever waits. Each looks at its socket once a frame,
/// and only then at the monotonic clock, so a stalled frame never times out an answer that has arrived.
class Network {
public:
    /// The frame's network step: every connection does its work and delivers.
    void Poll() { std::exchange(_nextPoll, {}).SetResult(); }
    Task<> NextPoll() const { return _nextPoll.GetTask(); }

    /// A PEM file of the authorities to trust in place of the system's.
    std::string trustedCertificatesFile;
    HostLookup::Resolver resolver = HostLookup::AskSystem;

private:
    CompletionSource<> _nextPoll;
};

class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The addresses of a host, as text and in the resolver's order. Fails with NetworkError, at the latest after 10 s.
Task<std::vector<std::string>> ResolveHostAsync(std::string host);

/// The round trip of one ICMP echo in milliseconds, rounded up; -1 when no reply comes in time.
Task<int> PingAsync(std::string address, int timeoutMilliseconds);

}  // namespace Engine
