/*
 * Maps local rectangles to upright boxes in canvas space and intersects them with the inherited
 * clip; a turned rectangle clips by its enclosing box.
 */
#include "engine/ui/paint/Placement.h"

#include <glm/common.hpp>

namespace Engine {

Rect Placement::BoundsOf(const Rect& local) const {
    const Bounds box = Bounds::FromMinMax({local.Min(), 0}, {local.Max(), 0}).Transformed(toCanvas);
    return {box.Min().x, box.Min().y, box.Size().x, box.Size().y};
}

void Placement::ClipTo(const Rect& local) {
    const Rect bounds = BoundsOf(local);
    const Rect outer = clip.value_or(bounds);
    const Vector2 min = glm::max(bounds.Min(), outer.Min());
    // Clip 0 to 10 with 12 to 15 gives size 0, not -2.
    const Vector2 size = glm::max(glm::min(bounds.Max(), outer.Max()) - min, 0.0f);
    clip = Rect{min.x, min.y, size.x, size.y};
}

}  // namespace Engine
