/*
 * Keeps the packed assets of one bundle by name and turns them into objects on demand. Load
 * follows an alias to the built-in bundle, otherwise reads the entry once through an AssetReader
 * and hands out the same object from then on. The asynchronous forms wait for the store's next
 * delivery and then do the same work. Unload destroys the loaded objects, including those written
 * in place inside others, and takes the bundle off the store's list.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/DataAsset.h"

namespace Engine {
namespace {

void DestroyAsset(const Owned<Object>& asset) {
    if (const auto data = asset.As<DataAsset>()) data->DestroyNow();
    if (const auto root = asset.As<SceneObject>()) root->DestroyNow();
}

}  // namespace

AssetBundle::AssetBundle(PackedBundle packed, AssetStore& store) : _name(std::move(packed.name)), _store(&store) {
    for (PackedAsset& asset : packed.assets) {
        const std::string name = asset.name;
        // Of two packed assets with one name, the later replaces the earlier.
        _entries[name].packed = std::move(asset);
    }
}

const PackedAsset* AssetBundle::FindPacked(std::string_view assetName) const {
    const auto found = _entries.find(assetName);
    if (found == _entries.end()) return nullptr;
    if (found->second.packed.kind != AssetKind::Alias) return &found->second.packed;
    const Ref<AssetBundle> builtIn = _store->BuiltIn();
    if (!builtIn) return nullptr;
    const auto target = builtIn->_entries.find(found->second.packed.data.AsText());
    // An alias is followed for one step only; one that leads to another alias counts as missing,
    // so no chain can run in a circle.
    const bool isUsable = target != builtIn->_entries.end() && target->second.packed.kind != AssetKind::Alias;
    return isUsable ? &target->second.packed : nullptr;
}

Ref<Object> AssetBundle::Load(std::string_view assetName) {
    const PackedAsset* packed = FindPacked(assetName);
    if (!packed || packed->kind == AssetKind::Scene) return nullptr;
    Entry& entry = _entries.find(assetName)->second;
    // A packed asset outside this entry means an alias. The built-in bundle loads it and owns it,
    // so every bundle with such an alias shares one object.
    if (packed != &entry.packed) return _store->BuiltIn()->Load(packed->name);
    if (entry.loaded) return entry.loaded;

    entry.packed.Expand();
    AssetReader reader(*_store);
    const Owned<Object> asset = reader.ReadAsset(entry.packed);
    // Set only once the read has succeeded, so a failed one is not taken for loaded, and before
    // Enable, so that a request for the same name made during it finds this object.
    entry.loaded = asset;
    // Later calls return the loaded object, so the packed data is no longer needed.
    entry.packed.data = {};
    for (Owned<Object>& inPlace : reader.TakeAssetsInPlace()) _assetsInPlace.push_back(std::move(inPlace));
    _store->Enable(*asset);
    return asset;
}

// The name is taken by value because the caller's string may be gone when the coroutine resumes.
Task<Ref<Object>> AssetBundle::LoadAsync(std::string assetName) {
    co_await _store->NextDelivery();
    co_return Load(assetName);
}

std::vector<Ref<Object>> AssetBundle::LoadAll() {
    std::vector<Ref<Object>> assets;
    for (const auto& [name, entry] : _entries) {
        // Scenes and aliases without a usable target give null and are left out.
        if (Ref<Object> asset = Load(name)) assets.push_back(std::move(asset));
    }
    return assets;
}

Task<std::vector<Ref<Object>>> AssetBundle::LoadAllAsync() {
    co_await _store->NextDelivery();
    co_return LoadAll();
}

void AssetBundle::DisableAssets() {
    for (const auto& [name, entry] : _entries) {
        if (const auto data = entry.loaded.As<DataAsset>()) data->Disable();
    }
}

void AssetBundle::Unload() {
    // Erasing the bundle from the store's list may drop its last other owner while this method
    // still runs.
    const Owned<AssetBundle> pin(this);
    // The entries are moved out first, so code that runs during the destruction finds nothing to
    // load here and cannot disturb the loop.
    const auto entries = std::exchange(_entries, {});
    for (const auto& [name, entry] : entries) DestroyAsset(entry.loaded);
    for (const Owned<Object>& asset : std::exchange(_assetsInPlace, {})) DestroyAsset(asset);
    if (_store) std::erase(_store->_bundles, pin);
    MarkDestroyed();
}

std::string NameOfAsset(const Object& asset) {
    if (const auto* data = dynamic_cast<const DataAsset*>(&asset)) return data->Name();
    const auto* root = dynamic_cast<const SceneObject*>(&asset);
    return root ? root->Name() : "";
}

}  // namespace Engine
