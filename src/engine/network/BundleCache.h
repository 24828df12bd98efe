#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Downloaded bundle files in the cache folder, by name and hash. Both come from a server, and no text in either leads
/// out of the folder. A client with no cache folder keeps nothing.
namespace Engine::BundleCache {

/// The bytes as they are on disk: the caller checks them against the hash.
std::optional<std::string> Read(std::string_view name, std::string_view hash);
/// The file appears whole or not at all. A failure is only logged, as the game can go on without the cache.
void Write(std::string_view name, std::string_view hash, std::string_view bytes);
void DropOtherVersions(std::string_view name, std::string_view keptHash);

}  // namespace Engine::BundleCache
