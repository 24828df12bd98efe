#pragma once

#include "pack/AssetKinds.h"

namespace Pack {

/// Adds every file below the folder, but for hidden ones. Throws when a path is taken already.
void ReadFolder(const std::string& folder, Files& files);
/// Reads the folders as one. Throws when two of them hold one path, naming both files.
Files ReadFolders(const std::vector<std::string>& folders);

/// Writes what has changed and removes bundles that are gone. Refuses a folder that holds something else.
void WriteFolder(const std::string& folder, const Files& files);

}  // namespace Pack
