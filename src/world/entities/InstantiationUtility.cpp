/*
 * Gives an entity its model from the pool and starts the load when the model is not there yet.
 * GetCachedModel looks in the asset cache and marks the entity as pending on a miss;
 * LoadAssetBundle loads the asset and takes the mark away. With a model, the holder keeps or
 * replaces the entity's instance. Changes to the entity's records go through the delayed queue, so
 * they show in the world only after its playback.
 */
#include "world/api/InstantiationUtility.h"

#include <algorithm>

#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/physics/Collider.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/api/MonoMaterialPropertiesExposer.h"
#include "world/api/EntityTags.h"
#include "world/api/SceneObjectToEcsLink.h"

namespace VEK::Pelora {

InstantiationUtility::InstantiationUtility(Entity entity,
                                           Ref<DelayedPostUpdateCommandBuffer> delayedPostUpdateCommandBuffer)
    : _entity(entity), _delayedPostUpdateCommandBuffer(std::move(delayedPostUpdateCommandBuffer)) {}

InstantiationUtility::ModelHolder InstantiationUtility::GetCachedModel(const std::string& modelGuid) const {
    ModelHolder holder;
    holder._entity = _entity;
    holder._delayedPostUpdateCommandBuffer = _delayedPostUpdateCommandBuffer;
    holder.ModelTemplate = Toolbox::Get<IAssetsLoaderCache>()->TryGetAssetByGuid<SceneObject>(modelGuid);
    holder.HasModel = static_cast<bool>(holder.ModelTemplate);
    if (!holder.HasModel) _delayedPostUpdateCommandBuffer->AddComponentData<AssetLoadingPending>(_entity);
    return holder;
}

// Needs a holder whose HasModel is true, since ModelTemplate is used as it is. It sets
// ModelInstance, which UpdateInteractableDistance reads.
Ref<SceneObject> InstantiationUtility::ModelHolder::RecycleAndUpdateModelInstance(EntityWorld& world,
                                                                                  const Ref<SceneObject>& parent,
                                                                                  MarkSpawned markSpawned) {
    const auto shown = world.Find<SceneObjectToEcsLink>(_entity);
    // An instance of the same template is kept, and parent is then ignored. A different template,
    // or no link at all, leads to a replacement.
    ModelInstance =
        shown && shown->SourceTemplate == ModelTemplate ? shown->GetSceneObject() : ReplaceInstance(world, parent);

    if (const auto exposer = ModelInstance->GetComponent<MonoMaterialPropertiesExposer>()) {
        _delayedPostUpdateCommandBuffer->AddComponentObject(_entity, exposer);
        // Set on every call, because a pooled instance may still show the highlight of its
        // previous entity.
        exposer->SetHighlight(world.Has<Highlighted>(_entity));
    }
    if (markSpawned == MarkSpawned::NextFrame) _delayedPostUpdateCommandBuffer->AddComponentData<Spawned>(_entity);
    return ModelInstance;
}

Ref<SceneObject> InstantiationUtility::ModelHolder::ReplaceInstance(EntityWorld& world,
                                                                    const Ref<SceneObject>& parent) const {
    const auto pool = Toolbox::Get<IPoolingService>();
    DelayedPostUpdateCommandBuffer& queue = *_delayedPostUpdateCommandBuffer;
    if (const auto old = world.Find<SceneObjectToEcsLink>(_entity)) {
        old->TryRecycle(pool);
        // The old model may be another entity's by the next frame.
        queue.RemoveComponentObject<SceneObjectToEcsLink>(_entity);
        // Both removals are queued ahead of the additions for the new model. Playback keeps that
        // order; the other way round, the new link would be removed again.
        queue.RemoveComponentObject<MonoMaterialPropertiesExposer>(_entity);
    }
    const Ref<SceneObject> instance = pool->GetOrCreateObject(ModelTemplate, parent);
    if (const auto link = instance->GetComponent<SceneObjectToEcsLink>()) {
        // Remembered for the comparison in the next RecycleAndUpdateModelInstance. A model without
        // a link is not recognised there and is replaced on each call.
        link->SourceTemplate = ModelTemplate;
        queue.AddComponentObject(_entity, link);
    }
    return instance;
}

bool InstantiationUtility::ModelHolder::UpdateInteractableDistance(MonoInteractableSpot& monoInteractableSpot) const {
    const auto collider = ModelInstance->GetComponent<Collider>();
    if (!collider) return false;
    const Vector3 size = collider->WorldBounds().Size();
    // The longest side counts: bounds of 2 by 5 by 3 give a distance of 5. Without a collider the
    // spot is left as it was, and the result is false.
    monoInteractableSpot.UpdateInteractionDistance(std::max({size.x, size.y, size.z}));
    return true;
}

ModelLoadingUtility::ModelLoadingUtility(Entity entity, EntityWorld& world,
                                         Ref<DelayedPostUpdateCommandBuffer> delayedPostUpdateCommandBuffer)
    : _entity(entity), _world(&world), _delayedPostUpdateCommandBuffer(std::move(delayedPostUpdateCommandBuffer)) {}

void ModelLoadingUtility::LoadAssetBundle(std::string modelGuid) const {
    LoadAsync(*this, std::move(modelGuid));
}

// Takes the utility and the guid by value, so the coroutine has its own copies while it waits and
// the caller's objects may be gone by then.
Task<> ModelLoadingUtility::LoadAsync(ModelLoadingUtility utility, std::string modelGuid) {
    try {
        // The loaded object is not used here; GetCachedModel fetches it from the cache by the same
        // guid.
        co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(modelGuid);
    } catch (...) {
        Log::Exception<ModelLoadingUtility>();
        // A failed load disables the entity, and the pending mark is still removed below.
        utility._delayedPostUpdateCommandBuffer->AddComponentData<Disabled>(utility._entity);
    }
    // Also when the mark is itself still queued, as it is after a load that did not have to wait.
    utility._delayedPostUpdateCommandBuffer->RemoveComponent<AssetLoadingPending>(utility._entity);
}

}  // namespace VEK::Pelora
