#pragma once

#include <string>
#include <vector>

#include "app/api/Pelora.h"
#include "engine/entities/Entity.h"
#include "engine/scene/Scenes.h"

namespace VEK::Pelora {

/// Marks an entity of a scene that waits in the cache.
struct CachedByScene {
    int SceneId = 0;
    bool WasEnabledBefore = false;
};

/// One loaded game scene, current or cached.
struct CachedSceneData {
    /// Takes every entity that no cached scene has, disables it, and deactivates the scene's objects.
    void PutAside();
    /// The reverse.
    void BringBack();

    Ref<Engine::Scene> Scene;
    int BalancingId = 0;
    std::string Guid;
    bool ShouldBeCached = true;

    // These are filled only while it is cached.
    std::vector<Ref<SceneObject>> RootObjects;
    std::vector<bool> RootObjectsVisibility;
    std::vector<Entity> CachedEntities;
};

/// The entities of the current scene: all, disabled or not, that no cached scene has.
std::vector<Entity> UncachedEntities();

}  // namespace VEK::Pelora
