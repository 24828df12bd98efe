/*
 * Keeps the ordered list of preferred bundle variants and registers the fields of both
 * configuration classes. The list's order is the order of preference, so the methods that change
 * it take care where a name ends up.
 */
#include "content/loader/AssetBundlesConfig.h"

#include <algorithm>

#include "engine/system/Unicode.h"

namespace VEK::Pelora {

void AssetBundlesVariants::Describe(Type<AssetBundlesVariants>& type) {
    type.Field("ActiveVariantsList", &AssetBundlesVariants::ActiveVariantsList);
}

// Builds a new list in the same order; ActiveVariantsList keeps its own spelling.
std::vector<std::string> AssetBundlesVariants::GetActiveVariantArray() const {
    std::vector<std::string> variants;
    for (const std::string& variant : ActiveVariantsList) variants.push_back(ToLowerInvariant(variant));
    return variants;
}

// A new variant goes to the end, as the least preferred, and one already listed keeps its place.
void AssetBundlesVariants::AddNewActiveVariant(const std::string& variant) {
    if (std::ranges::count(ActiveVariantsList, variant) == 0) ActiveVariantsList.push_back(variant);
}

// Replacing in place keeps the rank: {"sd", "hd"} with "sd" replaced by "uhd" becomes {"uhd",
// "hd"}, and the call below then adds nothing. If "sd" is not listed, "uhd" is appended.
void AssetBundlesVariants::ReplaceActiveVariant(const std::string& oldVariant, const std::string& newVariant) {
    std::ranges::replace(ActiveVariantsList, oldVariant, newVariant);
    AddNewActiveVariant(newVariant);
}

void AssetBundlesConfig::Describe(Type<AssetBundlesConfig>& type) {
    type.Field("SimulateInEditor", &AssetBundlesConfig::SimulateInEditor)
        .Field("UseStreamingAssetsOnly", &AssetBundlesConfig::UseStreamingAssetsOnly)
        .Field("UsingLocalServer", &AssetBundlesConfig::UsingLocalServer)
        .Field("SimulateDelayMilliseconds", &AssetBundlesConfig::SimulateDelayMilliseconds)
        .Field("AssetBundlesServerUrl", &AssetBundlesConfig::AssetBundlesServerUrl)
        .Field("AssetDatabaseBundleName", &AssetBundlesConfig::AssetDatabaseBundleName)
        .Field("AssetDatabaseReferenceName", &AssetBundlesConfig::AssetDatabaseReferenceName)
        .Field("VariantsConfig", &AssetBundlesConfig::VariantsConfig)
        .Field("VariantsAssetName", &AssetBundlesConfig::VariantsAssetName)
        .Field("TypesToSearch", &AssetBundlesConfig::TypesToSearch);
}

}  // namespace VEK::Pelora
