#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Task.h"
#include "engine/entities/EntitySystem.h"
#include "farming/gathering/GatherRecords.h"

namespace Engine {
class SceneObject;
}

namespace VEK::Pelora {

/// Gives each filled gather spot its resource's model, and takes it away again.
class GatheringSpawnSystem : public EntitySystem {
public:
    /// For inspection.
    static std::string GetResourceNameForDebug(int id);

private:
    void OnUpdate() override;
    void LoadNewSpots();
    void CleanUpEmptiedSpots();
    void RefreshChangedSpots();
    void ForgetDestroyedSpots();

    Task<> TryInstantiateResource(int resourceId, Ref<SceneObject> parent, Entity entity);
    Task<> TryInstantiateWithOverride(std::string guid, int originalResourceId, Ref<SceneObject> parent, Entity entity);
    void ContinueAfterLoading(const Ref<SceneObject>& modelTemplate, GatheringSpawnSystemState state,
                              const Ref<SceneObject>& parent, Entity entity);
    void MarkAsShown(Entity entity, GatheringSpawnSystemState state);
    Task<> RemoveSpawnedResource(Entity entity);
    bool TakeAnimationPending(Entity entity);
};

/// Tells the gathering service of its timers that have run out.
class GatheringSystemTimerSystem : public EntitySystem {
    void OnUpdate() override;
};

}  // namespace VEK::Pelora
