#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// Which variant of a bundle to take, in order of preference.
struct AssetBundlesVariants : DataAsset {
    static void Describe(Type<AssetBundlesVariants>& type);

    /// In lower case.
    std::vector<std::string> GetActiveVariantArray() const;
    void AddNewActiveVariant(const std::string& variant);
    /// Adds the new one when the old one is not listed.
    void ReplaceActiveVariant(const std::string& oldVariant, const std::string& newVariant);

    std::vector<std::string> ActiveVariantsList;
};

struct AssetBundlesConfig : DataAsset {
    static void Describe(Type<AssetBundlesConfig>& type);

    /// Everything comes from the app's own data, and nothing from the content server.
    bool UseStreamingAssetsOnly = false;
    /// Without the platform folder and without a "/" at its end. `--content` replaces it.
    std::string AssetBundlesServerUrl;
    std::string AssetDatabaseBundleName = "AssetDatabaseBundle";
    std::string AssetDatabaseReferenceName = "AssetDatabaseReference";
    Ref<AssetBundlesVariants> VariantsConfig;
    /// Names variants inside the content, which then replace `VariantsConfig`.
    std::string VariantsAssetName;

    // For editing tools; they change nothing in the client.
    bool SimulateInEditor = true;
    bool UsingLocalServer = true;
    int SimulateDelayMilliseconds = 0;
    std::vector<std::string> TypesToSearch{"SceneObject", "DataAsset", "Scene", "Sprite", "SpriteAtlas"};
};

}  // namespace VEK::Pelora
