/*
 * Builds look-up tables from a bundle manifest once, in the constructor, and answers questions on
 * names, variants, dependencies and hashes from them. Questions by full name go through Find, and
 * each caller decides what an unknown name means: the name itself, an empty list, a logged error
 * or an exception.
 */
#include "content/loader/AssetBundleManifestCache.h"

#include <algorithm>

#include "app/api/Log.h"
#include "content/api/IAssetsLoader.h"

namespace VEK::Pelora {

AssetBundleManifestCache::AssetBundleManifestCache(const BundleManifest& manifest) {
    for (const BundleManifest::Entry& entry : manifest.bundles) {
        // Removes the hash first, then splits at the dots. "ui_abc.hd" with hash "abc" becomes
        // "ui.hd", which gives the clean name "ui" and, if the entry is marked as a variant, the
        // variant "hd".
        const std::vector<std::string> pieces = Split(ReplaceAll(entry.name, "_" + entry.hash, ""), '.');
        const BundleInfo info{.VariantName = entry.isVariant && pieces.size() > 1 ? pieces[1] : "",
                              .FullAssetBundleName = entry.name,
                              .CleanName = pieces.front(),
                              .Hash = entry.hash,
                              .AllDependencies = entry.allDependencies,
                              .AllDirectDependencies = entry.directDependencies};
        // The map ignores letter case, so "UI" and "ui" also count as the same name twice.
        if (!BundleInfoByFullName.emplace(entry.name, info).second) {
            throw AssetBundleException("The manifest lists the bundle " + entry.name + " twice");
        }
        AllAssetBundlesNames.insert(entry.name);
        // Variants of one bundle share a clean name and gather here in manifest order, which
        // decides the fallback in GetActiveVariantName.
        BundleInfoByCleanName[info.CleanName].push_back(info);
    }
}

std::string AssetBundleManifestCache::GetCleanAssetBundleName(const std::string& fullBundleName) const {
    const BundleInfo* info = Find(fullBundleName);
    return info ? info->CleanName : fullBundleName;
}

// The outer loop runs over the preferences, so their order wins over the manifest's. With
// candidates "sd", "hd" and preferences {"hd", "sd"}, the "hd" bundle is returned. Variant names
// are compared exactly, unlike the clean name.
std::string AssetBundleManifestCache::GetActiveVariantName(const std::string& cleanAssetBundleName,
                                                           const std::vector<std::string>& activeVariants) const {
    const auto found = BundleInfoByCleanName.find(cleanAssetBundleName);
    if (found == BundleInfoByCleanName.end()) {
        throw AssetBundleException("Can't find bundle info for bundle [" + cleanAssetBundleName + "]");
    }
    const std::vector<BundleInfo>& candidates = found->second;
    for (const std::string& variant : activeVariants) {
        const auto match = std::ranges::find(candidates, variant, &BundleInfo::VariantName);
        if (match != candidates.end()) return match->FullAssetBundleName;
    }
    // No preference matched, or none was given. The list has an element, because the constructor
    // creates each one by adding to it.
    return candidates.front().FullAssetBundleName;
}

std::vector<std::string> AssetBundleManifestCache::GetDirectDependencies(const std::string& fullBundleName) const {
    const BundleInfo* info = Find(fullBundleName);
    return info ? info->AllDirectDependencies : std::vector<std::string>();
}

std::vector<std::string> AssetBundleManifestCache::GetAllDependencies(const std::string& fullBundleName) const {
    if (const BundleInfo* info = Find(fullBundleName)) return info->AllDependencies;
    Log::Error<AssetBundleManifestCache>("AssetBundle doesn't exist: " + fullBundleName);
    return {};
}

const std::string& AssetBundleManifestCache::GetAssetBundleHash(const std::string& fullBundleName) const {
    if (const BundleInfo* info = Find(fullBundleName)) return info->Hash;
    throw AssetBundleException(fullBundleName + " not found for hash");
}

// The pointer leads into the map and is null for an unknown name.
const AssetBundleManifestCache::BundleInfo* AssetBundleManifestCache::Find(const std::string& fullBundleName) const {
    const auto found = BundleInfoByFullName.find(fullBundleName);
    return found == BundleInfoByFullName.end() ? nullptr : &found->second;
}

}  // namespace VEK::Pelora
