/*
 * Reads a material's properties into one flat value and derives from them whether it blends and
 * casts shadows.
 */
#include "engine/render/Surface.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {

Surface Surface::Of(const Material& material) {
    using namespace ShaderProperty;
    const Color color = material.BaseColor();
    const Color emission = material.GetColor(kEmissionColor);
    // One reason is enough to blend: an alpha of 0.5 does it even if the material is not marked
    // transparent. The texture is a bare pointer, so the surface must not outlive it.
    Surface surface{
        .shader = material.Shader(),
        .isBlended = material.IsTransparent() || color.a < 1 || material.Shader() == Shader::Additive,
        .isDoubleSided = material.IsDoubleSided(),
        .isHighlighted = material.GetFloat(kHighlight) != 0,
        .shines = material.GetFloat(kShine) != 0,
        .cutoff = material.GetFloat(kCutoff),
        .skyBlend = material.GetFloat(kSkyBlend),
        .color = {color.r, color.g, color.b, glm::clamp(color.a, 0.0f, 1.0f)},
        .emission = {emission.r, emission.g, emission.b},
        .texture = material.GetTexture(kBaseMap).Get(),
        .textureTransform = {material.GetTextureScale(kBaseMap), material.GetTextureOffset(kBaseMap)},
    };
    // Set after the rest because it builds on isBlended and the cutoff.
    surface.castsShadows =
        material.CastsShadows() && !surface.isBlended && surface.cutoff <= 0 && surface.shader != Shader::Water;
    return surface;
}

}  // namespace Engine
