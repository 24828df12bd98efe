/*
 * Two waits that look for their answer once per network step and suspend on NextPoll in between,
 * so the frame goes on. Both look for the answer before they judge the time, so a late frame does
 * not discard one that is already there.
 */
#include "engine/network/Network.h"

#include "engine/core/Clock.h"
#include "engine/network/EchoProbe.h"
#include "engine/network/NetworkErrorText.h"

namespace Engine {

Task<std::vector<std::string>> ResolveHostAsync(std::string host) {
    constexpr double kTimeoutSeconds = 10;
    const double deadline = Clock::MonotonicSeconds() + kTimeoutSeconds;
    const HostLookup lookup(host, Global<Network>().resolver);
    while (true) {
        if (const auto answer = lookup.Poll()) {
            if (!answer->error.empty()) throw NetworkError(answer->error);
            co_return answer->addresses;
        }
        if (Clock::MonotonicSeconds() >= deadline) throw NetworkError(NetworkErrorText::kLookupTimedOut);
        co_await Global<Network>().NextPoll();
    }
}

Task<int> PingAsync(std::string address, int timeoutMilliseconds) {
    const std::int64_t start = Clock::MonotonicMicroseconds();
    EchoProbe probe(address);
    while (probe.WasSent()) {
        const auto elapsed = static_cast<int>((Clock::MonotonicMicroseconds() - start) / 1000);
        // Whole milliseconds are cut off and one is added: 12,300 microseconds give 12 and are
        // reported as 13.
        if (probe.ReceiveReply()) co_return elapsed + 1;
        if (elapsed >= timeoutMilliseconds) break;
        co_await Global<Network>().NextPoll();
    }
    // Also the result when the echo could not be sent.
    co_return -1;
}

}  // namespace Engine
