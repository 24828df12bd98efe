/*
 * Matches building entities that lack the Spawned tag against two queries, split by whether an
 * asset load is pending, and hands each one the model reference that fits its lock state.
 */
#include "farming/buildings/BuildingSpawnSystem.h"

#include "farming/api/MonoInteractableSpot.h"
#include "farming/buildings/MonoBuildingConversion.h"
#include "farming/spots/SpotModels.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

namespace {

// The returned reference points into the placed component, so it must not outlive it.
const std::string& ModelOf(const Building& building, const MonoBuildingConversion& placed) {
    return building.IsUnlocked ? placed.UnlockedModelRef() : placed.LockedModelRef();
}

}  // namespace

void BuildingSpawnSystem::OnUpdate() {
    // A change of IsUnlocked alone brings no new model here; the entity must lose Spawned first.
    With<>().Without<Spawned, AssetLoadingPending>().Each(
        [&](Entity entity, const Building& building, MonoBuildingConversion& placed, MonoInteractableSpot& spot) {
            SpawnSpotModel(World(), entity, ModelOf(building, placed), placed.GetSceneObject(), spot);
        });
    With<>().Without<Spawned>().Each(
        [&](Entity entity, const Building& building, MonoBuildingConversion& placed, AssetLoadingPending& loading) {
            LoadSpotModel(World(), entity, ModelOf(building, placed), loading);
        });
}

}  // namespace VEK::Pelora
