/*
 * Finds a shader by its exact name in the enum's type information; an unknown name gives nothing.
 */
#include "engine/render/Shader.h"

#include <algorithm>

#include "engine/core/Enum.h"

namespace Engine {

std::optional<Shader> FindShader(std::string_view name) {
    const EnumInfo& shaders = EnumInfoOf<Shader>();
    const auto found = std::ranges::find(shaders.names, name);
    if (found == shaders.names.end()) return std::nullopt;
    // Names and values run parallel, so the index of one serves the other.
    return static_cast<Shader>(shaders.values[found - shaders.names.begin()]);
}

}  // namespace Engine
