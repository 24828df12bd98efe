/*
 * Keeps treasure models in step with FilledTreasureSpot. Spawned and AssetLoadingPending record
 * how far a spot has got. A change marks the spot Updated, the sync system clears these marks, and
 * the spawn system then handles it afresh.
 */
#include "farming/treasures/TreasureSystems.h"

#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/api/MonoMaterialPropertiesExposer.h"
#include "farming/spots/SpotModels.h"
#include "farming/treasures/MonoTreasureSpot.h"
#include "world/api/EntityTags.h"
#include "world/api/SceneObjectToEcsLink.h"

namespace VEK::Pelora {

void TreasureSpotUpdatedSyncSystem::OnUpdate() {
    // Clearing Spawned is what lets an emptied spot reach the removal pass, and a refilled one the
    // spawning pass.
    With<TreasureSpot, Updated>().Each(
        [&](Entity entity) { PostUpdateCommands().Remove<Updated, Spawned, AssetLoadingPending>(entity); });
}

void TreasureSpotSpawnSystem::OnUpdate() {
    ShowCachedModels();
    LoadMissingModels();
    RemoveModelsOfEmptiedSpots();
}

void TreasureSpotSpawnSystem::ShowCachedModels() {
    // Spots still loading are left to LoadMissingModels, which visits only those with
    // AssetLoadingPending.
    With<FilledTreasureSpot, TreasureSpot>().Without<Spawned, AssetLoadingPending>().Each(
        [&](Entity entity, MonoTreasureSpot& treasure, MonoInteractableSpot& spot) {
            SpawnSpotModel(World(), entity, treasure.ModelGuid(), treasure.GetSceneObject(), spot);
        });
}

void TreasureSpotSpawnSystem::LoadMissingModels() {
    With<FilledTreasureSpot, TreasureSpot>().Without<Spawned>().Each(
        [&](Entity entity, MonoTreasureSpot& treasure, AssetLoadingPending& loading) {
            LoadSpotModel(World(), entity, treasure.ModelGuid(), loading);
        });
}

void TreasureSpotSpawnSystem::RemoveModelsOfEmptiedSpots() {
    With<TreasureSpot>().Without<Spawned, AssetLoadingPending, FilledTreasureSpot>().Each(
        [&](Entity entity, SceneObjectToEcsLink& model) {
            model.TryRecycle(Toolbox::Get<IPoolingService>());
            // The model is the pool's now: a spot that fills again must take one of its own.
            PostUpdateCommands().Remove<SceneObjectToEcsLink, MonoMaterialPropertiesExposer>(entity);
            // On an empty spot Spawned means that its removal is settled. It stays until the next
            // change clears it.
            PostUpdateCommands().Add<Spawned>(entity);
        });
}

}  // namespace VEK::Pelora
