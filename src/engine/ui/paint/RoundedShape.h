#pragma once

#include <array>

#include "engine/ui/paint/Painter.h"

namespace Engine {

/// Counter-clockwise from the top right.
using CornerRadii = std::array<float, 4>;

/// A colour that runs from the top of a shape to its bottom.
struct Gradient {
    static Gradient Flat(Color color) { return {color, color}; }

    Color top;
    Color bottom;
};

/// Paints a rectangle with round corners from plain triangles, with edges one screen pixel soft at any scale.
class RoundedShape {
public:
    /// Radii are limited to what fits.
    RoundedShape(Painter& painter, const Rect& rect, const CornerRadii& radii);

    /// The outline lies inside the rectangle.
    void Paint(const Gradient& fill, float outlineWidth = 0, Color outlineColor = {}) const;

    /// Fades from the full colour `blur` inside the edge to nothing `blur` outside it. The middle is left to whatever
    /// casts the shadow.
    void PaintShadow(Color color, float blur) const;

private:
    /// The shape's edge moved outwards by `grow`, in a colour.
    struct Contour {
        float grow = 0;
        Gradient color;
    };

    static constexpr int kMostSegments = 24;
    using Points = std::array<PaintVertex, 4 * size_t{kMostSegments + 1}>;

    std::span<const PaintVertex> Trace(const Contour& contour, Points& points) const;
    /// Fills the space between each contour and the next.
    void Bands(std::initializer_list<Contour> contours) const;
    void Fill(const Contour& contour) const;

    Painter& _painter;
    Rect _rect;
    CornerRadii _radii;
    float _halfExtent;
    Vector2 _uv;
    /// Of each corner.
    int _segments = 0;
};

}  // namespace Engine
