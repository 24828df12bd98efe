#pragma once

#include "content/api/IAssetsLoader.h"
#include "engine/core/Callback.h"

namespace VEK::Pelora {

/// Hooks for a profiler; each is given a bundle's name. The client raises none of them.
class IAssetBundleLoaderProfiler : public Interface {
public:
    Signal<std::string> OnFinishedDownloadingBundle;
    Signal<std::string> OnRemovedDownloadedBundle;
    Signal<std::string> OnBundleStartedWaitingForDependencies;
    Signal<std::string> OnBundleFinishedWaitingForDependencies;
};

/// Loads by bundle name, which may be clean or full. A bundle is loaded once, after its dependencies. Where a name may
/// be none, none fails at once, while an empty name fails as a bundle that the manifest does not know.
class IBundledAssetsLoader : public IAssetBundleLoaderProfiler {
public:
    /// The folder that holds the platform folders.
    virtual void SetSourceAssetBundleURL(const std::string& absolutePath) = 0;
    virtual Task<> InitializeAsync(std::string manifestAssetBundleName) = 0;

    virtual Task<> LoadSceneAsync(std::optional<std::string> assetBundleName, std::optional<std::string> levelName,
                                  LoadSceneMode loadSceneMode, LoadMode mode) = 0;
    virtual Task<Ref<Object>> LoadAssetAsync(std::string assetBundleName, std::string assetName, WantedType wanted,
                                             LoadMode mode) = 0;
    virtual Task<std::vector<Ref<Object>>> LoadAllAssetsAsync(std::optional<std::string> assetBundleName,
                                                              WantedType wanted, LoadMode mode) = 0;
    virtual Task<> UnloadSceneAsync(std::string assetBundleName, std::string sceneName) = 0;

    virtual void SetSimulateDelayMilliseconds(Callback<int()> delay) = 0;
    virtual const std::string& BaseDownloadingURL() const = 0;
    /// In order of preference.
    virtual void SetActiveVariants(std::vector<std::string> variants) = 0;
};

class IBundledAssetsLoaderCache : public Interface {
public:
    /// Empty unless a load of that asset has completed.
    virtual Ref<Object> TryGetAsset(const std::string& assetBundleName, const std::string& assetName,
                                    WantedType wanted) = 0;
};

}  // namespace VEK::Pelora
