#pragma once

#include "content/api/BalancingRecords.h"
#include "content/api/FieldRecipeBalancingAsset.h"
#include "farming/fields/FieldRecords.h"

namespace VEK::Pelora {

// The first two give the null entity, and the recipes nothing, when there is none.
Entity FindField(EntityWorld& world, int fieldId);
Entity FindPlantOnField(EntityWorld& world, int fieldId);
Ref<fieldRecipeType> FindRecipe(int recipeId);
/// The one that was last sown on this device.
Ref<fieldRecipeType> FindLastSownRecipe();

/// 0 without a growth timer.
float RemainingGrowthTime(const EntityWorld& world, Entity field, float now);
/// The seconds of each stage between just planted and grown.
float StageLength(const fieldRecipeType& recipe, const FieldRecipeBalancingAsset& asset);

}  // namespace VEK::Pelora
