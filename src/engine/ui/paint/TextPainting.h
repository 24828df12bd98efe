#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Painter;
class TextLayout;

/// One layer of a text: its shadow, its outline or the letters themselves.
struct TextPass {
    Color color;
    /// Whether colour tags replace the colour. They never raise its alpha.
    bool obeysColorTags = false;
    /// Thickens the letters, in local units.
    float grow = 0;
    Vector2 offset;
};

/// Paints the text into `area`. `alignment` runs from (0, 0) at the bottom left to (1, 1).
void PaintText(Painter& painter, const TextLayout& layout, const Rect& area, Vector2 alignment, const TextPass& pass);

}  // namespace Engine
