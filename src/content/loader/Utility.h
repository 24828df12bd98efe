#pragma once

#include <string>
#include <string_view>

namespace VEK::Pelora::Utility {

/// The content folder of a platform; empty for one that has none.
std::string GetPlatformForAssetBundles(std::string_view platform);
/// That of the running platform. Its manifest bundle has the same name.
std::string GetPlatformName();

}  // namespace VEK::Pelora::Utility
