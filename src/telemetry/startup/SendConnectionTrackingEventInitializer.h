#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// Reports how long connecting took, and a round trip to the game server: by ping, by its health check, or as 0. The
/// step succeeds at once, and the record follows when the measurement is done.
class SendConnectionTrackingEventInitializer : public SyncInitializer {
public:
    static void Describe(Type<SendConnectionTrackingEventInitializer>& type);

    std::string Initialize() override;

private:
    static void Send(int roundTripMilliseconds);
    static Task<> CheckHealthAsync(std::string url);
    std::string HealthCheckUrl() const;
    Task<> PingServerAsync();
    Task<int> PingAddressAsync(std::string address);

    bool _tryPinging = false;
    int _maxWaitingTimeInMs = 3000;
    int _isDoneCheckIntervalInMs = 500;
    bool _useHealthCheckForRoundTripTime = false;
    /// With its scheme, https for a real server. `--server` replaces it.
    std::string _healthCheckHost;

    /// The first tries of all addresses share one allowance.
    int _timeWaited = 0;
};

}  // namespace VEK::Pelora
