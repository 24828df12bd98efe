#pragma once

#include <optional>

#include "app/api/Pelora.h"
#include "engine/core/ContentReader.h"
#include "engine/core/Task.h"

namespace Engine {
enum class LoadSceneMode;
}

namespace VEK::Pelora {

class IAssetBundleLoaderProfiler;

/// Whether the engine reads an asset out of its open bundle with the next frame's loads, or inside the call.
enum class LoadMode { Async, Sync };

/// Every failure that the loader detects itself.
class AssetBundleException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The result of an untyped load as the class that was asked for.
template <class T>
Task<Ref<T>> LoadedAs(Task<Ref<Object>> load) {
    co_return (co_await load).template As<T>();
}

template <class T>
Task<std::vector<Ref<T>>> LoadedAs(Task<std::vector<Ref<Object>>> load) {
    std::vector<Ref<T>> assets;
    for (const Ref<Object>& asset : co_await load) assets.push_back(asset.As<T>());
    co_return assets;
}

/// Loads content by GUID. What was loaded stays, and a second load of it completes without waiting. The first call of
/// any operation initialises the loader; if that fails, so does every call from then on.
class IAssetsLoader : public Interface {
public:
    virtual Ref<IAssetBundleLoaderProfiler> Profiler() = 0;

    virtual Task<> LoadSceneByGuidAsync(std::string guid, LoadSceneMode loadSceneMode,
                                        LoadMode mode = LoadMode::Async) = 0;
    virtual Task<> LoadSceneByNameAsync(std::string sceneName, LoadSceneMode loadSceneMode,
                                        LoadMode mode = LoadMode::Async) = 0;

    /// `T` is `SceneObject` for a template.
    template <class T>
    Task<Ref<T>> LoadAssetByGuidAsync(std::string guid, LoadMode mode = LoadMode::Async) {
        return LoadedAs<T>(LoadObjectByGuidAsync(std::move(guid), WantedType::Of<T>(), mode));
    }
    template <class T>
    Task<Ref<T>> LoadAssetByNameAsync(std::string assetName, LoadMode mode = LoadMode::Async) {
        return LoadedAs<T>(LoadObjectByNameAsync(std::move(assetName), WantedType::Of<T>(), mode));
    }
    /// No bundle name fails at once; an empty one fails as a bundle that the content does not have.
    template <class T>
    Task<std::vector<Ref<T>>> LoadAllAssetsAsync(std::optional<std::string> assetBundleName,
                                                 LoadMode mode = LoadMode::Async) {
        return LoadedAs<T>(LoadAllObjectsAsync(std::move(assetBundleName), WantedType::Of<T>(), mode));
    }

    /// These also release the scene's bundle and its dependencies, with everything loaded from them.
    virtual Task<> UnLoadSceneByGuidAsync(std::string guid) = 0;
    virtual Task<> UnLoadSceneByNameAsync(std::string sceneName) = 0;

    // The untyped forms.
    virtual Task<Ref<Object>> LoadObjectByGuidAsync(std::string guid, WantedType wanted, LoadMode mode) = 0;
    virtual Task<Ref<Object>> LoadObjectByNameAsync(std::string assetName, WantedType wanted, LoadMode mode) = 0;
    virtual Task<std::vector<Ref<Object>>> LoadAllObjectsAsync(std::optional<std::string> assetBundleName,
                                                               WantedType wanted, LoadMode mode) = 0;
};

/// For code that cannot wait: an asset only if an earlier load has brought it in, and empty otherwise. Once the loader
/// is initialised, an unknown GUID or name throws.
class IAssetsLoaderCache : public Interface {
public:
    template <class T>
    Ref<T> TryGetAssetByGuid(const std::string& assetGuid) {
        return FindObjectByGuid(assetGuid, WantedType::Of<T>()).template As<T>();
    }
    template <class T>
    Ref<T> TryGetAssetByName(const std::string& assetName) {
        return FindObjectByName(assetName, WantedType::Of<T>()).template As<T>();
    }

protected:
    virtual Ref<Object> FindObjectByGuid(const std::string& assetGuid, WantedType wanted) = 0;
    virtual Ref<Object> FindObjectByName(const std::string& assetName, WantedType wanted) = 0;
};

}  // namespace VEK::Pelora
