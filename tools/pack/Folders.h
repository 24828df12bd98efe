#pragma once

#include "pack/AssetKinds.h"

namespace Pack {

/// Adds every file below the folder, but for hidden ones. Throws when a path is taken already.
void ReadFolder(const std::string& folder, Files& files);

/// Writes what has changed and removes bundles that are gone. Refuses a folder that holds something else.
void WriteFolder(const std::string& folder, const Files& files);

}  // namespace Pack
