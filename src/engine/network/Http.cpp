/*
 * Gives every load the same kind of response: a GET of a file URL reads the disk and answers with
 * status 200 or 404, and anything else runs as an HttpTransfer.
 */
#include "engine/network/Http.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/network/HttpTransfer.h"

namespace Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

/// Delivered like any other load, so that a chain of files takes one frame and not one each.
Task<HttpResponse> ReadFileAsync(std::string path) {
    co_await AssetStore::Get().NextDelivery();
    if (auto bytes = ReadFile(path)) co_return HttpResponse{.status = 200, .body = std::move(*bytes)};
    co_return HttpResponse{.status = 404, .error = "Cannot read " + path};
}

}  // namespace

bool IsFileUrl(const std::string& url) {
    return ToLowerAscii(url).starts_with(kFileScheme);
}

Task<HttpResponse> HttpGetAsync(std::string url, double timeoutSeconds) {
    if (IsFileUrl(url)) return ReadFileAsync(url.substr(kFileScheme.size()));
    return MakeOwned<HttpTransfer>(url)->RunAsync(timeoutSeconds);
}

Task<HttpResponse> HttpPostAsync(std::string url, std::string body, std::string contentType, double timeoutSeconds) {
    const auto transfer = MakeOwned<HttpTransfer>(url);
    transfer->Post(std::move(body), contentType);
    return transfer->RunAsync(timeoutSeconds);
}

}  // namespace Engine
