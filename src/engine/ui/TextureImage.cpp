/*
 * Draws its texture as one quad over the whole local rectangle in the graphic's colour, and
 * nothing while no texture is set.
 */
#include "engine/ui/TextureImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/paint/Painter.h"

namespace Engine {

void TextureImage::Paint(Painter& painter) const {
    if (!_texture) return;
    painter.UseTexture(_texture);
    painter.Quad(GetRect()->LocalRect(), {0, 0, 1, 1}, GetColor());
}

}  // namespace Engine
