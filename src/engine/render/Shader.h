#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// The ways in which a surface can be drawn.
enum class Shader {
    Lit,
    /// Lit, and swaying in the wind: the more, the higher a vertex is above its object.
    Foliage,
    /// Vertex alpha is depth: foam at 0, deep water at 1.
    Water,
    Unlit,
    /// Unlit, and added to what is behind it.
    Additive,
};

std::optional<Shader> FindShader(std::string_view name);

/// The id of a material property.
constexpr int PropertyId(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char character : name) {
        hash = (hash ^ static_cast<uint8_t>(character)) * 16777619u;
    }
    return static_cast<int>(hash);
}

/// The properties that the shaders read.
namespace ShaderProperty {
inline constexpr int kBaseColor = PropertyId("_BaseColor");
inline constexpr int kBaseMap = PropertyId("_BaseMap");
inline constexpr int kEmissionColor = PropertyId("_EmissionColor");
/// Pixels with less alpha are left out.
inline constexpr int kCutoff = PropertyId("_Cutoff");
/// How much sky the water mirrors, from 0 to 1.
inline constexpr int kSkyBlend = PropertyId("_SkyBlend");
/// Not 0: brightened, with a warm rim.
inline constexpr int kHighlight = PropertyId("_Highlight");
/// Not 0: a band of light keeps sweeping over the surface.
inline constexpr int kShine = PropertyId("_Shine");
}  // namespace ShaderProperty

}  // namespace Engine
