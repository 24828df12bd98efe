#pragma once

#include "engine/scene/DataAsset.h"

namespace Engine {

/// Every bundle of a content build. It is the only asset of the bundle that is named like the platform.
struct BundleManifest : DataAsset {
    static constexpr const char* kAssetName = "AssetBundleManifest";

    struct Entry {
        static void Describe(Type<Entry>& type) {
            type.Field("name", &Entry::name)
                .Field("hash", &Entry::hash)
                .Field("isVariant", &Entry::isVariant)
                .Field("directDependencies", &Entry::directDependencies)
                .Field("allDependencies", &Entry::allDependencies);
        }

        /// With ".variant" at its end when `isVariant`.
        std::string name;
        /// `BundleHash` of its file.
        std::string hash;
        bool isVariant = false;
        std::vector<std::string> directDependencies;
        std::vector<std::string> allDependencies;
    };

    static void Describe(Type<BundleManifest>& type) { type.Field("bundles", &BundleManifest::bundles); }

    std::vector<Entry> bundles;
};

}  // namespace Engine
