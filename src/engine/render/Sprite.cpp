/*
 * Extends a texture with a border, a scale and a pivot, which are checked after reading from
 * content.
 */
#include "engine/render/Sprite.h"

namespace Engine {

void Sprite::Describe(Type<Sprite>& type) {
    type.Base<Texture>()
        .Field("border", &Sprite::_border)
        .Field("pixelsPerUnit", &Sprite::_pixelsPerUnit)
        .Field("pivot", &Sprite::_pivot)
        .AfterRead(&Sprite::Validate);
}

Sprite::Sprite(const Texture& picture) : Texture(picture.Width(), picture.Height()) {
    // The base was just made with the picture's width and height, so the pixels fit.
    std::ranges::copy(picture.Pixels(), EditPixels().begin());
}

void Sprite::Validate() const {
    // Negated so that NaN fails too.
    if (!(_pixelsPerUnit > 0)) throw ContentError("pixelsPerUnit must be above 0");
    // Opposite borders may meet but not overlap: 16 and 16 fit a width of 32, 20 and 16 do not.
    if (_border.x + _border.z > Size().x || _border.y + _border.w > Size().y)
        throw ContentError("the border is larger than the picture");
}

}  // namespace Engine
