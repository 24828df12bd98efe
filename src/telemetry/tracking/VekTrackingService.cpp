/*
 * Turns game progress into tracking events and passes them as JSON to the send queue. Initialize
 * has to come first, because it sets the endpoint and the event factory that the other steps use.
 * Play time points lead straight to an event, while a performance point starts a measurement whose
 * result becomes an event later. All these events go through Track, so the emergency shutdown
 * stops them in one place.
 */
#include "telemetry/tracking/VekTrackingService.h"

#include "app/api/ISaveService.h"
#include "app/api/Toolbox.h"
#include "telemetry/startup/TrackingOverrideConfig.h"
#include "tutorial/api/TutorialEndEvent.h"

namespace VEK::Pelora {
namespace {

using PointReached = Callback<void(int)>;

// Divides as float to keep part minutes: 90 seconds with "play_time_" give
// "play_time_1_5_minutes", and 600 give "play_time_10_minutes".
std::string PointName(const std::string& prefix, int seconds) {
    return prefix + MinutesText(static_cast<float>(seconds) / 60) + "_minutes";
}

}  // namespace

void VekTrackingService::Describe(Type<VekTrackingService>& type) {
    using Self = VekTrackingService;
    type.Field("_endpoint", &Self::_endpoint)
        .Field("_postFixForStart", &Self::_postFixForStart)
        .Field("_postFixForEnd", &Self::_postFixForEnd)
        .Field("_emergencyShutdown", &Self::_emergencyShutdown)
        .Field("_allowPerformanceTracking", &Self::_allowPerformanceTracking)
        .Field("_allowPlayTimeTracking", &Self::_allowPlayTimeTracking)
        .Field("_criticalFpsThreshold", &Self::_criticalFpsThreshold)
        .Field("_criticalFpsThresholdForAndroid", &Self::_criticalFpsThresholdForAndroid)
        .Field("_inEditorLogToConsole", &Self::_inEditorLogToConsole)
        .Field("_inEditorSendToEndpoint", &Self::_inEditorSendToEndpoint)
        .Field("_playTimeTrackingPointsInSeconds", &Self::_playTimeTrackingPointsInSeconds)
        .Field("_postTutorialTrackingPointsInSeconds", &Self::_postTutorialTrackingPointsInSeconds)
        .Field("_performanceTrackingPointsInSeconds", &Self::_performanceTrackingPointsInSeconds)
        .Field("_performanceMeasureTimeSpanInSeconds", &Self::_performanceMeasureTimeSpanInSeconds);
}

void VekTrackingService::Initialize(Owned<IVekTrackingEventFactory> vekTrackingEventFactory,
                                    const std::string& trackAppStartEventName) {
    // The endpoint and the factory must be ready before the first step is tracked at the end of
    // this method.
    _messagesToSend->SetConfiguredEndpoint(_endpoint, "/tracking");
    _eventFactory = std::move(vekTrackingEventFactory);
    _eventFactory->SetClientFunnelPostFixForStart(_postFixForStart);
    _eventFactory->SetClientFunnelPostFixForEnd(_postFixForEnd);
    _eventFactory->Initialize(CountSession());
    if (_allowPlayTimeTracking) {
        Toolbox::Get<IEventsDispatcher>()->AddListener<TutorialEndEvent>({this, &VekTrackingService::OnTutorialEnd});
    }
    if (!trackAppStartEventName.empty()) TrackStep(trackAppStartEventName);
}

int VekTrackingService::CountSession() {
    const auto store = Toolbox::Get<ISaveService>();
    const std::string key = Toolbox::Get<ISaveKeyService>()->KeyForSessionCount();
    // Stops at the largest int instead of overflowing: a stored 4 becomes 5, and a stored maximum
    // stays as it is.
    const int count = std::min(store->GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
    store->SetInt(key, count);
    store->Save();
    return count;
}

void VekTrackingService::Track(Owned<IVekTrackingEvent> event) {
    if (_emergencyShutdown) return;
    // The event becomes text at once, so the queue does not depend on it and it can be released
    // right after.
    _messagesToSend->Send(event->ToJson(false));
    event->Release();
}

void VekTrackingService::TrackStep(const std::string& name, ClientFunnelEventNamePostfix postfix) {
    Track(_eventFactory->CreateClientFunnelEvent(name, postfix));
}

// Tests only the two single flags, not VekTrackingOverrideActive. The endpoint set here also
// replaces one from the command line, but a later Initialize would set the configured one again.
void VekTrackingService::ApplyTrackingOverride(const TrackingOverrideConfig& config) {
    if (config.VekTrackingEmergencyShutdownOverrideActive) _emergencyShutdown = config.VekTrackingEmergencyShutdown;
    if (config.VekTrackingEndpointOverrideActive) _messagesToSend->SetEndpoint(config.VekTrackingEndpoint);
}

void VekTrackingService::OnDestroyed() {
    // Texts still waiting are dropped unsent.
    _messagesToSend->Clear();
    // The factory is null when Initialize never ran.
    if (_eventFactory) std::exchange(_eventFactory, nullptr)->Dispose();
}

// Play time counts from this call, not from the start of the app.
void VekTrackingService::StartGameplayTracking() {
    if (!_allowPlayTimeTracking) return;
    _playTimeTracker = MakeOwned<PlayTimePoints>(_playTimeTrackingPointsInSeconds,
                                                 PointReached{this, &VekTrackingService::OnPlayTime});
}

void VekTrackingService::OnPlayTime(int seconds) {
    TrackStep(PointName("play_time_", seconds));
}

void VekTrackingService::OnTutorialEnd() {
    // Only the first end of the tutorial counts; a second one would send the step again and
    // restart the clock below.
    Toolbox::Get<IEventsDispatcher>()->RemoveListener<TutorialEndEvent>({this, &VekTrackingService::OnTutorialEnd});
    TrackStep("TUTORIAL", ClientFunnelEventNamePostfix::End);
    _postTutorialPlaytimeTimeTracker = MakeOwned<PlayTimePoints>(
        _postTutorialTrackingPointsInSeconds, PointReached{this, &VekTrackingService::OnPostTutorialTime});
}

void VekTrackingService::OnPostTutorialTime(int seconds) {
    TrackStep(PointName("play_time_post_tut_", seconds));
}

void VekTrackingService::StartPerformanceMeasuring() {
    if (!_allowPerformanceTracking) return;
    _performanceStartTracker = MakeOwned<PlayTimePoints>(_performanceTrackingPointsInSeconds,
                                                         PointReached{this, &VekTrackingService::StartMeasurement});
}

// Runs when a performance point is reached. The map keeps the measurer for the whole span, under
// the name that its report carries back. Measurements can overlap: with points 5 seconds apart and
// a span of 10, two run side by side.
void VekTrackingService::StartMeasurement(int seconds) {
    const std::string triggerName = PointName("play_time_", seconds);
    const auto& measurer = _performanceMeasurers[triggerName] = MakeOwned<PerformanceMeasurer>(
        triggerName, _performanceMeasureTimeSpanInSeconds, _criticalFpsThresholdForAndroid,
        PerformanceMeasurer::Done{this, &VekTrackingService::OnMeasured});
    Toolbox::Get<IUpdateService>()->AddUpdateCall(measurer, UpdateSchedule::EveryFrame);
}

void VekTrackingService::OnMeasured(const std::string& triggerName, const PerformanceMeasureData& data,
                                    const std::string& ratio) {
    // The updates must end before the entry goes, since the lookup needs it, and a measurer left
    // registered would report again in the next frame.
    Toolbox::Get<IUpdateService>()->RemoveUpdateCall(_performanceMeasurers.at(triggerName));
    _performanceMeasurers.erase(triggerName);
    Track(_eventFactory->CreatePerformanceMeasureEvent(triggerName, data, ratio));
}

}  // namespace VEK::Pelora
