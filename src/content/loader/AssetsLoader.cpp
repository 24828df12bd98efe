/*
 * Loads, finds and unloads assets and scenes by GUID or name, looking up their bundle in the asset
 * database and passing both to the bundle loader. Loading and unloading first await one shared
 * initialization, which creates that loader, fetches the version text, loads the database and then
 * picks the variants. The Find calls are synchronous: they start nothing and look among the assets
 * that the bundle loader has kept. A GUID without a usable record throws here, while an unknown
 * name is passed on as none or as an empty bundle name.
 */
#include "content/loader/AssetsLoader.h"

#include "app/api/LaunchOptions.h"
#include "content/loader/BundledAssetsDownloader.h"
#include "content/loader/Utility.h"
#include "engine/core/Global.h"
#include "engine/network/Http.h"

namespace VEK::Pelora {

void AssetsLoader::ProfileListener::AttachToProfiler(IAssetBundleLoaderProfiler& profiler) const {
    using Profiler = IAssetBundleLoaderProfiler;
    for (const auto event :
         {&Profiler::OnFinishedDownloadingBundle, &Profiler::OnRemovedDownloadedBundle,
          &Profiler::OnBundleStartedWaitingForDependencies, &Profiler::OnBundleFinishedWaitingForDependencies}) {
        // This runs once, during initialization, so a handler added to the listener later does not
        // reach the downloader.
        for (const auto& handler : (this->*event).Listeners()) (profiler.*event).Add(handler);
    }
}

std::string AssetsLoader::GetManifestName() {
    return Utility::GetPlatformName();
}

Task<> AssetsLoader::InitializeAsync() {
    if (!_onInitialized) _onInitialized = InitializeAllAsync();
    return _onInitialized;
}

Task<> AssetsLoader::InitializeAllAsync() {
    const auto downloader = MakeOwned<BundledAssetsDownloader>();
    // Both members point at the same object: this one owns it and loads through it, the other
    // looks into what it has kept.
    _bundledAssetsLoader = downloader;
    _bundledAssetsLoaderCache = downloader;
    _profileListener->AttachToProfiler(*downloader);
    downloader->SetSimulateDelayMilliseconds({this, [this] { return _config->SimulateDelayMilliseconds; }});
    // Must come before InitializeAsync, which fetches the manifest from the address set here.
    downloader->SetSourceAssetBundleURL(SourceAddress());
    co_await downloader->InitializeAsync(GetManifestName());

    const HttpResponse version = co_await HttpGetAsync(downloader->BaseDownloadingURL() + "version.json");
    // A failed fetch of the version text does not stop the setup, whereas an exception from the
    // steps around it ends the shared task.
    _bundlesVersion = version.Failed() ? "" : version.body;

    // The database's own bundle is named by the config, since nothing can be looked up before the
    // database is there. It has to be in place before ChooseVariantsAsync, which may search it for
    // the variants asset.
    _assetDatabaseReference = co_await LoadedAs<AssetDatabaseReference>(
        downloader->LoadAssetAsync(_config->AssetDatabaseBundleName, _config->AssetDatabaseReferenceName,
                                   WantedType::Of<AssetDatabaseReference>(), LoadMode::Sync));
    co_await ChooseVariantsAsync();
    // Set last, so that the Find calls give null until both the database and the variants are
    // ready.
    _isInitialized = true;
}

std::string AssetsLoader::SourceAddress() const {
    // UseStreamingAssetsOnly overrules both addresses. Otherwise a contentUrl of "a" wins over a
    // configured "b", and an empty contentUrl leaves "b".
    if (_config->UseStreamingAssetsOnly) return AssetBundlesUtils::GetStreamingAssetsPath();
    const std::string& given = Global<LaunchOptions>().contentUrl;
    return given.empty() ? _config->AssetBundlesServerUrl : given;
}

Task<> AssetsLoader::ChooseVariantsAsync() {
    // Applied first, so that these variants already count when the bundle of the variants asset is
    // picked below.
    if (_config->VariantsConfig)
        _bundledAssetsLoader->SetActiveVariants(_config->VariantsConfig->GetActiveVariantArray());
    const std::string name = _config->VariantsAssetName;
    if (name.empty()) co_return;
    // A name that the database does not know becomes "", which LoadAssetAsync refuses with an
    // exception, and that fails the whole initialization.
    const auto variants = co_await LoadedAs<AssetBundlesVariants>(
        _bundledAssetsLoader->LoadAssetAsync(GetAssetBundleNameByAssetName(name).value_or(""), name,
                                             WantedType::Of<AssetBundlesVariants>(), LoadMode::Sync));
    // Replaces the list taken from the config; the two are not merged.
    _bundledAssetsLoader->SetActiveVariants(variants->GetActiveVariantArray());
}

std::string AssetsLoader::GetAssetBundleNameByGuid(const std::string& guid) const {
    const AssetInformation* record =
        _assetDatabaseReference ? _assetDatabaseReference->GetAssetInformation(guid) : nullptr;
    // A missing database, an unknown GUID and a record without a bundle all end here, so callers
    // never receive an empty name.
    if (!record || record->AssetBundle.empty()) throw AssetBundleException("Asset Bundle not found for GUID:" + guid);
    return record->AssetBundle;
}

std::string AssetsLoader::GetAssetName(const std::string& guid) const {
    // Needs the database to be there. Callers run GetAssetBundleNameByGuid first, which throws
    // when it is not.
    std::string name = _assetDatabaseReference->GetAssetName(guid);
    if (name.empty()) throw AssetBundleException("Asset Name not found for GUID:" + guid);
    return name;
}

std::optional<std::string> AssetsLoader::GetAssetBundleNameByAssetName(const std::string& assetName) const {
    return _assetDatabaseReference ? _assetDatabaseReference->GetAssetBundleName(assetName) : std::nullopt;
}

Task<> AssetsLoader::LoadSceneByGuidAsync(std::string guid, LoadSceneMode loadSceneMode, LoadMode mode) {
    co_await InitializeAsync();
    // Kept as a statement of its own: as two arguments of one call the lookups would run in an
    // unspecified order, and GetAssetName relies on the check made here.
    const std::string bundle = GetAssetBundleNameByGuid(guid);
    co_await _bundledAssetsLoader->LoadSceneAsync(bundle, GetAssetName(guid), loadSceneMode, mode);
}

Task<> AssetsLoader::LoadSceneByNameAsync(std::string sceneName, LoadSceneMode loadSceneMode, LoadMode mode) {
    co_await InitializeAsync();
    // None stays none, so an unknown scene fails at the bundle loader's first check.
    co_await _bundledAssetsLoader->LoadSceneAsync(GetAssetBundleNameByAssetName(sceneName), sceneName, loadSceneMode,
                                                  mode);
}

Task<Ref<Object>> AssetsLoader::LoadObjectByGuidAsync(std::string guid, WantedType wanted, LoadMode mode) {
    co_await InitializeAsync();
    const std::string bundle = GetAssetBundleNameByGuid(guid);
    co_return co_await _bundledAssetsLoader->LoadAssetAsync(bundle, GetAssetName(guid), wanted, mode);
}

Task<Ref<Object>> AssetsLoader::LoadObjectByNameAsync(std::string assetName, WantedType wanted, LoadMode mode) {
    co_await InitializeAsync();
    // An unknown name turns into "", which the bundle loader logs and refuses before it loads
    // anything.
    co_return co_await _bundledAssetsLoader->LoadAssetAsync(GetAssetBundleNameByAssetName(assetName).value_or(""),
                                                            assetName, wanted, mode);
}

Task<std::vector<Ref<Object>>> AssetsLoader::LoadAllObjectsAsync(std::optional<std::string> assetBundleName,
                                                                 WantedType wanted, LoadMode mode) {
    co_await InitializeAsync();
    co_return co_await _bundledAssetsLoader->LoadAllAssetsAsync(assetBundleName, wanted, mode);
}

Task<> AssetsLoader::UnLoadSceneByGuidAsync(std::string guid) {
    co_await InitializeAsync();
    // An unknown GUID throws here, before the scene is touched.
    const std::string bundle = GetAssetBundleNameByGuid(guid);
    co_await _bundledAssetsLoader->UnloadSceneAsync(bundle, GetAssetName(guid));
}

Task<> AssetsLoader::UnLoadSceneByNameAsync(std::string sceneName) {
    co_await InitializeAsync();
    // With an unknown name the bundle name is "", yet the scene itself is still unloaded, as that
    // step comes first.
    co_await _bundledAssetsLoader->UnloadSceneAsync(GetAssetBundleNameByAssetName(sceneName).value_or(""), sceneName);
}

Ref<Object> AssetsLoader::FindObjectByGuid(const std::string& assetGuid, WantedType wanted) {
    // Gives null instead of waiting for the setup. Once that is done, an unknown GUID throws
    // rather than giving null.
    if (!_isInitialized) return nullptr;
    const std::string bundle = GetAssetBundleNameByGuid(assetGuid);
    return _bundledAssetsLoaderCache->TryGetAsset(bundle, GetAssetName(assetGuid), wanted);
}

Ref<Object> AssetsLoader::FindObjectByName(const std::string& assetName, WantedType wanted) {
    if (!_isInitialized) return nullptr;
    // An unknown name throws as well, because TryGetAsset refuses an empty bundle name.
    return _bundledAssetsLoaderCache->TryGetAsset(GetAssetBundleNameByAssetName(assetName).value_or(""), assetName,
                                                  wanted);
}

}  // namespace VEK::Pelora
