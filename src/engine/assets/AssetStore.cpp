/*
 * Keeps the open bundles in one list and finds assets in them by name, asking the built-in store
 * first. Whatever is opened ends up in that list, the built-in store too. Asynchronous loads wait
 * on one shared completion, which `NextDelivery` makes on demand and `DeliverLoads` completes.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/BundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

AssetStore& AssetStore::Get() {
    return Global<AssetStore>();
}

Ref<AssetBundle> AssetStore::Open(std::string_view file) {
    return Open(DecodeBundleLazily(file));
}

Ref<AssetBundle> AssetStore::Open(PackedBundle packed) {
    return _bundles.emplace_back(MakeOwned<AssetBundle>(std::move(packed), *this));
}

Task<Ref<AssetBundle>> AssetStore::OpenFileAsync(std::string path) {
    co_await NextDelivery();
    try {
        if (const auto file = ReadFile(path)) co_return Open(*file);
    } catch (const ContentError& error) {
        LogWarning(path + ": " + error.what());
    }
    co_return nullptr;
}

Ref<AssetBundle> AssetStore::BuiltIn() {
    // The flag is set before the read, so the file is tried only once, found or not. With
    // `Hooks::Skip` it is never read.
    if (_hooks == Hooks::Run && !std::exchange(_hasTriedBuiltIn, true)) {
        if (const auto file = ReadFile(Application::Get().appFolder + "/" + kBuiltInStoreName)) _builtIn = Open(*file);
    }
    return _builtIn;
}

Ref<AssetBundle> AssetStore::BundleWith(std::string_view assetName) {
    if (BuiltIn() && _builtIn->FindPacked(assetName)) return _builtIn;
    for (const Owned<AssetBundle>& bundle : _bundles) {
        if (bundle->FindPacked(assetName)) return bundle;
    }
    return nullptr;
}

Ref<Object> AssetStore::Find(std::string_view assetName) {
    const Ref<AssetBundle> bundle = BundleWith(assetName);
    return bundle ? bundle->Load(assetName) : nullptr;
}

Task<> AssetStore::NextDelivery() {
    if (!_delivery) _delivery.emplace();
    return _delivery->GetTask();
}

void AssetStore::Enable(Object& asset) const {
    auto* data = dynamic_cast<DataAsset*>(&asset);
    if (data && _hooks == Hooks::Run) data->Enable();
}

void AssetStore::DeliverLoads() {
    constexpr int kMostRounds = 64;  // a caller that loads for ever must not hold up the frame
    // The completion is taken out before it is completed, so a waiter that loads again gets a new
    // one, which the next round delivers.
    for (int round = 0; round < kMostRounds && _delivery; ++round) std::exchange(_delivery, std::nullopt)->SetResult();
}

void AssetStore::DisableEverything() {
    // Loops over a copy, so that the loop stays valid if a call changes `_bundles`.
    for (const Owned<AssetBundle>& bundle : std::vector(_bundles)) bundle->DisableAssets();
}

// Goes from the newest bundle to the oldest. `Unload` has to take its bundle out of `_bundles`, or
// the loop would not end.
void AssetStore::UnloadEverything() {
    while (!_bundles.empty()) _bundles.back()->Unload();
}

void RegisterAssetTypes(TypeRegistry& types) {
    types.Add<SceneObject, BundleManifest, TextAsset>();
}

}  // namespace Engine
