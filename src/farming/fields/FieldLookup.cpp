#include "farming/fields/FieldLookup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/api/ISaveService.h"
#include "app/api/Toolbox.h"
#include "content/api/FieldRecipeBalancingAsset.h"
#include "content/api/IBalancingService.h"
#include "engine/entities/EntityWorld.h"
#include "farming/api/Timed.h"

namespace VEK::Pelora {

namespace {

template <class TRecord>
Entity FindById(EntityWorld& world, int TRecord::* idOf, int id) {
    for (const Entity entity : world.With<TRecord>().Entities()) {
        if (world.Get<TRecord>(entity).*idOf == id) return entity;
    }
    return {};
}

}  // namespace

Entity FindField(EntityWorld& world, int fieldId) {
    return FindById(world, &FarmFieldSpot::Id, fieldId);
}

Entity FindPlantOnField(EntityWorld& world, int fieldId) {
    return FindById(world, &FarmFieldPlant::FieldSlotId, fieldId);
}

Ref<fieldRecipeType> FindRecipe(int recipeId) {
    return Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<fieldRecipeType>(recipeId);
}

Ref<fieldRecipeType> FindLastSownRecipe() {
    return FindRecipe(
        Toolbox::Get<ISaveService>()->GetInt(Toolbox::Get<ISaveKeyService>()->KeyForLastSeedSelectedForField()));
}

float RemainingGrowthTime(const EntityWorld& world, Entity field, float now) {
    const Timed* timer = world.Find<Timed>(field);
    return timer ? timer->TriggerTime - now : 0;
}

StageSlot SlotOfRemainingTime(const fieldRecipeType& recipe, const FieldRecipeBalancingAsset& asset,
                              float remainingTime) {
    const std::int64_t stages = std::max(asset.GetStageCount() - 2, 1);
    const std::int64_t growthTime = recipe.growthTime;
    const float stageLength = static_cast<float>(recipe.growthTime) / static_cast<float>(stages);
    // All of the first slot; so is a time that is no number, which has no ceiling to count by below.
    if (growthTime <= 0 || !(static_cast<double>(remainingTime) < static_cast<double>(growthTime))) {
        return {static_cast<int>(stages), stageLength};
    }

    // Scaled by the number of stages, the slot bounds are whole multiples of the growth time. The scaled time is exact
    // in double (a float times a count below 2^29) and the bounds in 64-bit integers, so that a time at a bound falls
    // in its own slot whatever the growth time; in float both round once their product passes 2^24. Being integers,
    // the bounds compare with the scaled time as with its ceiling.
    const double scaled = static_cast<double>(remainingTime) * static_cast<double>(stages);
    const double whole = std::floor(scaled);
    const auto ceiling = static_cast<std::int64_t>(std::ceil(scaled));
    const std::int64_t slotsLeft = std::max<std::int64_t>((ceiling + growthTime - 1) / growthTime, 1);
    const double inSlot =
        static_cast<double>(static_cast<std::int64_t>(whole) - (slotsLeft - 1) * growthTime) + (scaled - whole);
    // For a growth time that a float holds, the quotient of a whole slot rounds to the stage length itself, and of
    // less to no more than it; above 2^24 s the float growth time has rounded, and the stage length is kept as bound.
    const float timeInSlot = inSlot == static_cast<double>(growthTime)
                                 ? stageLength
                                 : std::min(static_cast<float>(inSlot / static_cast<double>(stages)), stageLength);
    return {static_cast<int>(slotsLeft), timeInSlot};
}

}  // namespace VEK::Pelora
