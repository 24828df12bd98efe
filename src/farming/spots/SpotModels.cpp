/*
 * Puts a spot's model into the scene from the cache, and starts loading one that is missing. The
 * two functions are linked by AssetLoadingPending, whose status LoadSpotModel moves on from
 * Pending.
 */
#include "farming/spots/SpotModels.h"

#include "engine/entities/EntityWorld.h"
#include "world/api/DelayedPostUpdateCommandBuffer.h"
#include "world/api/EntityTags.h"
#include "world/api/InstantiationUtility.h"

namespace VEK::Pelora {

void SpawnSpotModel(EntityWorld& world, Entity entity, const std::string& modelGuid, const Ref<SceneObject>& parent,
                    MonoInteractableSpot& spot) {
    auto model = InstantiationUtility(entity, DelayedPostUpdateCommandBuffer::Of(world)).GetCachedModel(modelGuid);
    // Without a cached model the scene and the spot's distance stay as they are.
    if (!model.HasModel) return;
    model.RecycleAndUpdateModelInstance(world, parent);
    model.UpdateInteractableDistance(spot);
}

void LoadSpotModel(EntityWorld& world, Entity entity, const std::string& modelGuid, AssetLoadingPending& loading) {
    if (loading.Status != AssetLoadingPending::LoadingStatus::Pending) return;
    // Set before the load begins, so a repeated call returns above and does not load twice.
    loading.Status = AssetLoadingPending::LoadingStatus::Started;
    ModelLoadingUtility(entity, world, DelayedPostUpdateCommandBuffer::Of(world)).LoadAssetBundle(modelGuid);
}

}  // namespace VEK::Pelora
