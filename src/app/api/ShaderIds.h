#pragma once

#include "app/api/Pelora.h"
#include "engine/render/Shader.h"

namespace VEK::Pelora {

/// The material properties that the game sets.
namespace ShaderIds {

inline constexpr int BaseColor = ShaderProperty::kBaseColor;
inline constexpr int MainTex = ShaderProperty::kBaseMap;
inline constexpr int SkyBlend = ShaderProperty::kSkyBlend;
inline constexpr int Highlight = ShaderProperty::kHighlight;
inline constexpr int Shine = ShaderProperty::kShine;

}  // namespace ShaderIds

}  // namespace VEK::Pelora
