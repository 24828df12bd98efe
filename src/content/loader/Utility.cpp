/*
 * Turns the engine's platform name into a content folder name by exact, case-sensitive comparison.
 * Two names change, iPhone to iOS and macOS to OSX; an unlisted one gives an empty string.
 */
#include "content/loader/Utility.h"

#include "engine/core/Application.h"

namespace VEK::Pelora::Utility {

std::string GetPlatformForAssetBundles(std::string_view platform) {
    if (platform == "Android") return "Android";
    if (platform == "iPhone") return "iOS";
    if (platform == "WebGL") return "WebGL";
    if (platform == "Windows") return "Windows";
    if (platform == "macOS") return "OSX";
    return "";
}

std::string GetPlatformName() {
    return GetPlatformForAssetBundles(Engine::Application::kPlatform);
}

}  // namespace VEK::Pelora::Utility
