#pragma once

#include "engine/ui/Theme.h"
#include "engine/ui/paint/RoundedShape.h"

namespace Engine {

/// A bar with fully round ends.
inline void PaintPill(Painter& painter, const Rect& rect, Color color) {
    const float radius = rect.width + rect.height;
    RoundedShape(painter, rect, {radius, radius, radius, radius}).Paint(Gradient::Flat(color));
}

/// The round handle of a slider or a toggle.
inline void PaintKnob(Painter& painter, Vector2 center, float radius, Color rim) {
    const Rect rect{center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    const CornerRadii radii{radius, radius, radius, radius};
    RoundedShape(painter, {rect.x, rect.y - radius / 8, rect.width, rect.height}, radii)
        .PaintShadow(Theme::kShadow, radius / 4);
    RoundedShape(painter, rect, radii).Paint({Color::White(), Theme::kPaper}, radius / 7, rim);
}

}  // namespace Engine
