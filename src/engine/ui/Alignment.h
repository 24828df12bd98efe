#pragma once

#include "engine/core/Codec.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// From (0, 0) at the bottom left to (1, 1).
inline Vector2 Fraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) / 2.0f;
}

/// Space inside the edges of a rectangle: one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }
};

template <>
struct Codec<Insets> : AssignedCodec<Insets> {
    static void Read(Insets& insets, const Data& data, ContentReader& reader);
};

}  // namespace Engine
