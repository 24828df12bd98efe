#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>

namespace Engine::Gl {

/// What drawing a surface asks the driver to compile, apart from the surface's values.
struct DrawingVariant {
    auto operator<=>(const DrawingVariant&) const = default;

    uint32_t features = 0;
    bool isDoubleSided = false;
    bool isBlended = false;
};

/// The most that a list holds; a longer one is not written by this build.
inline constexpr size_t kMostDrawingVariants = 256;

/// The variants that an earlier run drew, from a file of the cache folder; none where there is no such file. A
/// damaged one is logged and is no worse than none.
std::set<DrawingVariant> ReadDrawingVariants(const std::string& path);
/// Writes no more than are read back, the first ones, so that the most useful should come first.
void WriteDrawingVariants(const std::string& path, std::span<const DrawingVariant> mostUsefulFirst);

}  // namespace Engine::Gl
