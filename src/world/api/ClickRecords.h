#pragma once

#include <cstdint>

#include "app/api/Pelora.h"
#include "engine/core/Math.h"

// Singletons that last until the end of the next initialization phase. Writing one with `SetSingleton` acts as a tap.

namespace VEK::Pelora {

/// `Default` walks or runs by distance.
enum class NavMovementType { Default, Walk, Run };

struct InputClickedTerrain {
    enum class TapStatus { Begin, Maintained, Ended };

    Vector3 CurrentWorldPosition;
    /// Where the hold began.
    Vector3 PreviousWorldPosition;
    TapStatus InputStatus = TapStatus::Begin;
    Pelora::NavMovementType NavMovementType = Pelora::NavMovementType::Default;
};

struct InputClickedInteractableSpot {
    static constexpr std::int64_t kNoSpot = -1;

    std::int64_t SpotId = kNoSpot;
};

}  // namespace VEK::Pelora
