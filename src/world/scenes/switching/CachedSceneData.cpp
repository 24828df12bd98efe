#include "world/scenes/switching/CachedSceneData.h"

#include "app/api/RecycleOnDisable.h"
#include "engine/entities/EntityWorld.h"

namespace VEK::Pelora {
namespace {

/// A copy that goes back to its pool once deactivated leaves the scene, and may come out of the pool for the next one
/// while this one is cached, as when a scene is entered afresh from itself.
bool LeavesForItsPool(EntityWorld& world, Entity entity) {
    const Ref<SceneObject> object = world.Find<SceneObject>(entity);
    const Ref<RecycleOnDisable> recycler = object ? object->GetComponentInParent<RecycleOnDisable>() : nullptr;
    return recycler && recycler->RecyclesOnDisable();
}

}  // namespace

void CachedSceneData::PutAside() {
    EntityWorld& world = *DefaultWorld();
    CachedEntities = UncachedEntities();
    std::erase_if(CachedEntities, [&](Entity entity) { return LeavesForItsPool(world, entity); });
    for (const Entity entity : CachedEntities) {
        world.Add(entity, CachedByScene{BalancingId, !world.Has<Disabled>(entity)});
        world.Add<Disabled>(entity);
    }
    RootObjects = Scene->Roots();
    for (const Ref<SceneObject>& root : RootObjects) {
        RootObjectsVisibility.push_back(root && root->IsActiveSelf());
        if (root) root->SetActive(false);
    }
}

void CachedSceneData::BringBack() {
    EntityWorld& world = *DefaultWorld();
    for (const Entity entity : std::exchange(CachedEntities, {})) {
        const CachedByScene* cached = world.Find<CachedByScene>(entity);
        if (cached && cached->WasEnabledBefore) world.Remove<Disabled>(entity);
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
