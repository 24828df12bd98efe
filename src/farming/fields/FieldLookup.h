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
/// Where a positive remaining growth time falls among the slots of the stages between just planted and grown, counted
/// back from the end of the growth. With L the growth time shared out among those stages, the time lies in
/// ((SlotsLeft - 1) * L, SlotsLeft * L], and TimeInSlot is what it holds of that slot, in (0, L]: a whole number of
/// stages left gives exactly L. A time beyond the growth time counts as all of the first slot.
struct StageSlot {
    int SlotsLeft;
    float TimeInSlot;
};
StageSlot SlotOfRemainingTime(const fieldRecipeType& recipe, const FieldRecipeBalancingAsset& asset,
                              float remainingTime);

}  // namespace VEK::Pelora
