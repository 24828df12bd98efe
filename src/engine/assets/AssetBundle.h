#pragma once

#include <map>

#include "engine/assets/BundleFormat.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class AssetStore;

/// An open bundle. It owns the assets loaded from it, and loading one twice gives the same object.
class AssetBundle final : public Object {
public:
    AssetBundle(PackedBundle packed, AssetStore& store);

    const std::string& Name() const { return _name; }
    /// Null when it has none of that name. An alias is followed. It may not be expanded yet.
    const PackedAsset* FindPacked(std::string_view assetName) const;

    /// A template's root or a data asset; empty when there is none. Throws `ContentError` when it cannot be read.
    Ref<Object> Load(std::string_view assetName);
    /// The same, delivered with the next frame's loads.
    Task<Ref<Object>> LoadAsync(std::string assetName);
    std::vector<Ref<Object>> LoadAll();
    Task<std::vector<Ref<Object>>> LoadAllAsync();

    /// Runs the last hooks of its data assets.
    void DisableAssets();
    /// Closes it and destroys everything loaded from it.
    void Unload();

private:
    struct Entry {
        PackedAsset packed;
        Owned<Object> loaded;
    };

    std::string _name;
    Ref<AssetStore> _store;
    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<Owned<Object>> _assetsInPlace;
};

/// The name of a template's root or of a data asset: the last piece of its path, unless content gave it one.
std::string NameOfAsset(const Object& asset);

}  // namespace Engine
