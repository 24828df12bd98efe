/*
 * Opens scenes by name or build index. Both forms and their asynchronous versions end in one
 * `Load`, which finds the packed scene, expands a copy, builds its dormant trees and hands them to
 * `Scenes`. Nothing is added when a step before that throws.
 */
#include "engine/assets/SceneLoading.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetStore.h"

namespace Engine {
namespace {

// A `buildIndex` of -1 stands for a scene asked for by name; it also selects the error message.
Ref<Scene> Load(const std::string& name, LoadSceneMode mode, int buildIndex) {
    const Ref<AssetBundle> bundle = AssetStore::Get().BundleWith(name);
    const PackedAsset* packed = bundle ? bundle->FindPacked(name) : nullptr;
    if (!packed || packed->kind != AssetKind::Scene) {
        throw ContentError(buildIndex < 0 ? "No open bundle has the scene '" + name + "'"
                                          : "The built-in store has no scene " + std::to_string(buildIndex));
    }
    // A copy is expanded, so that the bundle keeps the small form for the next load.
    PackedAsset scene = *packed;
    scene.Expand();
    auto roots = AssetReader(AssetStore::Get()).ReadTrees(scene.data.Items());
    return Scenes::Get().Add(packed->name, std::move(roots), mode, buildIndex);
}

}  // namespace

Ref<Scene> LoadScene(const std::string& name, LoadSceneMode mode) {
    return Load(name, mode, -1);
}

Ref<Scene> LoadScene(int buildIndex, LoadSceneMode mode) {
    return Load(BuiltInSceneName(buildIndex), mode, buildIndex);
}

// The name is taken by value, since the coroutine still needs it after the caller has gone on. It
// is looked up only after the wait, so a bundle opened in the meantime counts.
Task<Ref<Scene>> LoadSceneAsync(std::string name, LoadSceneMode mode) {
    co_await AssetStore::Get().NextDelivery();
    co_return LoadScene(name, mode);
}

Task<Ref<Scene>> LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    co_await AssetStore::Get().NextDelivery();
    co_return LoadScene(buildIndex, mode);
}

}  // namespace Engine
