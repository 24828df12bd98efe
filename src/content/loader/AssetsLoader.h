#pragma once

#include "content/loader/AssetBundlesConfig.h"
#include "content/loader/AssetDatabaseReference.h"
#include "content/loader/IBundledAssetsLoader.h"

namespace VEK::Pelora {

/// Turns GUIDs and names into requests of the bundle loader, which it sets up at the first of them.
class AssetsLoader : public Object, public IAssetsLoader, public IAssetsLoaderCache {
public:
    class ProfileListener : public Object, public IAssetBundleLoaderProfiler {
    public:
        /// Passes on the handlers that it has now.
        void AttachToProfiler(IAssetBundleLoaderProfiler& profiler) const;
    };

    static void Describe(Type<AssetsLoader>& type) { type.Field("_config", &AssetsLoader::_config); }

    /// The text of "version.json"; empty when that could not be fetched.
    const std::string& BundlesVersion() const { return _bundlesVersion; }
    bool IsInitialized() const { return _isInitialized; }
    static std::string GetManifestName();

    Ref<IAssetBundleLoaderProfiler> Profiler() override { return _profileListener; }
    Task<> LoadSceneByGuidAsync(std::string guid, LoadSceneMode loadSceneMode, LoadMode mode) override;
    Task<> LoadSceneByNameAsync(std::string sceneName, LoadSceneMode loadSceneMode, LoadMode mode) override;
    Task<Ref<Object>> LoadObjectByGuidAsync(std::string guid, WantedType wanted, LoadMode mode) override;
    Task<Ref<Object>> LoadObjectByNameAsync(std::string assetName, WantedType wanted, LoadMode mode) override;
    Task<std::vector<Ref<Object>>> LoadAllObjectsAsync(std::optional<std::string> assetBundleName, WantedType wanted,
                                                       LoadMode mode) override;
    Task<> UnLoadSceneByGuidAsync(std::string guid) override;
    Task<> UnLoadSceneByNameAsync(std::string sceneName) override;
    Ref<Object> FindObjectByGuid(const std::string& assetGuid, WantedType wanted) override;
    Ref<Object> FindObjectByName(const std::string& assetName, WantedType wanted) override;

private:
    /// The one task that all callers share, also once it has failed.
    Task<> InitializeAsync();
    Task<> InitializeAllAsync();
    std::string SourceAddress() const;
    Task<> ChooseVariantsAsync();

    std::string GetAssetBundleNameByGuid(const std::string& guid) const;
    std::string GetAssetName(const std::string& guid) const;
    /// None without a database or a record of that name. Only scene loads tell none from an empty name.
    std::optional<std::string> GetAssetBundleNameByAssetName(const std::string& assetName) const;

    Ref<AssetBundlesConfig> _config;
    std::string _bundlesVersion;
    bool _isInitialized = false;
    Ref<IProvideBundleName> _assetDatabaseReference;
    Task<> _onInitialized;
    Owned<IBundledAssetsLoader> _bundledAssetsLoader;
    Ref<IBundledAssetsLoaderCache> _bundledAssetsLoaderCache;
    Owned<ProfileListener> _profileListener = MakeOwned<ProfileListener>();
};

}  // namespace VEK::Pelora
