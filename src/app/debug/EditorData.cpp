/*
 * Turns progress reports into throttled log lines and collects stopwatch timings. Both keep their
 * state in objects reached through Global, so callers share one debounce timestamp and one list of
 * timings.
 */
#include "app/debug/EditorData.h"

#include <fmt/core.h>
#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace VEK::Pelora {

void ScriptableIgnorePaths::Describe(Type<ScriptableIgnorePaths>& type) {
    type.Field(DESCRIPTION_PROPERTY, &ScriptableIgnorePaths::_description)
        .Field("_pathsToIgnore", &ScriptableIgnorePaths::_pathsToIgnore);
}

void EditorUtility::DisplayProgressBar(const std::string& title, const std::string& info, float progress,
                                       float secondsDebounce) {
    float& last = Global<EditorUtility>()._lastProgressBarDisplayTimestamp;
    const auto now = static_cast<float>(Clock::MonotonicSeconds());
    // The timestamp is shared by all titles, so one bar can hold back another. With a debounce of
    // 0.5 and a last line at 10.0, a call at 10.5 is dropped and one at 10.75 is logged.
    if (now - last <= secondsDebounce) return;
    last = now;
    LogProgressBar(title, info, progress);
}

bool EditorUtility::DisplayCancelableProgressBar(const std::string& title, const std::string& info, float progress,
                                                 float secondsDebounce) {
    DisplayProgressBar(title, info, progress, secondsDebounce);
    return false;
}

void EditorUtility::LogProgressBar(const std::string& title, const std::string& info, float progress) {
    // The progress is a share of one: 0.25 is logged as 25%.
    LogInfo(fmt::format("{0}: {1} {2}%", title, info, progress * 100));
}

std::vector<DebugDataEntry>& DebugDataEntryUtils::DebugData() {
    return Global<DebugDataHolder>().DebugData;
}

void DebugDataEntryUtils::ProfileStopWatch(StopWatch watch, std::string context) {
    const std::int64_t now = Clock::MonotonicMicroseconds();
    // Both divisions cut off the fraction, so 1999 microseconds count as 1 millisecond.
    DebugData().push_back({(now - watch.startMicroseconds) / 1000, now / 1000, std::move(context)});
}

}  // namespace VEK::Pelora
