#include "farming/fields/FieldLookup.h"

#include <algorithm>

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
    // Scaled by the number of stages, the slot bounds are whole multiples of the growth time, which a float holds
    // exactly; bounds summed from L stage by stage drift off them, and a time at a bound then loses a whole stage.
    const int stages = std::max(asset.GetStageCount() - 2, 1);
    const auto growthTime = static_cast<float>(recipe.growthTime);
    const float scaled = std::min(remainingTime * static_cast<float>(stages), growthTime * static_cast<float>(stages));
    int slotsLeft = 1;
    while (slotsLeft < stages && scaled > growthTime * static_cast<float>(slotsLeft)) ++slotsLeft;
    // Exact, since the scaled time is at most twice the slot's lower bound.
    const float inSlot = scaled - growthTime * static_cast<float>(slotsLeft - 1);
    return {slotsLeft, inSlot / static_cast<float>(stages)};
}

}  // namespace VEK::Pelora
