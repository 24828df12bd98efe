/*
 * Puts a loaded scene to sleep and wakes it again without unloading it. Entities are marked with
 * CachedByScene and disabled, and root objects are deactivated, with the former state of both
 * remembered. What belongs to the current scene is decided by the absence of that mark, so
 * PutAside must run before another scene's entities arrive or wake.
 */
#include "world/scenes/switching/CachedSceneData.h"

#include "engine/entities/EntityWorld.h"

namespace VEK::Pelora {

void CachedSceneData::PutAside() {
    EntityWorld& world = *DefaultWorld();
    CachedEntities = UncachedEntities();
    for (const Entity entity : CachedEntities) {
        // The enabled state is read before Disabled is added. An entity that was already disabled
        // records false and stays disabled after BringBack.
        world.Add(entity, CachedByScene{BalancingId, !world.Has<Disabled>(entity)});
        world.Add<Disabled>(entity);
    }
    RootObjects = Scene->Roots();
    for (const Ref<SceneObject>& root : RootObjects) {
        // A null root gets false too, which keeps both lists aligned by index.
        RootObjectsVisibility.push_back(root && root->IsActiveSelf());
        if (root) root->SetActive(false);
    }
}

void CachedSceneData::BringBack() {
    EntityWorld& world = *DefaultWorld();
    for (const Entity entity : std::exchange(CachedEntities, {})) {
        const CachedByScene* cached = world.Find<CachedByScene>(entity);
        if (cached && cached->WasEnabledBefore) world.Remove<Disabled>(entity);
        // Without this the entity would not count as part of the current scene at the next switch.
        world.Remove<CachedByScene>(entity);
    }
    for (std::size_t i = 0; i < RootObjects.size(); ++i) {
        // A root may since have been destroyed, or recycled into a pool that lives elsewhere.
        if (RootObjects[i] && RootObjects[i]->GetScene() == Scene) RootObjects[i]->SetActive(RootObjectsVisibility[i]);
    }
    RootObjects.clear();
    RootObjectsVisibility.clear();
}

std::vector<Entity> UncachedEntities() {
    return DefaultWorld()->With<>().Without<CachedByScene>().IncludingDisabled().Entities();
}

}  // namespace VEK::Pelora
