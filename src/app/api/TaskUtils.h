#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Math.h"
#include "engine/core/Waits.h"

namespace VEK::Pelora {

namespace TaskUtils {

inline Task<> DelayAsync(int millisecondsDelay) {
    return Delay(millisecondsDelay);
}

/// The milliseconds are computed in single precision, and their fraction is cut off.
inline Task<> DelayAsyncSeconds(float secondsDelay) {
    return DelayAsync(TruncateToInt(secondsDelay * 1000));
}

}  // namespace TaskUtils

}  // namespace VEK::Pelora
