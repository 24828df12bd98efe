#pragma once

namespace VEK::Pelora {

/// A timer. At the end of the first simulation after its time, it gives way to `TimeTriggered`.
struct Timed {
    /// On the clock of `ITimeService`.
    float TriggerTime = 0;
};

/// Whoever set the timer removes this.
struct TimeTriggered {};

}  // namespace VEK::Pelora
