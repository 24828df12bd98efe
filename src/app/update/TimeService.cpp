/*
 * Measures seconds from one globally kept start, with Time giving the same value throughout a
 * frame.
 */
#include "app/update/TimeService.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/system/DateTime.h"

namespace VEK::Pelora {

namespace {

struct FirstUse {
    DateTime _startingTime = DateTime::UtcNow();
};

}  // namespace

float TimeService::Time() {
    if (std::exchange(_lastFrameCount, Clock::FrameCount()) != Clock::FrameCount()) _lastTime = RealTimeSinceStartup();
    return _lastTime;
}

float TimeService::RealTimeSinceStartup() {
    // Read before the current time, so that a start created by this very call does not lie after
    // it.
    const DateTime start = Global<FirstUse>()._startingTime;
    return static_cast<float>(DateTime::UtcNow().SecondsSince(start));
}

}  // namespace VEK::Pelora
