#pragma once

#include "engine/scene/DataAsset.h"
#include "telemetry/log/LogSettings.h"

namespace VEK::Pelora {

/// Changes telemetry from the content server, with no new app. Each value applies only when the flag before it is set.
struct TrackingOverrideConfig : DataAsset {
    static void Describe(Type<TrackingOverrideConfig>& type);

    /// Without this, none of what follows applies to log shipping.
    bool OverrideActive = false;
    bool EmergencyShutdownOverrideActive = false;
    bool EmergencyShutdown = false;
    bool EndpointOverrideActive = false;
    std::string Endpoint;
    bool MessageCountThresholdForThrottlingOverrideActive = false;
    int MessageCountThresholdForThrottling = 0;
    bool TimeToResetThrottlingMessageCounterOverrideActive = false;
    float TimeToResetThrottlingMessageCounter = 0;
    bool MaxMessagesOfSameTypeInEmergencyModeOverrideActive = false;
    int MaxMessagesOfSameTypeInEmergencyMode = 0;
    bool LogTypeFilterOverrideActive = false;
    std::vector<LogType> LogTypeFilter;
    bool LogFilterOverrideActive = false;
    std::vector<Pelora::LogFilter> LogFilter;
    bool LogRegExFilterOverrideActive = false;
    std::vector<RegExReplacement> LogRegExFilter;

    /// The same for event tracking.
    bool VekTrackingOverrideActive = false;
    bool VekTrackingEmergencyShutdownOverrideActive = false;
    bool VekTrackingEmergencyShutdown = false;
    bool VekTrackingEndpointOverrideActive = false;
    std::string VekTrackingEndpoint;
};

}  // namespace VEK::Pelora
