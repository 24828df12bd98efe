/*
 * Measures one round trip to the server and sends it in a connection record. Initialize picks a
 * single way, with the ping before the health check, and each way ends in Send, which has the
 * factory build the record and passes it to tracking. Both measurements are coroutines that may go
 * on after Initialize has returned; the ping uses members of this object, which has to live until
 * it is done.
 */
#include "telemetry/startup/SendConnectionTrackingEventInitializer.h"

#include "app/api/IUpdateService.h"
#include "app/api/LaunchOptions.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "engine/core/Clock.h"
#include "engine/network/Http.h"
#include "engine/network/Network.h"
#include "engine/network/WebSocketUrl.h"
#include "net/api/IServerUrlAddressBookService.h"
#include "telemetry/api/IVekTrackingService.h"

namespace VEK::Pelora {

using Self = SendConnectionTrackingEventInitializer;

void Self::Describe(Type<Self>& type) {
    type.Field("_tryPinging", &Self::_tryPinging)
        .Field("_maxWaitingTimeInMs", &Self::_maxWaitingTimeInMs)
        .Field("_isDoneCheckIntervalInMs", &Self::_isDoneCheckIntervalInMs)
        .Field("_useHealthCheckForRoundTripTime", &Self::_useHealthCheckForRoundTripTime)
        .Field("_healthCheckHost", &Self::_healthCheckHost);
}

std::string Self::Initialize() {
    if (_tryPinging) {
        PingServerAsync();
    } else if (_useHealthCheckForRoundTripTime) {
        Toolbox::Get<IUpdateService>()->RoutineRunner()->StartRoutine(CheckHealthAsync(HealthCheckUrl()));
    } else {
        Send(0);
    }
    return "";
}

void Self::Send(int roundTripMilliseconds) {
    const auto tracking = Toolbox::Get<IVekTrackingService>();
    tracking->Track(tracking->EventFactory()->CreateConnectionEvent(roundTripMilliseconds));
}

std::string Self::HealthCheckUrl() const {
    constexpr const char* kPath = "/actuator/health";
    const std::string& given = Global<LaunchOptions>().serverUrl;
    // The path is appended as it is, so _healthCheckHost must not end in a slash.
    if (given.empty()) return _healthCheckHost + kPath;
    const WebSocketUrl server = WebSocketUrl::Parse(given);
    return (server.isSecure ? "https://" : "http://") + server.Authority() + kPath;
}

Task<> Self::CheckHealthAsync(std::string url) {
    const std::int64_t start = Clock::MonotonicMicroseconds();
    const HttpResponse response = co_await HttpGetAsync(url);
    // A failed request counts as 0. Whole milliseconds are sent: 48700 microseconds become 48.
    Send(response.Failed() ? 0 : static_cast<int>((Clock::MonotonicMicroseconds() - start) / 1000));
}

Task<> Self::PingServerAsync() {
    int result = 0;
    try {
        std::string host = Toolbox::Get<IServerUrlAddressBookService>()->HostUrl();
        // The lookup is given a host without its scheme, so everything up to the last "//" goes
        // first.
        if (const std::size_t slashes = host.rfind("//"); slashes != std::string::npos) host.erase(0, slashes + 2);
        for (const std::string& address : co_await ResolveHostAsync(host)) {
            result = co_await PingAddressAsync(address);
            if (result >= 1) break;
        }
    } catch (...) {
        // A failed lookup or ping still leads to a record, with 0 as its time.
        Log::Exception<Self>();
        result = 0;
    }
    Send(result);
}

/// Below 1 when neither of two tries is answered.
Task<int> Self::PingAddressAsync(std::string address) {
    // With an interval of 0 the loop below would never add to _timeWaited.
    const int interval = std::max(_isDoneCheckIntervalInMs, 1);
    const Task<int> firstTry = PingAsync(address, _maxWaitingTimeInMs);
    // By default the first tries get six waits of 500 ms in all. Once these are used up, the next
    // address goes on to its second try at once, unless its first is already done.
    for (; !firstTry.IsCompleted() && _timeWaited < _maxWaitingTimeInMs; _timeWaited += interval)
        co_await Delay(interval);
    if (firstTry.IsCompleted() && firstTry.Result() >= 1) co_return firstTry.Result();
    co_return co_await PingAsync(address, _maxWaitingTimeInMs);
}

}  // namespace VEK::Pelora
