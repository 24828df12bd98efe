#pragma once

#include <optional>

#include "content/api/BalancingRecords.h"
#include "content/api/FieldRecipeBalancingAsset.h"
#include "engine/core/Task.h"
#include "engine/entities/EntitySystem.h"
#include "farming/fields/FieldRecords.h"

namespace VEK::Pelora {

/// Has an updated plant spawned again, which also sets its stage timer anew.
class FarmFieldPlantUpdateSystem : public EntitySystem {
    void OnCreate() override;
    void OnUpdate() override;
};

/// Gives each plant the model and the timer of its stage, and removes those whose field has been emptied.
class FarmFieldPlantSpawnSystem : public EntitySystem {
public:
    /// The seconds until the time left reaches the end of the plant's stage, 0 when it is past it already; none for a
    /// plant that is just planted or grown.
    static std::optional<float> HasRemainingTime(int growStateIndex, const fieldRecipeType& recipeType,
                                                 const FieldRecipeBalancingAsset& fieldRecipeBalancingAsset,
                                                 float timeRemaining);

private:
    void OnUpdate() override;

    void Spawn(Entity entity, const FarmFieldPlant& plant);
    void StartStageTimer(Entity entity, const FarmFieldPlant& plant, Entity field,
                         const FieldRecipeBalancingAsset& asset);
    void DestroyPlantEntity(Entity entity);
    Task<> TryLoadBalancingDataAndModel(Entity entity, FarmFieldPlant plant);

    static int GetVariationModelIndex(const FarmFieldPlant& plant) { return plant.FieldSlotId; }
};

/// Takes a plant one stage further when its timer has run out.
class FarmFieldPlantGrowthSystem : public EntitySystem {
    void OnUpdate() override;
};

/// Selects a field's plant along with the field, so that both are highlighted.
class SelectedFarmFieldSyncHighlightSystem : public EntitySystem {
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace VEK::Pelora
