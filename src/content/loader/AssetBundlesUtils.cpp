/*
 * Opens asset bundles from an address and takes assets out of them. A bundle comes either from the
 * app package, through the asset store, or from a download, which uses the manifest's hash if
 * there is a manifest. The loading functions then take the opened bundle, filter by the wanted
 * class and report failures as AssetBundleException.
 */
#include "content/loader/AssetBundlesUtils.h"

#include <fmt/core.h>

#include "app/api/Log.h"
#include "content/loader/AssetBundleManifestCache.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/network/BundleCache.h"
#include "engine/network/BundleDownload.h"

namespace VEK::Pelora::AssetBundlesUtils {
namespace {

/// Starts the address of a file inside a phone's app package.
constexpr std::string_view kPackageScheme = "jar:";

// False for null as well as for an object of another class.
bool IsWanted(const Ref<Object>& object, WantedType wanted) {
    return object && wanted.cast(object.Get());
}

Ref<AssetBundle> Require(const LoadedAssetBundle& loaded) {
    if (!loaded.m_AssetBundle) throw AssetBundleException("Invalid asset bundle");
    return loaded.m_AssetBundle;
}

// The strings are taken by value because the coroutine still needs them after it has been
// suspended. Name and hash go to the download only when there is a hash; otherwise the address
// alone does.
Task<Ref<AssetBundle>> RequestAsync(std::string name, std::string address, std::optional<std::string> hash) {
    const BundleDownload download =
        co_await (hash ? DownloadBundleAsync(address, name, *hash) : DownloadBundleAsync(address));
    // Checked before the bundle, so a download error is reported with its own text.
    if (!download.error.empty()) {
        throw AssetBundleException("Failed downloading bundle " + name + " from " + address + ": " + download.error);
    }
    if (!download.bundle) throw AssetBundleException(name + " is not a valid asset bundle. from " + address);
    co_return download.bundle;
}

// Goes through all of the bundle's objects and returns the first whose name matches, whatever its
// class; the caller checks that.
Ref<Object> FindByObjectName(AssetBundle& bundle, const std::string& name) {
    for (const Ref<Object>& object : bundle.LoadAll()) {
        if (object && EqualsIgnoringCase(NameOfAsset(*object), name)) return object;
    }
    return nullptr;
}

}  // namespace

Task<LoadedAssetBundle> DownloadAssetBundleAsync(std::string assetBundleName, std::string url,
                                                 Ref<AssetBundleManifestCache> assetBundleManifest) {
    // Joined without a separator, so the url must bring its own trailing "/".
    const std::string address = url + assetBundleName;
    std::optional<std::string> hash;
    // Throws for a name that the manifest doesn't list, before anything is opened.
    if (assetBundleManifest) hash = assetBundleManifest->GetAssetBundleHash(assetBundleName);

    const Ref<AssetBundle> bundle =
        co_await (ToLowerAscii(address).starts_with(kPackageScheme)
                      ? AssetStore::Get().OpenFileAsync(address.substr(kPackageScheme.size()))
                      : RequestAsync(assetBundleName, address, hash));
    if (!bundle) throw AssetBundleException("AssetBundle " + assetBundleName + " == null");
    // Comes after the null check, so a failed load does not touch the cached versions.
    if (hash) BundleCache::DropOtherVersions(assetBundleName, *hash);
    co_return LoadedAssetBundle{bundle};
}

Task<Ref<Object>> LoadAssetFromBundleAsync(LoadedAssetBundle loadedAssetBundle, std::string assetName,
                                           WantedType wanted, LoadMode mode) {
    const Ref<AssetBundle> bundle = Require(loadedAssetBundle);
    Ref<Object> asset;
    // Any mode but Async loads synchronously here, whereas LoadAllAssetsFromAssetBundleAsync
    // rejects modes other than Async and Sync.
    if (mode == LoadMode::Async) {
        asset = co_await bundle->LoadAsync(assetName);
    } else {
        asset = bundle->Load(assetName);
    }
    // Second try, by object name, for when the direct look-up gave nothing or the wrong class.
    if (!IsWanted(asset, wanted)) asset = FindByObjectName(*Require(loadedAssetBundle), assetName);
    if (IsWanted(asset, wanted)) co_return asset;

    Log::Error<AssetBundle>(assetName + " of type " + SimpleTypeName(*wanted.type) + " not found in bundle " +
                            bundle->Name());
    throw AssetBundleException("Asset " + assetName + " NOT found on AssetBundle");
}

Task<std::vector<Ref<Object>>> LoadAllAssetsFromAssetBundleAsync(LoadedAssetBundle loadedAssetBundle, WantedType wanted,
                                                                 LoadMode mode) {
    const Ref<AssetBundle> bundle = Require(loadedAssetBundle);
    std::vector<Ref<Object>> assets;
    if (mode == LoadMode::Async) {
        assets = co_await bundle->LoadAllAsync();
    } else if (mode == LoadMode::Sync) {
        assets = bundle->LoadAll();
    } else {
        throw AssetBundleException(fmt::format("Assets {0} NOT found on AssetBundle", FullTypeName(*wanted.type)));
    }
    // Drops nulls and other classes. The result may be empty, which is no error here.
    std::erase_if(assets, [wanted](const Ref<Object>& asset) { return !IsWanted(asset, wanted); });
    co_return assets;
}

std::string GetStreamingAssetsPath() {
    return "file://" + Application::Get().appFolder;
}

// Trimmed, so a line break at the end of the text doesn't get into the address. Without the
// resource the result is nullopt.
std::optional<std::string> GetDevelopmentAssetBundleServer() {
    const auto resource = AssetStore::Get().LoadBuiltIn<TextAsset>("AssetBundleServerURL");
    return resource ? std::optional<std::string>(Trim(resource->text)) : std::nullopt;
}

}  // namespace VEK::Pelora::AssetBundlesUtils
