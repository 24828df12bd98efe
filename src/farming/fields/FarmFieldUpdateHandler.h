#pragma once

#include "content/api/FieldRecipeBalancingAsset.h"
#include "farming/fields/FieldRecords.h"
#include "net/api/WireRecords.h"

namespace Engine {
class EntityCommands;
}  // namespace Engine

namespace VEK::Pelora {

/// Turns one server record into the changes of a field, its growth timer and its plant.
class FarmFieldUpdateHandler {
public:
    /// Only reads `world`; every change goes to `commandBuffer`. The asset is empty for a record without a recipe.
    static void TryUpdateFieldData(const FarmFieldSpot& farmFieldSpot,
                                   const Ref<FieldRecipeBalancingAsset>& fieldRecipeBalancingAsset, Entity entity,
                                   const Protobuf::FieldSpotParam& serverData, EntityCommands& commandBuffer,
                                   EntityWorld& world, float currentTime);

    /// The stage that the plant is in with that many seconds still to grow.
    static int GetPlantStatusFromTime(const Protobuf::FieldSpotParam& serverData, float remainingTime,
                                      const Ref<FieldRecipeBalancingAsset>& asset);

private:
    static void UpdateFieldTime(Entity entity, int remainingGrowthTime, EntityCommands& commandBuffer,
                                const EntityWorld& world, float currentTime);
    static bool HasBonusChanged(const FarmFieldSpot& farmFieldSpot, const Protobuf::FieldSpotParam& serverData);
    static FarmFieldSpot::BonusResource BonusOf(const Protobuf::FieldSpotParam& serverData, float currentTime);
    static void UpdateOrCreateFieldPlantData(const Protobuf::FieldSpotParam& serverData,
                                             const Ref<FieldRecipeBalancingAsset>& asset, EntityCommands& commandBuffer,
                                             EntityWorld& world);
};

}  // namespace VEK::Pelora
