#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Ref.h"
#include "engine/entities/Entity.h"
#include "net/schema/MessageEnums.h"

namespace VEK::Pelora {

using Protobuf::FieldStatusType;

/// A field as the server last described it. While it grows, its entity also has a `Timed` for the moment it is ripe.
struct FarmFieldSpot {
    /// What watering a growing field again has earned, and when that can next be done.
    struct BonusResource {
        static const BonusResource Null;

        bool operator==(const BonusResource&) const = default;

        int ResourceId = 0;
        int Amount = 0;
        /// On the clock of `ITimeService`.
        float NextAvailableBonusTimestamp = 0;
    };

    bool HasBonus() const { return Bonus != BonusResource::Null; }

    int Id = 0;
    FieldStatusType Status = FieldStatusType::Blocked;
    BonusResource Bonus;
};

inline constexpr FarmFieldSpot::BonusResource FarmFieldSpot::BonusResource::Null{};

inline bool IsPlanted(FieldStatusType status) {
    return status == FieldStatusType::Seeded || status == FieldStatusType::Growing;
}

/// What grows on a field, on an entity of its own. A `Timed` beside it is the moment of its next stage.
struct FarmFieldPlant {
    int FieldSlotId = 0;
    int RecipeId = 0;
    /// 0 is just planted.
    int GrowStateIndex = 0;
    int FinalGrowStateIndex = 0;
};

/// Marks the timer at which a field's ground dries.
struct FarmFieldBonusLink {
    int FarmFieldSpotId = 0;
};

}  // namespace VEK::Pelora
