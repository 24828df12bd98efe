/*
 * Walks through a list of play time points with one timer that is moved on from point to point.
 * The points are total seconds, not gaps between calls.
 */
#include "telemetry/tracking/PlayTimePoints.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/system/NumberFormat.h"

namespace VEK::Pelora {

PlayTimePoints::PlayTimePoints(std::vector<int> points, Callback<void(int)> reached)
    : _points(std::move(points)), _reached(std::move(reached)) {
    // With no points there is no timer, and the callback never comes.
    if (_points.empty()) return;
    _nextPoint = _points.front();
    _timer =
        MakeOwned<GenericTimer>(Callback<void(float)>{this, &PlayTimePoints::OnTimer}, static_cast<float>(_nextPoint));
}

void PlayTimePoints::OnTimer(float secondsPassed) {
    if (!_timer) return;
    const int point = _nextPoint;
    // With points 60, 120 and 300, a call at 130 seconds reports 60 and moves on to 300; 120 is
    // skipped.
    const auto next = std::ranges::find_if(_points, [&](int each) { return static_cast<float>(each) > secondsPassed; });
    if (next == _points.end()) {
        std::exchange(_timer, nullptr)->Dispose();
    } else {
        _nextPoint = *next;
        _timer->UpdateExecutionTime(static_cast<float>(_nextPoint));
    }
    _reached(point);
}

std::string MinutesText(float minutes) {
    return ReplaceAll(FormatNumber(minutes, "G", Culture::Invariant()), ".", "_");
}

}  // namespace VEK::Pelora
