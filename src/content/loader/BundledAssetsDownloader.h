/*
 * Combines loading and cache lookup in one object, so that TryGetAsset sees what LoadAssetAsync
 * has stored. The public calls take clean or full bundle names and map them to full ones, which
 * the private maps use as keys. Requests, loaded assets and dependency counts lie in three such
 * maps, and dropping a bundle clears its entry in each of them.
 */
#pragma once

#include <map>

#include "content/loader/AssetBundleManifestCache.h"
#include "content/loader/AssetBundlesUtils.h"
#include "content/loader/IBundledAssetsLoader.h"
#include "content/loader/StreamingAssetsManifestCache.h"

namespace VEK::Pelora {

/// Brings bundles in from the app's own data or the content server, and keeps them and their assets.
class BundledAssetsDownloader : public Object, public IBundledAssetsLoader, public IBundledAssetsLoaderCache {
public:
    static constexpr const char* kAssetBundleManifestName = BundleManifest::kAssetName;
    static constexpr const char* kStreamingAssetsManifestName = "StreamingBundlesManifest.json";

    void SetSourceAssetBundleURL(const std::string& absolutePath) override;
    // The coroutines take their strings by value, since a caller's string may be gone by the time
    // they resume.
    Task<> InitializeAsync(std::string manifestAssetBundleName) override;
    Task<> LoadSceneAsync(std::optional<std::string> assetBundleName, std::optional<std::string> levelName,
                          LoadSceneMode loadSceneMode, LoadMode mode) override;
    Task<Ref<Object>> LoadAssetAsync(std::string assetBundleName, std::string assetName, WantedType wanted,
                                     LoadMode mode) override;
    Task<std::vector<Ref<Object>>> LoadAllAssetsAsync(std::optional<std::string> assetBundleName, WantedType wanted,
                                                      LoadMode mode) override;
    Task<> UnloadSceneAsync(std::string assetBundleName, std::string sceneName) override;
    void SetSimulateDelayMilliseconds(Callback<int()> delay) override { _simulateDelayMilliseconds = std::move(delay); }
    const std::string& BaseDownloadingURL() const override { return _baseDownloadingUrl; }
    // Changes how names are mapped from now on. Bundles that are already loaded stay under the
    // full names they were loaded with.
    void SetActiveVariants(std::vector<std::string> variants) override { _activeVariants = std::move(variants); }
    Ref<Object> TryGetAsset(const std::string& assetBundleName, const std::string& assetName,
                            WantedType wanted) override;

private:
    template <class T>
    using ByBundle = std::map<std::string, T, LessIgnoringCase>;

    static Task<std::optional<StreamingAssetsManifestCache>> LoadStreamingAssetManifestAsync();
    Task<> LoadManifestAndResolveAsync(std::string manifestAssetBundleName);
    static Task<Ref<BundleManifest>> LoadManifestAsync(std::string manifestAssetBundleName, std::string url);
    static std::string GetStreamingAssetsUrl();
    std::string GetDownloadUrl(const std::string& bundleName) const;
    std::string RemapVariantName(const std::string& assetBundleName) const;
    static void ValidateNameParameters(const std::string& assetBundleName, const std::string& assetName);

    // These take full names.
    Task<LoadedAssetBundle> LoadAssetBundleAsync(std::string assetBundleName);
    // Reports success and failure alike through the request, which is why its own task can be
    // dropped.
    Task<> FetchAsync(std::string assetBundleName, CompletionSource<LoadedAssetBundle> request);
    Task<> LoadDependenciesAsync(std::string assetBundleName);
    std::vector<std::string> DependenciesOf(const std::string& assetBundleName) const;
    bool LeadsTo(const std::string& from, const std::string& to) const;

    // Takes a clean or a full name and maps it itself, while the two below expect full names.
    Task<> UnloadAssetBundleAsync(std::string assetBundleName);
    Task<> UnloadAssetBundleInternalAsync(std::string assetBundleName);
    Task<> UnloadDependenciesAsync(std::string assetBundleName);

    std::string _baseDownloadingUrl;
    Callback<int()> _simulateDelayMilliseconds;
    std::vector<std::string> _activeVariants;

    // Null until InitializeAsync has loaded it. Until then names stay unmapped and
    // LoadAssetBundleAsync throws.
    Owned<AssetBundleManifestCache> _assetBundleManifest;
    // None when the list could not be fetched.
    std::optional<StreamingAssetsManifestCache> _streamingAssetsManifest;
    /// Loading or loaded.
    ByBundle<Task<LoadedAssetBundle>> _requestedBundlesCache;
    // Bundle names ignore letter case, asset names do not: "Icon" and "icon" are separate entries
    // of one bundle.
    ByBundle<std::map<std::string, Ref<Object>>> _loadedObjects;
    /// How many loaded bundles depend on it directly.
    ByBundle<int> _referenceCountByAssetBundleName;
};

}  // namespace VEK::Pelora
