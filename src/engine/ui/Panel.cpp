/*
 * Draws a box as rounded shapes stacked from back to front: a blurred shadow, a lip in the edge
 * colour, then the face with its outline. With a sprite, both paint methods hand over to Image.
 * Without one, a horizontal or vertical fill shrinks the rectangle, while other fill methods still
 * go through Image::Paint.
 */
#include "engine/ui/Panel.h"

#include "engine/ui/paint/RoundedShape.h"

namespace Engine {
namespace {

constexpr float kEdgeDarkness = 0.28f;
/// How far a shadow falls, relative to its blur.
constexpr float kShadowDrop = 0.45f;

// The radii run top right, top left, bottom left, bottom right, so Left sets the second and third.
CornerRadii RadiiOf(RoundedSide side, float radius) {
    switch (side) {
        case RoundedSide::Top: return {radius, radius, 0, 0};
        case RoundedSide::Bottom: return {0, 0, radius, radius};
        case RoundedSide::Left: return {0, radius, radius, 0};
        case RoundedSide::Right: return {radius, 0, 0, radius};
        default: return {radius, radius, radius, radius};
    }
}

// The y axis points up, so lowering subtracts.
Rect Lowered(Rect rect, float distance) {
    rect.y -= distance;
    return rect;
}

}  // namespace

void Panel::Describe(Type<Panel>& type) {
    type.Base<Image>()
        .Field("radius", &Panel::_radius)
        .Field("rounded", &Panel::_rounded)
        .Field("outline", &Panel::_outline)
        .Field("outlineColor", &Panel::_outlineColor)
        .Field("hollow", &Panel::_isHollow)
        .Field("shade", &Panel::_shade)
        .Field("lip", &Panel::_lip)
        .Field("shadow", &Panel::_shadow)
        .Field("shadowColor", &Panel::_shadowColor)
        .Shorthand("color");
}

void Panel::Paint(Painter& painter) const {
    const bool isBar = GetFillMethod() == FillMethod::Horizontal || GetFillMethod() == FillMethod::Vertical;
    if (GetSprite() || !isBar) return Image::Paint(painter);
    // A bar shrinks instead of being cut, which keeps its end round.
    Rect rect = GetRect()->LocalRect();
    (GetFillMethod() == FillMethod::Horizontal ? rect.width : rect.height) *= FillAmount();
    if (Alpha() > 0) PaintWhole(painter, rect);
}

void Panel::PaintWhole(Painter& painter, const Rect& rect) const {
    if (GetSprite()) return Image::PaintWhole(painter, rect);

    const Color color = GetColor();
    // White with the panel's alpha changes no hue when multiplied in, only the alpha: a shadow of
    // alpha 0.4 on a panel of 0.5 is painted at 0.2.
    const Color fade = Color::White().WithAlpha(color.a);
    const Color edge = _outlineColor ? *_outlineColor * fade
                       : _isHollow   ? color
                                     : Theme::Darkened(color, kEdgeDarkness);
    const CornerRadii radii = RadiiOf(_rounded, _radius);
    if (_shadow > 0) {
        // The shadow falls from the lip's position, not the face's: a lip of 4 and a shadow of 20
        // lower it by 4 + 20 * 0.45 = 13.
        RoundedShape(painter, Lowered(rect, _lip + _shadow * kShadowDrop), radii)
            .PaintShadow(_shadowColor * fade, _shadow);
    }
    // The same shape moved down; an opaque face painted over it leaves only a strip at the bottom.
    if (_lip > 0) RoundedShape(painter, Lowered(rect, _lip), radii).Paint(Gradient::Flat(edge));
    const Gradient fill = _isHollow ? Gradient::Flat(Color::Clear()) : Gradient{color, Theme::Darkened(color, _shade)};
    RoundedShape(painter, rect, radii).Paint(fill, _outline, edge);
}

}  // namespace Engine
