#pragma once

#include <string>
#include "telemetry/api/VekTrackingEnums.h"

namespace VEK::Pelora {

/// Reports the steps that every client passes on its way into the game. Without a tracking service it reports nothing.
class ClientFunnelTracker {
public:
    static void Track(const std::string& name, ClientFunnelEventNamePostfix postfix);
    static void TrackStart(const std::string& trackingStepName) {
        Track(trackingStepName, ClientFunnelEventNamePostfix::Start);
    }
    static void TrackEnd(const std::string& trackingStepName) {
        Track(trackingStepName, ClientFunnelEventNamePostfix::End);
    }
};

}  // namespace VEK::Pelora
