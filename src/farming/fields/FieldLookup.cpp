#include "farming/fields/FieldLookup.h"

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

float StageLength(const fieldRecipeType& recipe, const FieldRecipeBalancingAsset& asset) {
    return static_cast<float>(recipe.growthTime) / static_cast<float>(asset.GetStageCount() - 2);
}

}  // namespace VEK::Pelora
