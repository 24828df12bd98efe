/*
 * Declares the factory that turns game state into tracking records and hands each one to the
 * caller as its owner. The endings, the session count and the saved player id are its own state.
 * The setters and Initialize should run before funnel records are made, since such a record reads
 * these values at the moment it is created.
 */
#pragma once

#include "telemetry/records/AVekTrackingEvent.h"

namespace VEK::Pelora {

class VekTrackingEventFactory : public Object, public IVekTrackingEventFactory {
public:
    void SetClientFunnelPostFixForStart(std::string postfix) override { _postFixForStart = std::move(postfix); }
    void SetClientFunnelPostFixForEnd(std::string postfix) override { _postFixForEnd = std::move(postfix); }
    void Initialize(int sessionCount) override { _sessionCount = sessionCount; }
    /// References to it read as empty from now on.
    void Dispose() override { MarkDestroyed(); }

    Owned<IVekTrackingEvent> CreateClientFunnelEvent(const std::string& eventName,
                                                     ClientFunnelEventNamePostfix postfix) override;
    Owned<IVekTrackingEvent> CreateDeviceInformationEvent() override;
    Owned<IVekTrackingEvent> CreateFeedbackEvent(VekTrackingFeedbackSource feedbackSource,
                                                 const std::string& text) override;
    Owned<IVekTrackingEvent> CreatePerformanceMeasureEvent(const std::string& performanceTrigger,
                                                           const PerformanceMeasureData& performanceMeasureData,
                                                           const std::string& criticalFrameTimeRatio) override;
    Owned<IVekTrackingEvent> CreateConnectionEvent(int pingTime) override;

private:
    void FillCommonValues(CommonRecordValues& record);
    /// Before the login, that of the last session.
    std::int64_t PlayerId();

    std::string _postFixForStart;
    std::string _postFixForEnd;
    int _sessionCount = 0;
    // Empty means not read yet, which differs from a stored id of 0; PlayerId fills it when the
    // login has not supplied an id.
    std::optional<std::int64_t> _savedPlayerId;
};

}  // namespace VEK::Pelora
