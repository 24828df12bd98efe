#pragma once

#include "app/api/Pelora.h"
#include "engine/render/Shader.h"

namespace VEK::Pelora {

/// The material properties that the game sets.
namespace ShaderIds {

inline constexpr int BaseColor = PropertyId("_BaseColor");
inline constexpr int MainTex = PropertyId("_BaseMap");
inline constexpr int SkyBlend = PropertyId("_SkyBlend");
inline constexpr int Highlight = PropertyId("_Highlight");
inline constexpr int Shine = PropertyId("_Shine");

}  // namespace ShaderIds

}  // namespace VEK::Pelora
