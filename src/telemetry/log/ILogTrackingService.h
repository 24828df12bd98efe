#pragma once

#include "telemetry/log/LogSettings.h"

namespace VEK::Pelora {

struct TrackingOverrideConfig;

class ILogTrackingService : public Interface {
public:
    /// Starts shipping the engine's log.
    virtual void Initialize() = 0;
    /// A record of the caller's own. The default data are the facts of client and device.
    virtual void TrackCustom(SysLogLevel sysLogLevel, const std::string& shortMessage, bool fillDefaultData,
                             const std::vector<LogTrackingDataEntry>& logData = {}) = 0;
    virtual void ApplyTrackingOverride(const TrackingOverrideConfig& config) = 0;
};

}  // namespace VEK::Pelora
