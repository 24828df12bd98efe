/*
 * Paints one pass of a laid-out text, glyph by glyph, as quads from the glyph atlas. `PaintText`
 * aligns each line and picks colours, while `PaintGlyph` chooses a bitmap size and scales the
 * bitmap back to local units. On pixel-aligned canvases, baselines and bitmap rows are fitted to
 * screen rows to keep letters sharp.
 */
#include "engine/ui/paint/TextPainting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Global.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/paint/Painter.h"

namespace Engine {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineDepth = 0.16f;
constexpr float kUnderlineThickness = 0.06f;

int PixelSizeFor(float pixels, bool isPixelAligned) {
    // Text in the world changes its size with every step of the camera; few sizes keep the atlas from churning.
    constexpr float kStepsPerDoubling = 4;
    // Rounds up to the next quarter of a doubling: 20 pixels becomes 2^4.5, about 22.6, and then
    // 23.
    if (!isPixelAligned && pixels > 1)
        pixels = std::exp2(std::ceil(std::log2(pixels) * kStepsPerDoubling) / kStepsPerDoubling);
    return std::clamp(TruncateToInt(std::round(pixels)), 1, GlyphAtlas::kLargestPixelSize);
}

void PaintGlyph(Painter& painter, const PlacedGlyph& glyph, Vector2 pen, Color color, float grow, float slant) {
    const int pixelSize = PixelSizeFor(glyph.size * painter.PixelsPerUnit(), painter.IsPixelAligned());
    Vector2 scale(glyph.size / static_cast<float>(pixelSize));
    // One bitmap row then covers exactly one screen row, while the width keeps the layout's scale.
    // At the largest size the bitmap may have to be stretched, so both axes keep the true scale.
    if (painter.IsPixelAligned() && pixelSize < GlyphAtlas::kLargestPixelSize) scale.y = 1 / painter.PixelsPerUnit();

    auto& atlas = Global<GlyphAtlas>();
    // `grow` is in local units; dividing by the scale turns it into bitmap pixels.
    const AtlasGlyph found = atlas.Find(*glyph.typeface, glyph.id, pixelSize, grow / scale.x);
    if (found.box.width <= 0) return;
    const Vector2 corner = pen + found.box.Min() * scale;
    const Vector2 size = found.box.Size() * scale;
    painter.UseTexture(atlas.Page());
    painter.Quad({corner.x, corner.y, size.x, size.y}, found.uv, color, slant, pen.y);
}

}  // namespace

void PaintText(Painter& painter, const TextLayout& layout, const Rect& area, Vector2 alignment, const TextPass& pass) {
    // Y points up and baselines are measured down from here. A layout 40 high, centred in an area
    // from 0 to 100, has its top at 70.
    const float top = area.y + (area.height - layout.Height()) * alignment.y + layout.Height() + pass.offset.y;
    for (const TextLine& line : layout.Lines()) {
        const Vector2 origin(area.x + (area.width - line.width) * alignment.x + pass.offset.x,
                             painter.SnapY(top - line.baseline));
        for (size_t index = line.begin; index < line.end; ++index) {
            const PlacedGlyph& glyph = layout.Glyphs()[index];
            const TextEmphasis& emphasis = layout.Text().spans[glyph.span].emphasis;
            const Color color = pass.obeysColorTags && emphasis.color
                                    ? emphasis.color->WithAlpha(emphasis.color->a * pass.color.a)
                                    : pass.color;
            const Vector2 pen = origin + Vector2(glyph.x, glyph.y);
            PaintGlyph(painter, glyph, pen, color, pass.grow, emphasis.italic ? kItalicSlant : 0);
            // Glyphs that start at or beyond the line's measured width get no underline.
            if (!emphasis.underline || glyph.x >= line.width) continue;
            const float thickness = std::max(glyph.size * kUnderlineThickness, 1 / painter.PixelsPerUnit());
            // Measured from the line's origin, not the pen, so a glyph's own vertical shift
            // doesn't move its underline.
            painter.FillRect({pen.x, painter.SnapY(origin.y - glyph.size * kUnderlineDepth), glyph.advance, thickness},
                             color);
        }
    }
}

}  // namespace Engine
