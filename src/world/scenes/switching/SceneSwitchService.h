/*
 * Declares the service that owns the persistent scene, the current scene and a bounded cache of
 * scenes left earlier. A scene's data moves between the current slot and the cache and is never in
 * both.
 */
#pragma once

#include <deque>
#include <optional>

#include "engine/scene/DataAsset.h"
#include "world/api/ISceneSwitchService.h"
#include "world/scenes/switching/CachedSceneData.h"

namespace VEK::Pelora {

class SceneSwitchService : public DataAsset, public ISceneSwitchService {
public:
    Task<> Initialize(int cacheCapacity) override;
    float TimeOfLastSceneSwitch() const override { return _timeOfLastSceneSwitch; }
    void MoveToPersistentScene(const Ref<SceneObject>& object) override;
    Task<> SwitchSceneAsync(SceneProperties properties) override;
    int SceneCacheCapacity() const override { return _sceneCacheCapacity; }
    Task<> SetSceneCacheCapacity(int newCapacity) override;
    Task<> UnloadAllNotTrackedScenes() override;
    Ref<SceneObject> InstantiateInPersistentScene(const Ref<SceneObject>& source, Vector3 position,
                                                  Quaternion rotation) override;
    Ref<SceneObject> InstantiateInPersistentScene(const Ref<SceneObject>& source) override;

private:
    /// Takes the oldest copy of that scene out of the cache.
    std::optional<CachedSceneData> TakeFromCache(const std::string& guid);
    Task<> LeaveCurrentSceneAsync();
    void Restore(CachedSceneData data);
    Task<> LoadAsync(CachedSceneData data);
    Task<> DestroySurplusScenesAsync();
    void MakeCurrent(CachedSceneData data);

    // Null until Initialize has loaded it, which MoveToPersistentScene uses as its test.
    Ref<Scene> _persistentScene;
    Ref<SceneObject> _persistentSceneSpawnTarget;
    // Counts cached scenes only, not the current one; at 0 or less nothing is kept.
    int _sceneCacheCapacity = 0;
    /// Oldest first, and never with the current scene.
    std::deque<CachedSceneData> _cachedScenes;
    // Empty before the first switch, and during one from leaving the old scene until the new one
    // is made current.
    std::optional<CachedSceneData> _currentScene;
    float _timeOfLastSceneSwitch = 0;
    // True from the start of a switch until just before DidActivateSceneEvent is sent.
    bool _isSwitching = false;
};

}  // namespace VEK::Pelora
