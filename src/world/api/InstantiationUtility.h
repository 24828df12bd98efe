#pragma once

#include <string>

#include "engine/core/Task.h"
#include "world/api/DelayedPostUpdateCommandBuffer.h"

namespace Engine {
class SceneObject;
}

namespace VEK::Pelora {

class MonoInteractableSpot;

/// How a spawn system gives an entity its model.
class InstantiationUtility {
public:
    /// `ByCaller` is for a system that adds `Spawned` itself, sooner than the next frame.
    enum class MarkSpawned { NextFrame, ByCaller };

    class ModelHolder {
    public:
        /// Shows a pooled instance under the parent, in place of the entity's model of another template.
        Ref<SceneObject> RecycleAndUpdateModelInstance(EntityWorld& world, const Ref<SceneObject>& parent,
                                                       MarkSpawned markSpawned = MarkSpawned::NextFrame);
        /// Sets the spot's range to the largest size of the instance's own collider; false without one.
        bool UpdateInteractableDistance(MonoInteractableSpot& monoInteractableSpot) const;

        Ref<SceneObject> ModelTemplate;
        bool HasModel = false;
        Ref<SceneObject> ModelInstance;

    private:
        friend class InstantiationUtility;

        Ref<SceneObject> ReplaceInstance(EntityWorld& world, const Ref<SceneObject>& parent) const;

        Entity _entity;
        Ref<DelayedPostUpdateCommandBuffer> _delayedPostUpdateCommandBuffer;
    };

    InstantiationUtility(Entity entity, Ref<DelayedPostUpdateCommandBuffer> delayedPostUpdateCommandBuffer);

    /// Queues `AssetLoadingPending` when the model is not loaded yet. Throws for an unknown GUID.
    ModelHolder GetCachedModel(const std::string& modelGuid) const;

private:
    Entity _entity;
    Ref<DelayedPostUpdateCommandBuffer> _delayedPostUpdateCommandBuffer;
};

/// Loads the model that `GetCachedModel` did not find.
class ModelLoadingUtility {
public:
    ModelLoadingUtility(Entity entity, EntityWorld& world,
                        Ref<DelayedPostUpdateCommandBuffer> delayedPostUpdateCommandBuffer);

    /// Returns at once. Afterwards the entity loses `AssetLoadingPending`, and is disabled if the load failed.
    void LoadAssetBundle(std::string modelGuid) const;

private:
    static Task<> LoadAsync(ModelLoadingUtility utility, std::string modelGuid);

    Entity _entity;
    Ref<EntityWorld> _world;
    Ref<DelayedPostUpdateCommandBuffer> _delayedPostUpdateCommandBuffer;
};

}  // namespace VEK::Pelora
