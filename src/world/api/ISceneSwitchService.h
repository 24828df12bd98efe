#pragma once

#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"
#include "world/api/SceneProperties.h"

namespace VEK::Pelora {

/// Owns the persistent scene and switches the game scene beside it. A scene that is left stays loaded in a cache, with
/// its objects inactive and its entities disabled.
class ISceneSwitchService : public Engine::Interface {
public:
    /// Loads the persistent scene.
    virtual Engine::Task<> Initialize(int cacheCapacity) = 0;
    /// On `ITimeService::Time`; 0 before the first.
    virtual float TimeOfLastSceneSwitch() const = 0;
    /// Makes it a root there, with its local placement as its place in the world.
    virtual void MoveToPersistentScene(const Engine::Ref<Engine::SceneObject>& object) = 0;

    /// Completes once `DidActivateSceneEvent` has been sent. A switch requested during another is ignored. Showing and
    /// hiding the loading screen is for the caller and the new scene.
    virtual Engine::Task<> SwitchSceneAsync(SceneProperties properties) = 0;

    virtual int SceneCacheCapacity() const = 0;
    virtual Engine::Task<> SetSceneCacheCapacity(int newCapacity) = 0;
    /// All but the persistent, the current and the cached scenes.
    virtual Engine::Task<> UnloadAllNotTrackedScenes() = 0;

    virtual Engine::Ref<Engine::SceneObject> InstantiateInPersistentScene(
        const Engine::Ref<Engine::SceneObject>& source, Engine::Vector3 position, Engine::Quaternion rotation) = 0;
    /// At the template's own placement.
    virtual Engine::Ref<Engine::SceneObject> InstantiateInPersistentScene(
        const Engine::Ref<Engine::SceneObject>& source) = 0;
};

}  // namespace VEK::Pelora
