#pragma once

#include <optional>

#include "content/api/IAssetsLoader.h"

namespace Engine {
class AssetBundle;
}

namespace VEK::Pelora {

class AssetBundleManifestCache;

struct LoadedAssetBundle {
    Ref<AssetBundle> m_AssetBundle;
};

namespace AssetBundlesUtils {

/// Fetches `url` + the name. With a manifest this goes through the disk cache, which then keeps only this version.
Task<LoadedAssetBundle> DownloadAssetBundleAsync(std::string assetBundleName, std::string url,
                                                 Ref<AssetBundleManifestCache> assetBundleManifest);

/// When the bundle has no such asset of that class, its first object of that name in any letter case decides.
Task<Ref<Object>> LoadAssetFromBundleAsync(LoadedAssetBundle loadedAssetBundle, std::string assetName,
                                           WantedType wanted, LoadMode mode);
Task<std::vector<Ref<Object>>> LoadAllAssetsFromAssetBundleAsync(LoadedAssetBundle loadedAssetBundle, WantedType wanted,
                                                                 LoadMode mode);

/// The address of the app's read-only data.
std::string GetStreamingAssetsPath();
/// From the built-in text "AssetBundleServerURL", if the app has one.
std::optional<std::string> GetDevelopmentAssetBundleServer();

}  // namespace AssetBundlesUtils
}  // namespace VEK::Pelora
