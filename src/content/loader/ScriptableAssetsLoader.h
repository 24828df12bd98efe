/*
 * Wraps an owned AssetsLoader in a data asset and hands each loading, unloading, finding and
 * profiler call on to it. The codec specialization builds and fills that loader when the asset is
 * read from content. It has to stand before the class, since a specialization must be declared
 * before its first use. The wrapper keeps no state besides the loader.
 */
#pragma once

#include "content/loader/AssetsLoader.h"

/// There is only one class of loader, so content writes its fields without naming it.
template <>
struct Engine::Codec<Engine::Owned<VEK::Pelora::AssetsLoader>> : AssignedCodec<Owned<VEK::Pelora::AssetsLoader>> {
    // Content gives the loader's fields directly under the owning field, so no class name is
    // looked up and the concrete class is fixed here.
    static void Read(Owned<VEK::Pelora::AssetsLoader>& loader, const Data& data, ContentReader& reader) {
        // The object must exist before its own codec can fill it. A repeated read starts again
        // from a new loader with default fields.
        loader = MakeOwned<VEK::Pelora::AssetsLoader>();
        Codec<VEK::Pelora::AssetsLoader>::Read(*loader, data, reader);
    }
};

namespace VEK::Pelora {

/// The loader as a data asset, which is how the toolbox lists it.
class ScriptableAssetsLoader : public DataAsset, public IAssetsLoader, public IAssetsLoaderCache {
public:
    static void Describe(Type<ScriptableAssetsLoader>& type) {
        type.Field("_loader", &ScriptableAssetsLoader::_loader);
    }

    // Like the other forwarding methods this uses _loader unchecked, so the field must have been
    // read before the first call.
    Ref<IAssetBundleLoaderProfiler> Profiler() override { return _loader->Profiler(); }
    // The inner task is returned rather than awaited, so no second coroutine is made, and the
    // string is moved straight into the wrapped call.
    Task<> LoadSceneByGuidAsync(std::string guid, LoadSceneMode loadSceneMode, LoadMode mode) override {
        return _loader->LoadSceneByGuidAsync(std::move(guid), loadSceneMode, mode);
    }
    Task<> LoadSceneByNameAsync(std::string sceneName, LoadSceneMode loadSceneMode, LoadMode mode) override {
        return _loader->LoadSceneByNameAsync(std::move(sceneName), loadSceneMode, mode);
    }
    Task<> UnLoadSceneByGuidAsync(std::string guid) override {
        return _loader->UnLoadSceneByGuidAsync(std::move(guid));
    }
    Task<> UnLoadSceneByNameAsync(std::string sceneName) override {
        return _loader->UnLoadSceneByNameAsync(std::move(sceneName));
    }

private:
    // Being private here does not stop virtual calls made through the interface that declares
    // these methods.
    Task<Ref<Object>> LoadObjectByGuidAsync(std::string guid, WantedType wanted, LoadMode mode) override {
        return _loader->LoadObjectByGuidAsync(std::move(guid), wanted, mode);
    }
    Task<Ref<Object>> LoadObjectByNameAsync(std::string assetName, WantedType wanted, LoadMode mode) override {
        return _loader->LoadObjectByNameAsync(std::move(assetName), wanted, mode);
    }
    Task<std::vector<Ref<Object>>> LoadAllObjectsAsync(std::optional<std::string> assetBundleName, WantedType wanted,
                                                       LoadMode mode) override {
        return _loader->LoadAllObjectsAsync(std::move(assetBundleName), wanted, mode);
    }
    Ref<Object> FindObjectByGuid(const std::string& assetGuid, WantedType wanted) override {
        return _loader->FindObjectByGuid(assetGuid, wanted);
    }
    Ref<Object> FindObjectByName(const std::string& assetName, WantedType wanted) override {
        return _loader->FindObjectByName(assetName, wanted);
    }

    Owned<AssetsLoader> _loader;
};

}  // namespace VEK::Pelora
