/*
 * Builds a rounded rectangle from nested contours: `Trace` turns a contour into points, `Fill`
 * paints the inside of one and `Bands` the rings between several. Soft edges and shadows are rings
 * whose alpha falls to zero. The constructor selects the white texture and reads the painter's
 * scale, so create a shape after placing the graphic and paint it before another texture is
 * chosen.
 */
#include "engine/ui/paint/RoundedShape.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Gradient Faded(const Gradient& gradient, float factor) {
    return {gradient.top.WithAlpha(gradient.top.a * factor), gradient.bottom.WithAlpha(gradient.bottom.a * factor)};
}

bool IsInvisible(const Gradient& gradient) {
    return gradient.top.a <= 0 && gradient.bottom.a <= 0;
}

}  // namespace

RoundedShape::RoundedShape(Painter& painter, const Rect& rect, const CornerRadii& radii)
    : _painter(painter),
      _rect(rect),
      _radii(radii),
      _halfExtent(std::max(std::min(rect.width, rect.height) / 2, 0.0f)),
      _uv(painter.UseWhite()) {
    // A 10 by 4 rectangle limits each radius to 2, so oversized radii give fully round ends.
    for (float& radius : _radii) radius = std::clamp(radius, 0.0f, _halfExtent);
    // This many keep the chords within a fifth of a pixel of the arc.
    const float pixels = std::ranges::max(_radii) * painter.PixelsPerUnit();
    // A radius of 16 pixels gets 5 segments. At least 1 keeps the step in `Trace` finite, and the
    // upper limit is what `Points` can hold.
    _segments = std::clamp(TruncateToInt(std::ceil(1.25f * std::sqrt(pixels))), 1, kMostSegments);
}

void RoundedShape::Paint(const Gradient& fill, float outlineWidth, Color outlineColor) const {
    // This also keeps `Trace` from dividing by a height of zero.
    if (_halfExtent <= 0) return;
    if (outlineWidth <= 0 && std::ranges::max(_radii) <= 0 && _painter.IsPixelAligned()) {
        // A plain box keeps hard edges, so that it covers the screen or meets its neighbour without a seam.
        Fill({0, fill});
        return;
    }
    const float soft = 0.5f / _painter.PixelsPerUnit();
    if (outlineWidth <= 0) {
        Fill({-soft, fill});
        Bands({{-soft, fill}, {soft, Faded(fill, 0)}});
        return;
    }
    const Gradient outline = Gradient::Flat(outlineColor);
    // An invisible fill lends no colour to the inner edge: the outline fades out in its own
    // colour.
    const Gradient inside = IsInvisible(fill) ? Faded(outline, 0) : fill;
    // An outline is at least one pixel wide. Anything thinner would make the contours below cross.
    const float inner = -std::max(outlineWidth, 2 * soft);
    Fill({inner - soft, fill});
    Bands({{inner - soft, inside}, {inner + soft, outline}, {-soft, outline}, {soft, Faded(outline, 0)}});
}

void RoundedShape::PaintShadow(Color color, float blur) const {
    if (_halfExtent <= 0) return;
    const Gradient full = Gradient::Flat(color);
    Bands({{-blur, full}, {-blur / 2, Faded(full, 0.86f)}, {blur / 2, Faded(full, 0.14f)}, {blur, Faded(full, 0)}});
}

std::span<const PaintVertex> RoundedShape::Trace(const Contour& contour, Points& points) const {
    static constexpr std::array<Vector2, 4> kSides{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    // Shrinking stops at the middle of the shorter side, so the shape can't turn inside out.
    const float grow = std::max(contour.grow, -_halfExtent);
    const float step = kPi / 2 / static_cast<float>(_segments);
    const Vector2 turn(std::cos(step), std::sin(step));
    Vector2 direction(1, 0);
    size_t count = 0;
    for (size_t corner = 0; corner < kSides.size(); ++corner) {
        const float radius = std::max(_radii[corner] + grow, 0.0f);
        const Vector2 center = _rect.Center() + kSides[corner] * (_rect.Size() / 2.0f + grow - radius);
        for (int segment = 0; segment <= _segments; ++segment) {
            // The direction isn't turned at a corner's first point, because each corner starts
            // where the last one ended. Every contour therefore has 4 * (segments + 1) points, and
            // equal indices face the same way.
            if (segment > 0)
                direction = {direction.x * turn.x - direction.y * turn.y, direction.x * turn.y + direction.y * turn.x};
            const Vector2 point = center + direction * radius;
            points[count++] = {point, _uv,
                               Lerp(contour.color.bottom, contour.color.top, (point.y - _rect.y) / _rect.height)};
        }
    }
    return std::span(points).first(count);
}

void RoundedShape::Bands(std::initializer_list<Contour> contours) const {
    std::array<Points, 2> buffers;
    std::span<const PaintVertex> inner;
    size_t traced = 0;
    for (const Contour& contour : contours) {
        // Two buffers take turns, so the previous contour stays intact while the next is traced.
        // The first contour paints nothing, as `inner` is still empty.
        const auto outer = Trace(contour, buffers[traced++ % 2]);
        for (size_t index = 0; index < inner.size(); ++index) {
            const size_t next = (index + 1) % inner.size();
            _painter.ConvexPolygon(std::array{inner[index], outer[index], outer[next], inner[next]});
        }
        inner = outer;
    }
}

void RoundedShape::Fill(const Contour& contour) const {
    if (IsInvisible(contour.color)) return;
    Points points;
    _painter.ConvexPolygon(Trace(contour, points));
}

}  // namespace Engine
