#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace Engine::Gl {

/// The uniform block that every shader shares, in the layout of `kCommonSource`.
struct PictureUniforms {
    Matrix4 worldToClip{1};
    Matrix4 worldToShadow{1};
    /// w: seconds.
    Vector4 eyeAndTime{0};
    Vector4 viewForward{0};
    Vector4 toSun{0};
    /// Linear, as is the ambient light.
    Vector4 sunLight{0};
    Vector4 ambientLight{0};
    Vector4 fogColor{0};
    Vector4 skyColor{0};
    /// Density and start.
    Vector4 fog{0};
    /// Strength, a texel in map units, and a texel in world units.
    Vector4 shadow{0};
};

/// Each source holds both stages, told apart by `VERTEX`.
extern const std::string_view kCommonSource;
extern const std::string_view kMeshSource;
extern const std::string_view kFlatSource;
extern const std::string_view kSkySource;

}  // namespace Engine::Gl
