#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Data.h"

namespace Pack {

/// Parses one file. An unquoted `^Name` becomes a link, and `!guid path` the GUID of that asset; each such path is
/// added to `guidPaths`, to be checked once all assets are known.
Engine::Data ParseYaml(const std::string& file, const std::string& text, std::vector<Engine::Data>& guidPaths);

/// Fails at the line of the first byte of `text` that is not UTF-8.
void RequireUtf8(const std::string& file, std::string_view text);

/// Whether the value was written `!remove`.
bool IsRemoval(const Engine::Data& data);

}  // namespace Pack
