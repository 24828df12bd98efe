/*
 * Places the glyphs of a rich text on lines. Construction does all the work: Shape turns each span
 * into glyphs with their advances, Break chooses the lines from these, and AddLine moves the
 * glyphs of each line to their final x and adds up the size. An empty text has neither glyphs nor
 * lines. The caret queries then search the placed glyphs.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Typeface.h"

namespace Engine {
namespace {

/// A text must fit again into the width that it was measured to have.
constexpr float kWidthTolerance = 0.01f;

// The cast matters where char is signed: bytes of multi-byte characters would be negative there
// and pass for control characters.
bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ';
}

}  // namespace

TextLayout::TextLayout(RichText text, TextFormat format, float maxWidth)
    : _text(std::move(text)), _format(std::move(format)) {
    if (!_text.plain.empty()) {
        Shape();
        Break(maxWidth + kWidthTolerance);
    }
}

void TextLayout::Shape() {
    // Fonts draw control characters as boxes.
    std::string printable = _text.plain;
    // Replaces byte for byte, so text offsets of the glyphs fit `_text.plain` too, where Break
    // still finds the newlines.
    std::ranges::replace_if(printable, IsControl, ' ');

    for (uint32_t index = 0; index < _text.spans.size(); ++index) {
        const TextSpan& span = _text.spans[index];
        const Typeface& typeface = span.emphasis.bold ? *_format.bold : *_format.regular;
        const float size = _format.size * span.emphasis.scale;
        for (const ShapedGlyph& glyph : typeface.Shape(printable, span.begin, span.end)) {
            _glyphs.push_back({.typeface = &typeface,
                               .id = glyph.id,
                               .textOffset = glyph.textOffset,
                               .span = index,
                               .size = size,
                               .x = glyph.offsetX * size,
                               .y = glyph.offsetY * size,
                               .advance = glyph.advance * size});
        }
    }
}

void TextLayout::Break(float maxWidth) {
    // The tolerance has already been added to this width, so kUnlimited has to be a value that
    // such an addition leaves unchanged.
    const bool wraps = maxWidth != kUnlimited;
    const std::vector<bool> mayBreak = wraps ? Global<LineBreaker>().Opportunities(_text.plain) : std::vector<bool>{};
    size_t lineBegin = 0;
    size_t wordBegin = 0;
    float width = 0;
    for (size_t index = 0; index < _glyphs.size();) {
        const PlacedGlyph& glyph = _glyphs[index];
        if (wraps && mayBreak[glyph.textOffset]) {
            wordBegin = index;
        }
        const bool endsParagraph = _text.plain[glyph.textOffset] == '\n';
        // The first glyph of a line never overflows, so each line takes at least one and the loop
        // moves on however narrow the width. Glyphs without advance stay with the one before, and
        // blanks may hang over the edge.
        const bool overflows =
            index > lineBegin && glyph.advance > 0 && !IsBlank(glyph) && width + glyph.advance > maxWidth;
        if (!endsParagraph && !overflows) {
            width += glyph.advance;
            ++index;
            continue;
        }
        if (endsParagraph) {
            // The newline's glyph belongs to the line that it ends.
            ++index;
        } else if (wordBegin > lineBegin) {
            // Goes back to the start of the word, whose glyphs are then measured again on the next
            // line.
            index = wordBegin;
        } else {
            _hasSplitWord = true;
        }
        AddLine(lineBegin, index);
        lineBegin = index;
        width = 0;
    }
    // A newline at the very end leaves nothing over, so "a\n" has one line.
    if (lineBegin < _glyphs.size()) {
        AddLine(lineBegin, _glyphs.size());
    }
}

void TextLayout::AddLine(size_t begin, size_t end) {
    TextLine line{.begin = begin, .end = end};
    float pen = 0;
    float size = 0;
    for (size_t index = begin; index < end; ++index) {
        PlacedGlyph& glyph = _glyphs[index];
        // Until now x held only the offset from shaping, so a glyph must pass through here exactly
        // once.
        glyph.x += pen;
        pen += glyph.advance;
        size = std::max(size, glyph.size);
        // Blanks move the pen but not the width, so trailing ones do not count.
        if (!IsBlank(glyph)) {
            line.width = pen;
        }
    }
    // Capitals sit in the middle of the line, so that a caption looks centred on its button whatever the typeface.
    const Typeface& typeface = *_format.regular;
    // The largest glyph sets the height. With a height of 30 and capitals of 14, the baseline lies
    // 22 from the line's start, with 8 free on either side of the capitals.
    const float height = (typeface.Ascent() + typeface.Descent()) * size * _format.lineSpacing;
    line.baseline = _height + (height + typeface.CapitalHeight() * size) / 2;
    _height += height;
    _width = std::max(_width, line.width);
    _lines.push_back(line);
}

bool TextLayout::IsBlank(const PlacedGlyph& glyph) const {
    const char byte = _text.plain[glyph.textOffset];
    return byte == ' ' || IsControl(byte);
}

// An offset inside a cluster gives the next glyph, and one past the last glyph gives the end of
// the text. x starts again at 0 on each line.
float TextLayout::CaretX(size_t textOffset) const {
    const auto next = std::ranges::find_if(
        _glyphs, [textOffset](const PlacedGlyph& glyph) { return glyph.textOffset >= textOffset; });
    if (next != _glyphs.end()) {
        return next->x;
    }
    return _glyphs.empty() ? 0 : _glyphs.back().x + _glyphs.back().advance;
}

size_t TextLayout::OffsetNearest(float x) const {
    // The middle of a glyph decides: for one at 10 with advance 6, an x of 12 gives its own offset
    // and 13 the next one's.
    const auto next =
        std::ranges::find_if(_glyphs, [x](const PlacedGlyph& glyph) { return x < glyph.x + glyph.advance / 2; });
    return next == _glyphs.end() ? _text.plain.size() : next->textOffset;
}

}  // namespace Engine
