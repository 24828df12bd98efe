#pragma once

#include "app/api/GenericTimer.h"

namespace VEK::Pelora {

/// Calls back with each of a list of seconds once that much time has passed since it was made. The list should ascend:
/// a point that has passed by the time its turn comes is skipped.
class PlayTimePoints : public Object {
public:
    PlayTimePoints(std::vector<int> points, Callback<void(int)> reached);

private:
    void OnTimer(float secondsPassed);

    std::vector<int> _points;
    Callback<void(int)> _reached;
    int _nextPoint = 0;
    Owned<GenericTimer> _timer;
};

/// As event names carry it: "10", "1_5".
std::string MinutesText(float minutes);

}  // namespace VEK::Pelora
