#pragma once

#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace Engine {

class Material;
class Texture;

/// What the shaders read of a material, for the length of one picture. Materials that give equal surfaces are drawn
/// together, however many instances of them there are.
struct Surface {
    static Surface Of(const Material& material);

    bool IsLit() const { return shader != Shader::Unlit && shader != Shader::Additive; }
    bool operator==(const Surface&) const = default;

    Shader shader = Shader::Lit;
    bool isBlended = false;
    bool isDoubleSided = false;
    bool castsShadows = true;
    bool isHighlighted = false;
    bool shines = false;
    float cutoff = 0;
    float skyBlend = 1;
    Vector4 color{1};
    Vector3 emission{0};
    Texture* texture = nullptr;
    /// Scale in xy, offset in zw.
    Vector4 textureTransform{1, 1, 0, 0};
};

}  // namespace Engine
