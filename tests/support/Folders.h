#pragma once

#include <string>

namespace Testing {

/// The root of the checkout.
std::string SourceFolder();
/// Such as build/release.
std::string BuildFolder();
/// build/screenshots/<name>.png
std::string ScreenshotPath(const std::string& name);

}  // namespace Testing
