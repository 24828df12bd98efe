#pragma once

#include <string>

#include "app/api/Pelora.h"
#include "engine/core/Ref.h"
#include "telemetry/api/VekTrackingEnums.h"

namespace VEK::Pelora {

struct PerformanceMeasureData;
struct TrackingOverrideConfig;

/// One record for the tracking endpoint.
class IVekTrackingEvent : public Object {
public:
    /// False, with their names, when required fields are not filled.
    virtual bool Validate(std::string& missingFieldNames) const = 0;
    virtual std::string ToJson(bool prettyPrint) const = 0;
    /// Its text has been taken, and it may be used for another event.
    virtual void Release() {}
};

/// Makes records and fills in what it knows of player, client and device.
class IVekTrackingEventFactory : public Interface {
public:
    // For the tracking service.
    virtual void SetClientFunnelPostFixForStart(std::string postfix) = 0;
    virtual void SetClientFunnelPostFixForEnd(std::string postfix) = 0;
    virtual void Initialize(int sessionCount) = 0;
    virtual void Dispose() = 0;

    virtual Owned<IVekTrackingEvent> CreateClientFunnelEvent(const std::string& eventName,
                                                             ClientFunnelEventNamePostfix postfix) = 0;
    virtual Owned<IVekTrackingEvent> CreateDeviceInformationEvent() = 0;
    virtual Owned<IVekTrackingEvent> CreateFeedbackEvent(VekTrackingFeedbackSource feedbackSource,
                                                         const std::string& text) = 0;
    virtual Owned<IVekTrackingEvent> CreatePerformanceMeasureEvent(const std::string& performanceTrigger,
                                                                   const PerformanceMeasureData& performanceMeasureData,
                                                                   const std::string& criticalFrameTimeRatio) = 0;
    virtual Owned<IVekTrackingEvent> CreateConnectionEvent(int pingTime) = 0;
};

class IVekTrackingService : public Interface {
public:
    /// Counts the session, and tracks the app's start under that name unless it is empty.
    virtual void Initialize(Owned<IVekTrackingEventFactory> vekTrackingEventFactory,
                            const std::string& trackAppStartEventName) = 0;
    /// Queues one record for sending.
    virtual void Track(Owned<IVekTrackingEvent> event) = 0;
    virtual void ApplyTrackingOverride(const TrackingOverrideConfig& config) = 0;
    /// Empty before `Initialize`.
    virtual Ref<IVekTrackingEventFactory> EventFactory() = 0;
    virtual void StartGameplayTracking() = 0;
    virtual void StartPerformanceMeasuring() = 0;
};

}  // namespace VEK::Pelora
