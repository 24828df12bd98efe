/*
 * Gives the folders fixed at compile time, and makes the screenshot folder beside the build folder
 * when a path in it is asked for.
 */
#include "support/Folders.h"

#include <filesystem>

namespace Testing {

std::string SourceFolder() {
    return PELORA_SOURCE_DIR;
}

std::string BuildFolder() {
    return PELORA_BUILD_DIR;
}

std::string ScreenshotPath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(BuildFolder()).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

}  // namespace Testing
