/*
 * Stores each bundle as one file named after its hash, in a folder named after the bundle, so that
 * old versions can be found by listing that folder. Without a cache folder, reads find nothing and
 * the other calls do nothing.
 */
#include "engine/network/BundleCache.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Engine::BundleCache {
namespace {

/// Readable, but with a digest for everything that had to be replaced or cut.
std::string ToFileName(std::string_view text) {
    // Dots and slashes are left out, so no name can climb out of its folder. Capitals are too, as
    // some file systems ignore case.
    constexpr std::string_view kHarmless = "abcdefghijklmnopqrstuvwxyz0123456789-_";
    constexpr std::size_t kLongest = 100;
    std::string name(text.substr(0, kLongest));
    for (char& character : name) {
        if (kHarmless.find(character) == std::string_view::npos) character = '_';
    }
    // "UI" becomes "__+" and 16 digits of its digest, which keeps it apart from "Ui". A plain name
    // cannot contain "+", so the two kinds never clash.
    return name == text && !name.empty() ? name : name + "+" + ToHex(Sha256(text)).substr(0, 16);
}

bool IsEnabled() {
    return !Application::Get().cacheFolder.empty();
}

std::filesystem::path PathOf(std::string_view name, std::string_view hash) {
    return std::filesystem::path(Application::Get().cacheFolder) / ToFileName(name) / ToFileName(hash);
}

}  // namespace

std::optional<std::string> Read(std::string_view name, std::string_view hash) {
    return IsEnabled() ? ReadFile(PathOf(name, hash)) : std::nullopt;
}

void Write(std::string_view name, std::string_view hash, std::string_view bytes) {
    if (!IsEnabled()) return;
    try {
        WriteFileAtomically(PathOf(name, hash), bytes);
    } catch (const std::exception& error) {
        LogWarning(error.what());
    }
}

void DropOtherVersions(std::string_view name, std::string_view keptHash) {
    if (!IsEnabled()) return;
    const std::filesystem::path kept = PathOf(name, keptHash);
    // With an error code, a folder that does not exist gives an empty loop instead of an
    // exception.
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(kept.parent_path(), ignored)) {
        if (file.path() != kept) std::filesystem::remove(file.path(), ignored);
    }
}

}  // namespace Engine::BundleCache
