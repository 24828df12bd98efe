#include "farming/fields/systems/PlantSystems.h"

#include <fmt/core.h>

#include "app/api/IPoolingService.h"
#include "app/api/ITimeService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/FieldRecipeBalancingAsset.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "farming/api/Timed.h"
#include "farming/fields/FieldLookup.h"
#include "farming/fields/MonoFarmFieldSpot.h"
#include "farming/spots/SelectionSystems.h"
#include "world/api/DelayedPostUpdateCommandBuffer.h"
#include "world/api/EntityTags.h"
#include "world/api/InstantiationUtility.h"
#include "world/api/SceneObjectToEcsLink.h"

namespace VEK::Pelora {

void FarmFieldPlantUpdateSystem::OnCreate() {
    RunAfter<FarmFieldPlantSpawnSystem>();
}

void FarmFieldPlantUpdateSystem::OnUpdate() {
    With<FarmFieldPlant, Updated>().Each([&](Entity plant) {
        PostUpdateCommands().Remove<Updated, Timed, TimeTriggered, Spawned, AssetLoadingPending>(plant);
    });
}

std::optional<float> FarmFieldPlantSpawnSystem::HasRemainingTime(
    int growStateIndex, const fieldRecipeType& recipeType, const FieldRecipeBalancingAsset& fieldRecipeBalancingAsset,
    float timeRemaining) {
    const int grownStage = fieldRecipeBalancingAsset.GetStageCount() - 1;
    if (growStateIndex == 0 || growStateIndex >= grownStage) return std::nullopt;
    // Each timer takes the plant one stage on, so the timer is that of the plant's own stage: a timer that ran out a
    // hair before its bound must not hand the next stage a hair of time, and a plant that spawned late, or a frame
    // that took long, leaves the plant behind, to catch up at once rather than stay behind until it ripens.
    if (timeRemaining <= 0) return 0.0f;
    const StageSlot slot = SlotOfRemainingTime(recipeType, fieldRecipeBalancingAsset, timeRemaining);
    const int slotsOfStage = grownStage - growStateIndex;
    // A time beyond the growth time, or no number, counts as all of the first stage, whatever stage the plant is at.
    if (slot.SlotsLeft == slotsOfStage || !(static_cast<double>(timeRemaining) < recipeType.growthTime))
        return slot.TimeInSlot;
    if (slot.SlotsLeft < slotsOfStage) return 0.0f;
    const float stageLength = static_cast<float>(recipeType.growthTime) / static_cast<float>(grownStage - 1);
    return slot.TimeInSlot + static_cast<float>(slot.SlotsLeft - slotsOfStage) * stageLength;
}

void FarmFieldPlantSpawnSystem::OnUpdate() {
    With<>().Without<Spawned, AssetLoadingPending>().Each(
        [&](Entity entity, const FarmFieldPlant& plant) { Spawn(entity, plant); });
    // The pending mark of an updated plant is for what it was before.
    With<>().Without<Spawned, Updated>().Each(
        [&](Entity entity, const FarmFieldPlant& plant, AssetLoadingPending& loading) {
            if (loading.Status != AssetLoadingPending::LoadingStatus::Pending) return;
            loading.Status = AssetLoadingPending::LoadingStatus::Started;
            TryLoadBalancingDataAndModel(entity, plant);
        });
}

void FarmFieldPlantSpawnSystem::Spawn(Entity entity, const FarmFieldPlant& plant) {
    const Entity field = FindField(World(), plant.FieldSlotId);
    const FieldStatusType status = field ? World().Get<FarmFieldSpot>(field).Status : FieldStatusType::Blocked;
    if (!IsPlanted(status)) return DestroyPlantEntity(entity);

    const auto asset =
        Toolbox::Get<IBalancingAssetMappingService>()->TryGetCachedAssetOfType<FieldRecipeBalancingAsset>(
            plant.RecipeId);
    if (!asset) return PostUpdateCommands().Add<AssetLoadingPending>(entity);
    auto model = InstantiationUtility(entity, DelayedPostUpdateCommandBuffer::Of(World()))
                     .GetCachedModel(asset->GetModelGuidForStage(plant.GrowStateIndex, GetVariationModelIndex(plant)));
    if (!model.HasModel) return;

    // A mark that landed next frame would undo the respawn that an update in this frame asks for.
    model.RecycleAndUpdateModelInstance(World(), World().Get<MonoFarmFieldSpot>(field)->GetSceneObject(),
                                        InstantiationUtility::MarkSpawned::ByCaller);
    PostUpdateCommands().Add<Spawned>(entity);
    if (status == FieldStatusType::Growing) StartStageTimer(entity, plant, field, *asset);
}

void FarmFieldPlantSpawnSystem::StartStageTimer(Entity entity, const FarmFieldPlant& plant, Entity field,
                                                const FieldRecipeBalancingAsset& asset) {
    const auto recipe = FindRecipe(plant.RecipeId);
    if (!recipe) return;
    const float now = Toolbox::Get<ITimeService>()->Time();
    if (const auto left =
            HasRemainingTime(plant.GrowStateIndex, *recipe, asset, RemainingGrowthTime(World(), field, now))) {
        PostUpdateCommands().Add(entity, Timed{now + *left});
    }
}

void FarmFieldPlantSpawnSystem::DestroyPlantEntity(Entity entity) {
    if (const auto link = World().Find<SceneObjectToEcsLink>(entity)) link->TryRecycle(Toolbox::Get<IPoolingService>());
    PostUpdateCommands().Destroy(entity);
}

Task<> FarmFieldPlantSpawnSystem::TryLoadBalancingDataAndModel(Entity entity, FarmFieldPlant plant) {
    const auto queue = DelayedPostUpdateCommandBuffer::Of(World());
    try {
        const auto asset =
            co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<FieldRecipeBalancingAsset>(
                plant.RecipeId);
        ModelLoadingUtility(entity, World(), queue)
            .LoadAssetBundle(asset->GetModelGuidForStage(plant.GrowStateIndex, GetVariationModelIndex(plant)));
    } catch (const std::exception& failure) {
        const std::string described = fmt::format("FarmFieldPlant(field {}, recipe {}, stage {})", plant.FieldSlotId,
                                                  plant.RecipeId, plant.GrowStateIndex);
        Log::Error<FarmFieldPlantSpawnSystem>(
            fmt::format("Could not load async data for {0} {1}. {2}", ToString(entity), described, failure.what()));
        queue->AddComponentData<Disabled>(entity);
    }
}

void FarmFieldPlantGrowthSystem::OnUpdate() {
    // An updated plant already has the server's stage.
    With<TimeTriggered, Spawned>().Without<Updated>().Each([&](Entity entity, FarmFieldPlant& plant) {
        World().AtEndOfSimulation().Remove<TimeTriggered>(entity);
        if (plant.GrowStateIndex >= plant.FinalGrowStateIndex) return;
        ++plant.GrowStateIndex;
        World().AtEndOfSimulation().Remove<Spawned>(entity);
    });
}

void SelectedFarmFieldSyncHighlightSystem::OnCreate() {
    RunBefore<SelectedInteractableSpotHighlightSystem>();
}

void SelectedFarmFieldSyncHighlightSystem::OnUpdate() {
    With<Selected>().Without<Highlighted>().Each([&](const FarmFieldSpot& field) {
        World().AtEndOfSimulation().Add<Selected>(FindPlantOnField(World(), field.Id));
    });
    With<Highlighted>().Without<Selected>().Each([&](const FarmFieldSpot& field) {
        World().AtEndOfSimulation().Remove<Selected>(FindPlantOnField(World(), field.Id));
    });
}

}  // namespace VEK::Pelora
