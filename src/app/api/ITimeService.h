#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Object.h"

namespace VEK::Pelora {

/// The clock of every game timer: wall-clock seconds since it was first used.
class ITimeService : public Interface {
public:
    /// The same for every read within a frame.
    virtual float Time() = 0;
    virtual float RealTimeSinceStartup() = 0;
};

}  // namespace VEK::Pelora
