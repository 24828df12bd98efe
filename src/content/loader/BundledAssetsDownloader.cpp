/*
 * Fetches asset bundles along with the bundles they depend on, takes assets and scenes from them,
 * and releases them again. The source address must be set before InitializeAsync, which brings in
 * the manifest that name mapping, dependency lists and downloads rest on. A load maps the given
 * name to a full name, joins or starts the bundle's shared request in _requestedBundlesCache, and
 * then reads from the bundle. Each completed load raises the counts of its direct dependencies;
 * unloading lowers counts and drops a bundle whose count does not stay above zero.
 */
#include "content/loader/BundledAssetsDownloader.h"

#include "app/api/Log.h"
#include "content/loader/Utility.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/SceneLoading.h"
#include "engine/network/Http.h"

namespace VEK::Pelora {
namespace {

[[noreturn]] void LogAndThrow(const std::string& message) {
    Log::Error<BundledAssetsDownloader>(message);
    throw AssetBundleException(message);
}

}  // namespace

void BundledAssetsDownloader::SetSourceAssetBundleURL(const std::string& absolutePath) {
    // The closing slash matters, since file and bundle names are appended as they are: "root" on a
    // platform named "P" gives "root/P/".
    _baseDownloadingUrl = absolutePath + "/" + Utility::GetPlatformName() + "/";
}

Task<> BundledAssetsDownloader::InitializeAsync(std::string manifestAssetBundleName) {
    _streamingAssetsManifest = co_await LoadStreamingAssetManifestAsync();
    co_await LoadManifestAndResolveAsync(manifestAssetBundleName);
}

Task<std::optional<StreamingAssetsManifestCache>> BundledAssetsDownloader::LoadStreamingAssetManifestAsync() {
    const HttpResponse response = co_await HttpGetAsync(GetStreamingAssetsUrl() + kStreamingAssetsManifestName);
    // Having no list of shipped bundles is no error: GetDownloadUrl then picks the source address
    // for every bundle.
    if (response.Failed()) co_return std::nullopt;
    co_return StreamingAssetsManifestCache::Parse(response.body);
}

Task<> BundledAssetsDownloader::LoadManifestAndResolveAsync(std::string manifestAssetBundleName) {
    const Ref<BundleManifest> manifest = co_await LoadManifestAsync(manifestAssetBundleName, _baseDownloadingUrl);
    // From here on names are mapped and LoadAssetBundleAsync accepts requests; both test this
    // pointer.
    _assetBundleManifest = MakeOwned<AssetBundleManifestCache>(*manifest);
}

Task<Ref<BundleManifest>> BundledAssetsDownloader::LoadManifestAsync(std::string manifestAssetBundleName,
                                                                     std::string url) {
    // Null is passed because this bundle holds the manifest itself, so none exists yet. It is
    // fetched directly, not through LoadAssetBundleAsync, and so gets no entry in the request
    // cache.
    const LoadedAssetBundle bundle =
        co_await AssetBundlesUtils::DownloadAssetBundleAsync(manifestAssetBundleName, url, nullptr);
    co_return co_await LoadedAs<BundleManifest>(AssetBundlesUtils::LoadAssetFromBundleAsync(
        bundle, kAssetBundleManifestName, WantedType::Of<BundleManifest>(), LoadMode::Sync));
}

std::string BundledAssetsDownloader::GetStreamingAssetsUrl() {
    return AssetBundlesUtils::GetStreamingAssetsPath() + "/" + Utility::GetPlatformName() + "/";
}

std::string BundledAssetsDownloader::GetDownloadUrl(const std::string& bundleName) const {
    const bool isShipped = _streamingAssetsManifest && _streamingAssetsManifest->Contains(bundleName);
    return isShipped ? GetStreamingAssetsUrl() : _baseDownloadingUrl;
}

std::string BundledAssetsDownloader::RemapVariantName(const std::string& assetBundleName) const {
    if (!_assetBundleManifest) return assetBundleName;
    // Going through the clean name lets a clean and a full name of one bundle end at the same key
    // in the maps.
    return _assetBundleManifest->GetActiveVariantName(_assetBundleManifest->GetCleanAssetBundleName(assetBundleName),
                                                      _activeVariants);
}

void BundledAssetsDownloader::ValidateNameParameters(const std::string& assetBundleName, const std::string& assetName) {
    if (assetBundleName.empty()) LogAndThrow("Invalid empty AssetBundleName for " + assetName);
    if (assetName.empty()) LogAndThrow("Invalid empty AssetName");
}

Ref<Object> BundledAssetsDownloader::TryGetAsset(const std::string& assetBundleName, const std::string& assetName,
                                                 WantedType wanted) {
    // An empty name throws, whereas an asset that is not loaded gives null.
    ValidateNameParameters(assetBundleName, assetName);
    const auto bundle = _loadedObjects.find(RemapVariantName(assetBundleName));
    if (bundle == _loadedObjects.end()) return nullptr;
    const auto found = bundle->second.find(assetName);
    // A stored null counts as not loaded, so LoadAssetAsync asks the bundle again.
    if (found == bundle->second.end() || !found->second) return nullptr;
    // An asset has one entry whatever class was asked for, so asking for a loaded asset under a
    // class it does not have throws instead of starting another load.
    if (!wanted.cast(found->second.Get())) {
        throw std::runtime_error(assetName + " is a " + found->second->TypeName() + ", not a " +
                                 SimpleTypeName(*wanted.type));
    }
    return found->second;
}

Task<Ref<Object>> BundledAssetsDownloader::LoadAssetAsync(std::string assetBundleName, std::string assetName,
                                                          WantedType wanted, LoadMode mode) {
    if (const Ref<Object> loaded = TryGetAsset(assetBundleName, assetName, wanted)) co_return loaded;
    // Mapped once, before the first wait, so that the bundle is loaded and the asset stored under
    // the same name even if the active variants change meanwhile.
    const std::string fullName = RemapVariantName(assetBundleName);
    const LoadedAssetBundle bundle = co_await LoadAssetBundleAsync(fullName);
    const Ref<Object> asset = co_await AssetBundlesUtils::LoadAssetFromBundleAsync(bundle, assetName, wanted, mode);
    co_return _loadedObjects[fullName][assetName] = asset;
}

Task<std::vector<Ref<Object>>> BundledAssetsDownloader::LoadAllAssetsAsync(std::optional<std::string> assetBundleName,
                                                                           WantedType wanted, LoadMode mode) {
    if (!assetBundleName) throw AssetBundleException("Invalid empty AssetBundleName");
    const LoadedAssetBundle bundle = co_await LoadAssetBundleAsync(RemapVariantName(*assetBundleName));
    // These objects are not put into _loadedObjects, so TryGetAsset does not find them on account
    // of this call.
    co_return co_await AssetBundlesUtils::LoadAllAssetsFromAssetBundleAsync(bundle, wanted, mode);
}

Task<> BundledAssetsDownloader::LoadSceneAsync(std::optional<std::string> assetBundleName,
                                               std::optional<std::string> levelName, LoadSceneMode loadSceneMode,
                                               LoadMode mode) {
    if (!assetBundleName) throw AssetBundleException("Invalid empty AssetBundleName");
    if (!levelName) throw AssetBundleException("Invalid empty levelName");
    // The result is not needed: the bundle just has to be loaded before the engine is asked for
    // the scene by name.
    co_await LoadAssetBundleAsync(RemapVariantName(*assetBundleName));
    if (mode == LoadMode::Async) {
        // The qualifier is needed, as the plain name would find this class's own method.
        co_await Engine::LoadSceneAsync(*levelName, loadSceneMode);
    } else {
        LoadScene(*levelName, loadSceneMode);
    }
}

Task<> BundledAssetsDownloader::UnloadSceneAsync(std::string assetBundleName, std::string sceneName) {
    try {
        co_await Scenes::UnloadAsync(Scenes::Get().Find(sceneName));
    } catch (const std::exception& error) {
        // A failure to unload the scene is logged and goes no further, so that the bundle is still
        // released below.
        Log::Error<BundledAssetsDownloader>(error.what());
    }
    co_await UnloadAssetBundleAsync(assetBundleName);
}

Task<LoadedAssetBundle> BundledAssetsDownloader::LoadAssetBundleAsync(std::string assetBundleName) {
    if (!_assetBundleManifest) LogAndThrow("Please initialize AssetBundleManifest by calling Initialize()");
    if (const auto known = _requestedBundlesCache.find(assetBundleName); known != _requestedBundlesCache.end()) {
        return known->second;
    }
    const CompletionSource<LoadedAssetBundle> request;
    // Entered before the fetch starts, so that a dependency leading back to this bundle finds the
    // request instead of starting a second one.
    _requestedBundlesCache[assetBundleName] = request.GetTask();
    FetchAsync(assetBundleName, request);
    // Taken from the request and not from the cache, because a fetch that fails at once has
    // already erased its entry.
    return request.GetTask();
}

// Nobody awaits this task, so every outcome has to reach the waiting callers through the request.
Task<> BundledAssetsDownloader::FetchAsync(std::string assetBundleName, CompletionSource<LoadedAssetBundle> request) {
    LoadedAssetBundle bundle;
    std::exception_ptr failure;
    try {
        co_await LoadDependenciesAsync(assetBundleName);
        bundle = co_await AssetBundlesUtils::DownloadAssetBundleAsync(assetBundleName, GetDownloadUrl(assetBundleName),
                                                                      _assetBundleManifest);
        // Counted only after the download has succeeded, so a failed load leaves no counts behind.
        for (const std::string& name : DependenciesOf(assetBundleName)) ++_referenceCountByAssetBundleName[name];
    } catch (...) {
        failure = std::current_exception();
        _requestedBundlesCache.erase(assetBundleName);  // so that the next request tries afresh
    }
    // Comes after the erase above, so a caller that retries as soon as it sees the failure does
    // not meet the failed request again.
    failure ? request.SetFailure(failure) : request.SetResult(bundle);
}

// Starts the loads of the dependencies side by side, then waits for them together. If A and B need
// each other and A is requested, B is not in the cache and gets loaded; B then finds A requested
// and leading back to B, skips it and completes, after which A can go on.
Task<> BundledAssetsDownloader::LoadDependenciesAsync(std::string assetBundleName) {
    std::vector<AnyTask> loads;
    for (const std::string& dependency : DependenciesOf(assetBundleName)) {
        // Bundles that need each other cannot wait for each other; the engine resolves their references late.
        const bool waitsForThis = _requestedBundlesCache.contains(dependency) && LeadsTo(dependency, assetBundleName);
        if (!waitsForThis) loads.push_back(LoadAssetBundleAsync(dependency));
    }
    co_await WhenAll(std::move(loads));
}

std::vector<std::string> BundledAssetsDownloader::DependenciesOf(const std::string& assetBundleName) const {
    std::vector<std::string> dependencies = _assetBundleManifest->GetDirectDependencies(assetBundleName);
    // The result follows the variants active at the time of the call, so the counts raised in
    // FetchAsync and those lowered on unloading concern the same bundles as long as the variants
    // stay the same.
    for (std::string& dependency : dependencies) dependency = RemapVariantName(dependency);
    return dependencies;
}

/// The manifest's full lists will not do here, as they do not know which variants are active.
bool BundledAssetsDownloader::LeadsTo(const std::string& from, const std::string& to) const {
    // Names seen so far. Each is opened once, which ends the search even when bundles form a ring.
    std::set<std::string> reached{from};
    for (std::vector<std::string> open{from}; !open.empty();) {
        // Read before pop_back, which destroys the string that back() refers to.
        const std::vector<std::string> dependencies = DependenciesOf(open.back());
        open.pop_back();
        for (const std::string& dependency : dependencies) {
            if (reached.insert(dependency).second) open.push_back(dependency);
        }
    }
    // If A needs B and B needs C, the set grows from A to A, B and C, so A leads to C. A bundle
    // also leads to itself, as the start is in the set.
    return reached.contains(to);
}

Task<> BundledAssetsDownloader::UnloadAssetBundleAsync(std::string assetBundleName) {
    const std::string fullName = RemapVariantName(assetBundleName);
    // Also ends the walk around a ring: if just A and B are loaded and need each other, unloading
    // A drops A, then B, and the way back to A finds no entry.
    if (!_requestedBundlesCache.contains(fullName)) co_return;
    co_await UnloadAssetBundleInternalAsync(fullName);
    co_await UnloadDependenciesAsync(fullName);
}

Task<> BundledAssetsDownloader::UnloadAssetBundleInternalAsync(std::string assetBundleName) {
    const Task<LoadedAssetBundle> request = _requestedBundlesCache.at(assetBundleName);
    // Waits for a load that is still running, so that the bundle is not dropped halfway. If that
    // load fails, its exception leaves through here.
    const LoadedAssetBundle bundle = co_await request;
    // A missing count starts at 0, so a bundle that no other needs goes to -1 and is dropped. One
    // needed by two others goes from 2 to 1 and stays.
    if (--_referenceCountByAssetBundleName[assetBundleName] > 0) co_return;
    _referenceCountByAssetBundleName.erase(assetBundleName);
    // Request and assets go together, before the bundle is unloaded, so that a later load fetches
    // it anew and TryGetAsset no longer hands out its assets.
    _requestedBundlesCache.erase(assetBundleName);
    _loadedObjects.erase(assetBundleName);
    if (bundle.m_AssetBundle) bundle.m_AssetBundle->Unload();
}

Task<> BundledAssetsDownloader::UnloadDependenciesAsync(std::string assetBundleName) {
    for (const std::string& dependency : DependenciesOf(assetBundleName)) co_await UnloadAssetBundleAsync(dependency);
}

}  // namespace VEK::Pelora
