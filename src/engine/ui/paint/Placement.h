#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

/// Where an object lies in its canvas, and what it inherits from the objects above it.
struct Placement {
    /// The box around a local rectangle, in the canvas's space.
    Rect BoundsOf(const Rect& local) const;
    /// Narrows the clip to a local rectangle.
    void ClipTo(const Rect& local);

    Matrix4 toCanvas;
    Color tint = Color::White();
    /// 0 leaves colours as they are, 1 makes them grey.
    float greyness = 0;
    /// In the canvas's space.
    std::optional<Rect> clip;
    bool takesPointer = true;
};

}  // namespace Engine
