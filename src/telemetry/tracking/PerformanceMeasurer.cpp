/*
 * Gathers frame rate and memory figures frame by frame and hands them to a callback once the time
 * span is over. Each update adds one sample to the running totals, so no list of samples is kept.
 * The totals are not reset after the report, and a further update would report again, so whoever
 * receives the callback has to end the updates.
 */
#include "telemetry/tracking/PerformanceMeasurer.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/system/NumberFormat.h"

namespace VEK::Pelora {
namespace {

/// Halves go to the even neighbour.
int Round(float value) {
    return TruncateToInt(std::nearbyint(value));
}

}  // namespace

// Works from the first sample on without a special case, since the minimum starts at infinity and
// the maximum at 0.
void PerformanceMeasurer::Samples::Add(float sample) {
    min = std::min(min, sample);
    max = std::max(max, sample);
    sum += sample;
}

PerformanceMeasurer::PerformanceMeasurer(std::string triggerName, float measureTimeSpanInSeconds,
                                         float criticalFpsThreshold, Done measurementDoneCallback)
    : _triggerName(std::move(triggerName)),
      _measureTimeSpanInSeconds(measureTimeSpanInSeconds),
      _criticalFpsThreshold(criticalFpsThreshold),
      _measurementDoneCallback(std::move(measurementDoneCallback)) {}

void PerformanceMeasurer::OnUpdate(float deltaTime) {
    // A frame without elapsed time would divide by zero below; it is not counted at all.
    if (deltaTime <= 0) return;
    const float fps = 1 / deltaTime;
    const float memory = UsedMegabytes();
    ++_frames;
    _passedMeasureTime += deltaTime;
    _fps.Add(fps);
    _memory.Add(memory);
    if (fps < _criticalFpsThreshold) ++_framesWithCriticalFps;
    if (_passedMeasureTime <= _measureTimeSpanInSeconds) return;

    const auto frames = static_cast<float>(_frames);
    // MeanFps averages the rates of the frames, while Fps is frames over time. With frames of 0.1
    // and 0.025 seconds the rates are 10 and 40: MeanFps is 25, but Fps is 2 / 0.125 = 16.
    const PerformanceMeasureData data{.MinFps = Round(_fps.min),
                                      .MaxFps = Round(_fps.max),
                                      .MeanFps = Round(_fps.sum / frames),
                                      .Fps = Round(frames / _passedMeasureTime),
                                      .MinMemory = Round(_memory.min),
                                      .MaxMemory = Round(_memory.max),
                                      .MeanMemory = Round(_memory.sum / frames),
                                      .Memory = Round(memory)};
    const float criticalShare = static_cast<float>(_framesWithCriticalFps) / frames;
    _measurementDoneCallback(_triggerName, data, FormatNumber(criticalShare, "F3", Culture::Invariant()));
}

}  // namespace VEK::Pelora
