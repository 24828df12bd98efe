#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/text/RichText.h"

namespace Engine {

class Typeface;

/// What a text is set in.
struct TextFormat {
    std::shared_ptr<const Typeface> regular;
    std::shared_ptr<const Typeface> bold;
    float size = 0;
    /// A factor on the typeface's own line height.
    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    const Typeface* typeface = nullptr;
    uint32_t id = 0;
    /// Byte offset in the plain text, and index of its span.
    uint32_t textOffset = 0;
    uint32_t span = 0;
    float size = 0;
    /// The pen, from the start of the line and up from its baseline.
    float x = 0;
    float y = 0;
    float advance = 0;
};

struct TextLine {
    /// The glyphs [begin, end).
    size_t begin = 0;
    size_t end = 0;
    /// Without trailing spaces.
    float width = 0;
    /// Down from the top of the text.
    float baseline = 0;
};

/// A text shaped and broken into lines. Alignment is left to whoever draws it.
class TextLayout {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    /// A word wider than `maxWidth` is split.
    TextLayout(RichText text, TextFormat format, float maxWidth);

    const RichText& Text() const { return _text; }
    const TextFormat& Format() const { return _format; }
    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    const std::vector<TextLine>& Lines() const { return _lines; }

    /// Both are 0 for an empty text.
    float Width() const { return _width; }
    float Height() const { return _height; }

    bool HasSplitWord() const { return _hasSplitWord; }

    /// For a text of one line: where a caret before that byte stands, and the byte whose caret is nearest to `x`.
    float CaretX(size_t textOffset) const;
    size_t OffsetNearest(float x) const;

private:
    void Shape();
    void Break(float maxWidth);
    void AddLine(size_t begin, size_t end);
    bool IsBlank(const PlacedGlyph& glyph) const;

    RichText _text;
    TextFormat _format;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<TextLine> _lines;
    float _width = 0;
    float _height = 0;
    bool _hasSplitWord = false;
};

}  // namespace Engine
