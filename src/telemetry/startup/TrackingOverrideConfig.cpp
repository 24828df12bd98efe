/*
 * Ties the field names used in content to the members of the telemetry override, so that one asset
 * can change log shipping and event tracking. The fields come in pairs, a flag and then its value,
 * under one general flag for each of the two groups. The pairs let a value of 0, false or an empty
 * list be a real override: with the flag off it means "leave as it is", with the flag on it is
 * applied.
 */
#include "telemetry/startup/TrackingOverrideConfig.h"

namespace VEK::Pelora {

void TrackingOverrideConfig::Describe(Type<TrackingOverrideConfig>& type) {
    using Self = TrackingOverrideConfig;
    // Each string is separate from the member it names, so a member can be renamed here without
    // changing the name that content uses. A new override needs both entries, flag and value.
    type.Field("_overrideActive", &Self::OverrideActive)
        .Field("_emergencyShutdownOverrideActive", &Self::EmergencyShutdownOverrideActive)
        .Field("_emergencyShutdown", &Self::EmergencyShutdown)
        .Field("_endpointOverrideActive", &Self::EndpointOverrideActive)
        .Field("_endpoint", &Self::Endpoint)
        .Field("_messageCountThresholdForThrottlingOverrideActive",
               &Self::MessageCountThresholdForThrottlingOverrideActive)
        .Field("_messageCountThresholdForThrottling", &Self::MessageCountThresholdForThrottling)
        .Field("_timeToResetThrottlingMessageCounterOverrideActive",
               &Self::TimeToResetThrottlingMessageCounterOverrideActive)
        .Field("_timeToResetThrottlingMessageCounter", &Self::TimeToResetThrottlingMessageCounter)
        .Field("_maxMessagesOfSameTypeInEmergencyModeOverrideActive",
               &Self::MaxMessagesOfSameTypeInEmergencyModeOverrideActive)
        .Field("_maxMessagesOfSameTypeInEmergencyMode", &Self::MaxMessagesOfSameTypeInEmergencyMode)
        .Field("_logTypeFilterOverrideActive", &Self::LogTypeFilterOverrideActive)
        .Field("_logTypeFilter", &Self::LogTypeFilter)
        .Field("_logFilterOverrideActive", &Self::LogFilterOverrideActive)
        .Field("_logFilter", &Self::LogFilter)
        .Field("_logRegExFilterOverrideActive", &Self::LogRegExFilterOverrideActive)
        .Field("_logRegExFilter", &Self::LogRegExFilter)
        .Field("_vekTrackingOverrideActive", &Self::VekTrackingOverrideActive)
        .Field("_vekTrackingEmergencyShutdownOverrideActive", &Self::VekTrackingEmergencyShutdownOverrideActive)
        .Field("_vekTrackingEmergencyShutdown", &Self::VekTrackingEmergencyShutdown)
        .Field("_vekTrackingEndpointOverrideActive", &Self::VekTrackingEndpointOverrideActive)
        .Field("_vekTrackingEndpoint", &Self::VekTrackingEndpoint);
}

}  // namespace VEK::Pelora
