#pragma once

#include <string>

#include "engine/core/Task.h"

namespace Engine {

class AssetBundle;

struct BundleDownload {
    /// Open. Empty with no error when what arrived is not the bundle that was asked for.
    Ref<AssetBundle> bundle;
    /// Why the request failed.
    std::string error;
};

/// Fetches a bundle afresh, past the cache.
Task<BundleDownload> DownloadBundleAsync(std::string url);

/// Answers from the disk cache if that has the file with this hash undamaged. Otherwise the download must match the
/// hash, and is then cached. A "file://" address is the app's own data, which is neither compared nor cached.
Task<BundleDownload> DownloadBundleAsync(std::string url, std::string name, std::string hash);

}  // namespace Engine
