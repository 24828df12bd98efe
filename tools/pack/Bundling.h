#pragma once

#include "pack/AssetKinds.h"

namespace Pack {

struct PackedFiles {
    /// What a content server serves.
    Files content;
    /// The app's read-only data: the built-in store and the shipped bundles.
    Files app;
};

/// The whole content build. Without a "bundles.yaml", everything goes into one shipped bundle.
PackedFiles PackContent(const Files& sources, const AssetKinds& kinds = AllAssetKinds());

}  // namespace Pack
