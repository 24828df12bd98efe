#include "farming/treasures/TreasureSystems.h"

#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/api/MonoMaterialPropertiesExposer.h"
#include "farming/treasures/MonoTreasureSpot.h"
#include "world/api/EntityTags.h"
#include "world/api/InstantiationUtility.h"
#include "world/api/SceneObjectToEcsLink.h"

namespace VEK::Pelora {

void TreasureSpotUpdatedSyncSystem::OnUpdate() {
    With<TreasureSpot, Updated>().Each(
        [&](Entity entity) { PostUpdateCommands().Remove<Updated, Spawned, AssetLoadingPending>(entity); });
}

void TreasureSpotSpawnSystem::OnUpdate() {
    ShowCachedModels();
    LoadMissingModels();
    RemoveModelsOfEmptiedSpots();
}

void TreasureSpotSpawnSystem::ShowCachedModels() {
    With<FilledTreasureSpot, TreasureSpot>().Without<Spawned, AssetLoadingPending>().Each(
        [&](Entity entity, MonoTreasureSpot& treasure, MonoInteractableSpot& spot) {
            auto model = InstantiationUtility(entity, DelayedPostUpdateCommandBuffer::Of(World()))
                             .GetCachedModel(treasure.ModelGuid());
            if (!model.HasModel) return;
            model.RecycleAndUpdateModelInstance(World(), treasure.GetSceneObject());
            model.UpdateInteractableDistance(spot);
        });
}

void TreasureSpotSpawnSystem::LoadMissingModels() {
    using enum AssetLoadingPending::LoadingStatus;
    With<FilledTreasureSpot, TreasureSpot>().Without<Spawned>().Each(
        [&](Entity entity, MonoTreasureSpot& treasure, AssetLoadingPending& loading) {
            if (std::exchange(loading.Status, Started) != Pending) return;
            ModelLoadingUtility(entity, World(), DelayedPostUpdateCommandBuffer::Of(World()))
                .LoadAssetBundle(treasure.ModelGuid());
        });
}

void TreasureSpotSpawnSystem::RemoveModelsOfEmptiedSpots() {
    With<TreasureSpot>().Without<Spawned, AssetLoadingPending, FilledTreasureSpot>().Each(
        [&](Entity entity, SceneObjectToEcsLink& model) {
            model.TryRecycle(Toolbox::Get<IPoolingService>());
            // The model is the pool's now: a spot that fills again must take one of its own.
            PostUpdateCommands().Remove<SceneObjectToEcsLink, MonoMaterialPropertiesExposer>(entity);
            PostUpdateCommands().Add<Spawned>(entity);
        });
}

}  // namespace VEK::Pelora
