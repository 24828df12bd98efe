#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace Engine::Gl {

/// What drawing a surface asks the driver to compile, apart from the surface's values.
struct DrawingVariant {
    auto operator<=>(const DrawingVariant&) const = default;

    uint32_t features = 0;
    bool isDoubleSided = false;
    bool isBlended = false;
};

/// The variants that an earlier run drew, from a file of the cache folder; none where there is no such file. A
/// damaged one is logged and is no worse than none.
std::set<DrawingVariant> ReadDrawingVariants(const std::string& path);
void WriteDrawingVariants(const std::string& path, const std::set<DrawingVariant>& variants);

}  // namespace Engine::Gl
