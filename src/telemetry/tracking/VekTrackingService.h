/*
 * Declares the tracking service, a data asset that holds both its settings from content and its
 * state at run time. The settings decide which trackers are made and when they fire. The trackers
 * call back into the private handlers, which build events through the factory and send them
 * through the queue.
 */
#pragma once

#include <map>

#include "engine/scene/DataAsset.h"
#include "telemetry/api/IVekTrackingService.h"
#include "telemetry/tracking/PerformanceMeasurer.h"
#include "telemetry/tracking/PlayTimePoints.h"
#include "telemetry/tracking/SendQueue.h"

namespace VEK::Pelora {

/// Sends records to the tracking endpoint, and makes those of play time and performance itself.
class VekTrackingService : public DataAsset, public IVekTrackingService {
public:
    static void Describe(Type<VekTrackingService>& type);

    void Initialize(Owned<IVekTrackingEventFactory> vekTrackingEventFactory,
                    const std::string& trackAppStartEventName) override;
    void Track(Owned<IVekTrackingEvent> event) override;
    void ApplyTrackingOverride(const TrackingOverrideConfig& config) override;
    // Null until Initialize has run, and again after the service is destroyed.
    Ref<IVekTrackingEventFactory> EventFactory() override { return _eventFactory; }
    void StartGameplayTracking() override;
    void StartPerformanceMeasuring() override;

private:
    void OnDestroyed() override;

    static int CountSession();
    void TrackStep(const std::string& name, ClientFunnelEventNamePostfix postfix = ClientFunnelEventNamePostfix::None);
    void OnPlayTime(int seconds);
    void OnTutorialEnd();
    void OnPostTutorialTime(int seconds);
    void StartMeasurement(int seconds);
    void OnMeasured(const std::string& triggerName, const PerformanceMeasureData& data, const std::string& ratio);

    // Only the configured value; an override changes the queue's endpoint and leaves this one
    // alone.
    std::string _endpoint;
    std::string _postFixForStart = "_START";
    std::string _postFixForEnd = "_END";
    /// New records are dropped; those in the queue still go out.
    bool _emergencyShutdown = false;
    bool _allowPerformanceTracking = true;
    // Also decides whether the end of the tutorial is tracked.
    bool _allowPlayTimeTracking = true;
    // A frame is critical only below this rate: at 20, a frame of exactly 20 is not counted.
    float _criticalFpsThresholdForAndroid = 20;
    // Seconds in ascending order, as for the two lists below; an empty list turns its tracker off.
    std::vector<int> _playTimeTrackingPointsInSeconds;
    std::vector<int> _postTutorialTrackingPointsInSeconds;
    std::vector<int> _performanceTrackingPointsInSeconds;
    float _performanceMeasureTimeSpanInSeconds = 10;

    // For other platforms and for editing tools; they change nothing here.
    float _criticalFpsThreshold = 30;
    bool _inEditorLogToConsole = true;
    bool _inEditorSendToEndpoint = false;

    Owned<SendQueue> _messagesToSend = MakeOwned<SendQueue>();
    Owned<IVekTrackingEventFactory> _eventFactory;
    Owned<PlayTimePoints> _playTimeTracker;
    // Made when the tutorial ends, so its points count from that moment.
    Owned<PlayTimePoints> _postTutorialPlaytimeTimeTracker;
    Owned<PlayTimePoints> _performanceStartTracker;
    // Running measurements by trigger name; an entry lives from StartMeasurement to OnMeasured.
    std::map<std::string, Owned<PerformanceMeasurer>> _performanceMeasurers;
};

}  // namespace VEK::Pelora
