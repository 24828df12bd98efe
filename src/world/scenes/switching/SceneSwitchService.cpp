/*
 * Switches between game scenes while a persistent scene stays loaded beside them. A switch
 * publishes the new properties, closes the UI, leaves the current scene and then either wakes the
 * destination from the cache or loads it. Scenes left behind go to the back of the cache or are
 * destroyed, and surplus ones are destroyed from the front. Initialize must have finished before
 * objects are put into the persistent scene. The current scene and the cache are shared by nearly
 * all steps, so their order matters.
 */
#include "world/scenes/switching/SceneSwitchService.h"

#include <algorithm>

#include "app/api/ITimeService.h"
#include "app/api/Log.h"
#include "app/api/SceneBuildIndex.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/SceneBalancingAsset.h"
#include "engine/assets/SceneLoading.h"
#include "engine/core/Clock.h"
#include "engine/core/ScopeExit.h"
#include "engine/entities/EntityWorld.h"
#include "presentation/api/IUiServiceNew.h"
#include "world/api/ISceneService.h"
#include "world/api/SceneSwitchEvents.h"

namespace VEK::Pelora {

namespace {

// Takes copies, because the caller drops its cache entry while the unloading may still be running.
Task<> DestroyAsync(Ref<Scene> scene, std::vector<Entity> entities) {
    for (const Entity entity : entities) DefaultWorld()->Destroy(entity);
    co_await Scenes::UnloadAsync(scene);
}

}  // namespace

Task<> SceneSwitchService::Initialize(int cacheCapacity) {
    _sceneCacheCapacity = cacheCapacity;
    _persistentScene = co_await LoadSceneAsync(static_cast<int>(SceneBuildIndex::Persistent), LoadSceneMode::Additive);
    // Can only be found once the persistent scene has been loaded.
    _persistentSceneSpawnTarget = Scenes::Get().FindWithTag("PersistentSceneSpawnTarget");
    if (!_persistentSceneSpawnTarget)
        throw std::runtime_error("The persistent scene has no object tagged PersistentSceneSpawnTarget");
}

void SceneSwitchService::MoveToPersistentScene(const Ref<SceneObject>& object) {
    if (!_persistentScene) {
        Log::Error<SceneSwitchService>("Can not add " + object->Name() +
                                       " to persistent scene, because Initialize was not called yet!");
        return;
    }
    if (object->GetScene() == _persistentScene) return;
    // Detached first, so that the object moves on its own, without its former parent.
    object->SetParent(nullptr, Keep::LocalPlacement);
    Scenes::Get().MoveToScene(object, _persistentScene);
}

Task<> SceneSwitchService::SwitchSceneAsync(SceneProperties properties) {
    // A call made during a running switch ends at once, without an error, and its request is
    // dropped.
    if (std::exchange(_isSwitching, true)) co_return;
    const auto events = Toolbox::Get<IEventsDispatcher>();
    {
        // Resets the flag when the block ends, also after an exception, so that a failed switch
        // does not block later ones.
        const ScopeExit done([this] { _isSwitching = false; });
        // Compared after the awaits below, which may all complete within the same frame.
        const int firstFrame = Clock::FrameCount();
        events->SendEvent(MakeOwned<WillSwitchToSceneEvent>(properties));
        const auto asset = co_await Toolbox::Get<Balancing::IBalancingAssetMappingService>()
                               ->GetAssetOfTypeAsync<Balancing::SceneBalancingAsset>(properties.SceneId);
        properties.SceneNameKey = co_await asset->GetSceneNameLocaKeyAsync(Toolbox::Get<IAssetsLoader>());
        // From here on ISceneService describes the destination, although the old scene is still
        // loaded.
        Toolbox::Get<ISceneService>()->SetSceneProperties(properties);

        // The request may come from an entity system, whose frame must end with its entities still there.
        if (Clock::FrameCount() == firstFrame) co_await EndOfFrame();
        co_await Toolbox::Get<IUiServiceNew>()->CloseAllAsync();

        // Taken out before the current scene goes in. With capacity 2, cache A, B and current
        // scene C, a switch to A leaves B, C, so nothing needs destroying. A switch to D makes it
        // A, B, C, and A is destroyed before D is loaded.
        std::optional<CachedSceneData> cached = TakeFromCache(asset->SceneGuid());
        // Must precede Restore and LoadAsync: leaving claims every entity without a cache mark,
        // which would include those of the new scene.
        co_await LeaveCurrentSceneAsync();
        if (cached) {
            Restore(std::move(*cached));
        } else {
            co_await DestroySurplusScenesAsync();
            co_await LoadAsync({.BalancingId = asset->Id(),
                                .Guid = asset->SceneGuid(),
                                .ShouldBeCached = !properties.ShouldAvoidCaching});
        }
        _timeOfLastSceneSwitch = Toolbox::Get<ITimeService>()->Time();
        co_await EndOfFrame();
    }
    // Sent after the flag is reset, so a listener can start the next switch.
    events->SendEvent<DidActivateSceneEvent>();
}

Task<> SceneSwitchService::SetSceneCacheCapacity(int newCapacity) {
    // Applies at once: a lower capacity destroys the oldest surplus scenes, a higher one destroys
    // nothing.
    _sceneCacheCapacity = newCapacity;
    return DestroySurplusScenesAsync();
}

Task<> SceneSwitchService::UnloadAllNotTrackedScenes() {
    std::vector<Ref<Scene>> scenes = Scenes::Get().Open();
    std::erase(scenes, _persistentScene);
    if (_currentScene) std::erase(scenes, _currentScene->Scene);
    for (const CachedSceneData& cached : _cachedScenes) std::erase(scenes, cached.Scene);
    for (const Ref<Scene>& scene : scenes) co_await Scenes::UnloadAsync(scene);
}

Ref<SceneObject> SceneSwitchService::InstantiateInPersistentScene(const Ref<SceneObject>& source, Vector3 position,
                                                                  Quaternion rotation) {
    // The spawn target is null until Initialize has found it.
    return source->Instantiate(position, rotation, _persistentSceneSpawnTarget);
}

Ref<SceneObject> SceneSwitchService::InstantiateInPersistentScene(const Ref<SceneObject>& source) {
    return InstantiateInPersistentScene(source, source->Position(), source->Rotation());
}

std::optional<CachedSceneData> SceneSwitchService::TakeFromCache(const std::string& guid) {
    // Searches from the oldest. Two copies can exist, since switching to the scene that is already
    // current caches it and loads another.
    const auto found = std::ranges::find(_cachedScenes, guid, &CachedSceneData::Guid);
    if (found == _cachedScenes.end()) return std::nullopt;
    CachedSceneData data = std::move(*found);
    _cachedScenes.erase(found);
    return data;
}

Task<> SceneSwitchService::LeaveCurrentSceneAsync() {
    std::optional<CachedSceneData> left = std::exchange(_currentScene, std::nullopt);
    if (!left) co_return;
    if (left->ShouldBeCached && _sceneCacheCapacity > 0) {
        // Stored first and put aside in place, so the remembered entities and roots end up in the
        // cache entry.
        _cachedScenes.emplace_back(std::move(*left)).PutAside();
    } else {
        co_await DestroyAsync(left->Scene, UncachedEntities());
    }
}

void SceneSwitchService::Restore(CachedSceneData data) {
    // The scene is made active before its objects wake, and BringBack then works on the stored
    // copy.
    MakeCurrent(std::move(data));
    _currentScene->BringBack();
}

Task<> SceneSwitchService::LoadAsync(CachedSceneData data) {
    co_await Toolbox::Get<IAssetsLoader>()->LoadSceneByGuidAsync(data.Guid, LoadSceneMode::Additive, LoadMode::Async);
    // The scene just loaded is taken to be the last in the list of open scenes.
    data.Scene = Scenes::Get().Open().back();
    MakeCurrent(std::move(data));
}

Task<> SceneSwitchService::DestroySurplusScenesAsync() {
    std::vector<Task<>> destructions;
    // A negative capacity counts as 0. With capacity 2 and four cached scenes, the two oldest go,
    // and their tasks are awaited together.
    while (std::ssize(_cachedScenes) > std::max(_sceneCacheCapacity, 0)) {
        destructions.push_back(DestroyAsync(_cachedScenes.front().Scene, _cachedScenes.front().CachedEntities));
        _cachedScenes.pop_front();
    }
    return WhenAll(destructions);
}

void SceneSwitchService::MakeCurrent(CachedSceneData data) {
    if (data.Scene) {
        Scenes::Get().SetActive(data.Scene);
    } else {
        // A missing scene is only logged; the data still becomes current.
        Log::Error<SceneSwitchService>("Can not set active scene because scene is not loaded yet! SceneName: " +
                                       data.Guid);
    }
    _currentScene = std::move(data);
}

}  // namespace VEK::Pelora
