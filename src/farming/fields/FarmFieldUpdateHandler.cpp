/*
 * Merges the server's report on a field into the entity world through a command buffer.
 * TryUpdateFieldData leads: it refreshes the growth timer, then the plant, then the field itself,
 * and stops early when there is nothing more to write. Times arrive as time left and are stored as
 * points on the currentTime clock. The plant is an entity of its own, tied to its field by the
 * spot id.
 */
#include "farming/fields/FarmFieldUpdateHandler.h"

#include <algorithm>

#include "content/api/FieldRecipeBalancingAsset.h"
#include "engine/entities/EntityWorld.h"
#include "farming/api/Timed.h"
#include "farming/fields/FieldLookup.h"
#include "net/schema/SubMessages.pb.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

void FarmFieldUpdateHandler::TryUpdateFieldData(const FarmFieldSpot& farmFieldSpot,
                                                const Ref<FieldRecipeBalancingAsset>& fieldRecipeBalancingAsset,
                                                Entity entity, const Protobuf::FieldSpotParam& serverData,
                                                EntityCommands& commandBuffer, EntityWorld& world, float currentTime) {
    const auto status = static_cast<FieldStatusType>(serverData.status());
    const bool hasStatusChanged = status != farmFieldSpot.Status;
    // A growing field has its timer refreshed even when the status is the same, since the time
    // left may have changed.
    if (status == FieldStatusType::Growing) {
        UpdateFieldTime(entity, serverData.remaininggrowthtime(), commandBuffer, world, currentTime);
    } else if (!hasStatusChanged) {
        // An unchanged status other than Growing leaves plant, bonus and field as they are.
        return;
    }

    // Also after a harvest, so that the plant is looked at again and removed.
    if (IsPlanted(farmFieldSpot.Status) || IsPlanted(status)) {
        UpdateOrCreateFieldPlantData(serverData, fieldRecipeBalancingAsset, commandBuffer, world);
    }
    // Growth without a bonus or a new status stops here, with timer and plant already updated.
    if (!hasStatusChanged && !HasBonusChanged(farmFieldSpot, serverData)) return;
    commandBuffer.Add(entity, FarmFieldSpot{serverData.spotid(), status, BonusOf(serverData, currentTime)});
    commandBuffer.Add<Updated>(entity);
}

int FarmFieldUpdateHandler::GetPlantStatusFromTime(const Protobuf::FieldSpotParam& serverData, float remainingTime,
                                                   const Ref<FieldRecipeBalancingAsset>& asset) {
    // Stage 0 is that of a seeded field, whatever its time, and also the fallback without an asset
    // or recipe.
    if (!asset || static_cast<FieldStatusType>(serverData.status()) == FieldStatusType::Seeded) return 0;
    const auto recipe = FindRecipe(serverData.recipeid());
    if (!recipe) return 0;
    if (remainingTime <= 0) return asset->GetStageCount() - 1;

    // The stage rises as slots run out: with 5 stages and 1 slot left it is 5 - 1 - 1 = 3. With 4
    // slots left the result is 0 and is raised to 1, so that a growing plant differs from a seeded
    // one.
    return std::max(asset->GetStageCount() - 1 - SlotOfRemainingTime(*recipe, *asset, remainingTime).SlotsLeft, 1);
}

void FarmFieldUpdateHandler::UpdateFieldTime(Entity entity, int remainingGrowthTime, EntityCommands& commandBuffer,
                                             const EntityWorld& world, float currentTime) {
    // A field that is ripe already must not ripen again.
    if (remainingGrowthTime <= 0 && !world.Has<Timed>(entity)) return;
    // Stores the end and not the duration: 30 left at time 100 gives 130. With 0 left and a timer
    // still present, the end becomes the current time.
    commandBuffer.Add(entity, Timed{currentTime + static_cast<float>(remainingGrowthTime)});
}

// Compares no values: a bonus on either side counts as a change, so its timestamp is renewed and a
// bonus that has gone is cleared.
bool FarmFieldUpdateHandler::HasBonusChanged(const FarmFieldSpot& farmFieldSpot,
                                             const Protobuf::FieldSpotParam& serverData) {
    return serverData.has_bonus() || farmFieldSpot.HasBonus();
}

FarmFieldSpot::BonusResource FarmFieldUpdateHandler::BonusOf(const Protobuf::FieldSpotParam& serverData,
                                                             float currentTime) {
    if (!serverData.has_bonus()) return FarmFieldSpot::BonusResource::Null;
    const auto recipe = FindRecipe(serverData.recipeid());
    // An unknown recipe gives resource id 0, with amount and time still filled in. A wait of 60 at
    // time 200 becomes the timestamp 260.
    return {.ResourceId = recipe ? recipe->outputResource.resourceId : 0,
            .Amount = serverData.bonus().bonusfactor(),
            .NextAvailableBonusTimestamp = currentTime + static_cast<float>(serverData.bonus().nextbonustime())};
}

void FarmFieldUpdateHandler::UpdateOrCreateFieldPlantData(const Protobuf::FieldSpotParam& serverData,
                                                          const Ref<FieldRecipeBalancingAsset>& asset,
                                                          EntityCommands& commandBuffer, EntityWorld& world) {
    const FarmFieldPlant plant{
        .FieldSlotId = serverData.spotid(),
        .RecipeId = serverData.recipeid(),
        .GrowStateIndex =
            GetPlantStatusFromTime(serverData, static_cast<float>(serverData.remaininggrowthtime()), asset),
        .FinalGrowStateIndex = asset ? asset->GetStageCount() - 1 : 0,
    };
    // A plant already on this spot is reused and overwritten, and one is created only when none is
    // found.
    Entity entity = FindPlantOnField(world, serverData.spotid());
    if (!entity) entity = commandBuffer.Create();
    commandBuffer.Add(entity, plant);
    commandBuffer.Add<Updated>(entity);
}

}  // namespace VEK::Pelora
