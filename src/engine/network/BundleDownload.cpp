/*
 * Fetches a bundle over HTTP or from the disk cache and opens it in the AssetStore. Bytes from
 * either source must match the given hash before they are opened, except for file addresses and
 * the overload without a hash.
 */
#include "engine/network/BundleDownload.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/network/BundleCache.h"
#include "engine/network/Http.h"

namespace Engine {
namespace {

BundleDownload Open(const std::string& url, std::string_view file) {
    try {
        return {.bundle = AssetStore::Get().Open(file)};
    } catch (const ContentError& error) {
        LogWarning(url + ": " + error.what());
        return {};
    }
}

}  // namespace

Task<BundleDownload> DownloadBundleAsync(std::string url) {
    const HttpResponse response = co_await HttpGetAsync(url);
    co_return response.Failed() ? BundleDownload{.error = response.error} : Open(url, response.body);
}

Task<BundleDownload> DownloadBundleAsync(std::string url, std::string name, std::string hash) {
    if (IsFileUrl(url)) co_return co_await DownloadBundleAsync(url);

    // A damaged file fails the comparison and falls through to the download, which writes to the
    // same path.
    if (const auto cached = BundleCache::Read(name, hash); cached && BundleHash(*cached) == hash) {
        co_await AssetStore::Get().NextDelivery();
        co_return Open(url, *cached);
    }

    const HttpResponse response = co_await HttpGetAsync(url);
    if (response.Failed()) co_return BundleDownload{.error = response.error};
    // Both fields stay empty, which tells wrong content from a failed request.
    if (BundleHash(response.body) != hash) co_return BundleDownload{};
    const BundleDownload download = Open(url, response.body);
    // Written only after opening, so content that cannot be opened is not kept.
    if (download.bundle) BundleCache::Write(name, hash, response.body);
    co_return download;
}

}  // namespace Engine
