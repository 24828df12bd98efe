#pragma once

#include <map>
#include <set>

#include "app/api/Pelora.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/Strings.h"

namespace VEK::Pelora {

/// The content manifest, indexed. A bundle's full name is its clean name, perhaps "_" and its hash, and perhaps "."
/// and a variant. Look-ups ignore letter case.
class AssetBundleManifestCache : public Object {
public:
    struct BundleInfo {
        std::string VariantName;
        std::string FullAssetBundleName;
        std::string CleanName;
        std::string Hash;
        std::vector<std::string> AllDependencies;
        std::vector<std::string> AllDirectDependencies;
    };

    /// Throws when it lists a name twice.
    explicit AssetBundleManifestCache(const BundleManifest& manifest);

    /// A name that is no full name comes back as it is.
    std::string GetCleanAssetBundleName(const std::string& fullBundleName) const;
    /// The full name of the most preferred variant, or else of the first that the manifest lists.
    std::string GetActiveVariantName(const std::string& cleanAssetBundleName,
                                     const std::vector<std::string>& activeVariants) const;
    std::vector<std::string> GetDirectDependencies(const std::string& fullBundleName) const;
    std::vector<std::string> GetAllDependencies(const std::string& fullBundleName) const;
    const std::string& GetAssetBundleHash(const std::string& fullBundleName) const;

    std::set<std::string> AllAssetBundlesNames;
    std::map<std::string, BundleInfo, LessIgnoringCase> BundleInfoByFullName;
    std::map<std::string, std::vector<BundleInfo>, LessIgnoringCase> BundleInfoByCleanName;

private:
    const BundleInfo* Find(const std::string& fullBundleName) const;
};

}  // namespace VEK::Pelora
