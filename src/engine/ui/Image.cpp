/*
 * Paints a sprite, whole or filled in part. A partial fill does not reshape the picture: Paint
 * sets one or two half planes as the painter's cut and then has the picture painted at its full
 * rectangle. Since that goes through the virtual PaintWhole, a subclass that overrides it is
 * filled in the same way. PaintWhole itself fits a plain sprite into the rectangle or hands one
 * with a border to PaintSliced.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/paint/Painter.h"

namespace Engine {
namespace {

/// A sprite of this density shows one pixel to a unit.
constexpr float kReferencePixelsPerUnit = 100;

/// What lies up to half a turn clockwise of a direction, which is given in degrees clockwise from up.
HalfPlane ClockwiseOf(Vector2 center, float degrees) {
    // The normal points into the side that is kept. 0 degrees gives (1, 0), which keeps what is
    // right of the centre, and 90 gives (0, -1), which keeps what is below it.
    const Vector2 normal(std::cos(degrees * kDegreesToRadians), -std::sin(degrees * kDegreesToRadians));
    return {normal, glm::dot(normal, center)};
}

Rect Centered(Vector2 center, Vector2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("fit", &Image::_fit)
        .Field("fillMethod", &Image::_fillMethod)
        .Field("fillAmount", &Image::_fillAmount)
        .Shorthand("sprite")
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

void Image::Paint(Painter& painter) const {
    const Rect rect = GetRect()->LocalRect();
    if (Alpha() <= 0 || _fillAmount <= 0 || rect.width <= 0 || rect.height <= 0) return;
    if (_fillAmount >= 1) return PaintWhole(painter, rect);
    switch (_fillMethod) {
        case FillMethod::Radial90: return PaintSweep(painter, rect, rect.Min(), 0, 90 * _fillAmount);
        case FillMethod::Radial180: return PaintSweep(painter, rect, {rect.Center().x, rect.y}, -90, 180 * _fillAmount);
        case FillMethod::Radial360: return PaintSweep(painter, rect, rect.Center(), 0, 360 * _fillAmount);
        default: break;
    }
    const Vector2 direction = _fillMethod == FillMethod::Horizontal ? Vector2(1, 0) : Vector2(0, 1);
    // The direction is negated because the kept side is the one before the fill line. For a
    // rectangle 200 wide that starts at x = 10, a fill of 0.25 keeps what has x up to 60.
    painter.SetCut(std::array{HalfPlane{-direction, -glm::dot(direction, rect.Min() + rect.Size() * _fillAmount)}});
    PaintWhole(painter, rect);
}

void Image::PaintSweep(Painter& painter, const Rect& rect, Vector2 center, float startDegrees, float degrees) const {
    // Two half planes can cut out half a turn at most.
    const float first = std::min(degrees, 180.0f);
    // The second half plane is turned by 180 degrees to keep what lies before the end of the
    // sweep. From 0 to 90 degrees the two keep the right and the upper half, which share the top
    // right quarter.
    painter.SetCut(std::array{ClockwiseOf(center, startDegrees), ClockwiseOf(center, startDegrees + first + 180)});
    PaintWhole(painter, rect);
    // A sweep of 270 degrees is painted as 0 to 180 and then 180 to 270. The pieces only meet at
    // an edge, so a translucent picture is not laid over itself.
    if (degrees > first) PaintSweep(painter, rect, center, startDegrees + first, degrees - first);
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const {
    // The size is a divisor further down, so an empty sprite has to stop here.
    if (!_sprite || _sprite->Size().x <= 0 || _sprite->Size().y <= 0) return;
    painter.UseTexture(Owned<Texture>(_sprite));
    if (_sprite->Border() != Vector4(0)) return PaintSliced(painter, rect);

    const Vector2 stretch = rect.Size() / _sprite->Size();
    Rect shown = rect;
    Rect uv{0, 0, 1, 1};
    // A sprite of 100 by 50 in a rectangle of 200 by 200 has a stretch of (2, 4). Contain takes
    // the smaller and shows it 200 by 100, in the middle.
    if (_fit == ImageFit::Contain) shown = Centered(rect.Center(), _sprite->Size() * std::min(stretch.x, stretch.y));
    // Cover fills the rectangle and cuts the texture instead: the same stretch gives (0.5, 1), so
    // the middle half of the sprite's width is shown.
    if (_fit == ImageFit::Cover) uv = Centered(uv.Center(), stretch / std::max(stretch.x, stretch.y));
    painter.Quad(shown, uv, GetColor());
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const {
    const Vector4 border = _sprite->Border();
    // The border holds left, bottom, right and top, in that order.
    const Vector2 low(border.x, border.y);
    const Vector2 high(border.z, border.w);
    // The scale at which opposite borders would just meet. It limits the scale below, so in a
    // small rectangle the corners shrink and never overlap: borders of 20 and 20 in a width of 30
    // are drawn at 0.75 at most. The lower bound of 1 avoids a division by zero where an axis has
    // no border.
    const Vector2 room = rect.Size() / glm::max(low + high, 1.0f);
    const float scale = std::min({kReferencePixelsPerUnit / _sprite->PixelsPerUnit(), room.x, room.y});
    const std::array<Vector2, 4> at{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const std::array<Vector2, 4> uv{Vector2(0), low / _sprite->Size(), 1.0f - high / _sprite->Size(), Vector2(1)};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& lines) {
                return Rect{lines[column].x, lines[row].y, lines[column + 1].x - lines[column].x,
                            lines[row + 1].y - lines[row].y};
            };
            painter.Quad(cell(at), cell(uv), GetColor());
        }
    }
}

}  // namespace Engine
