#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    uint32_t id = 0;
    /// Byte offset of the first character that the glyph stands for.
    uint32_t textOffset = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// The coverage of one glyph, top row first, with `Typeface::kOversampling` columns to a pixel.
struct GlyphBitmap {
    int columns = 0;
    int rows = 0;
    /// Columns from the pen to the left edge, and rows from the baseline up to the top edge.
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// An opened TrueType or OpenType font: shapes text and rasterises glyphs.
class Typeface {
public:
    /// Keeps glyphs evenly spaced when they start between two pixels.
    static constexpr int kOversampling = 2;

    /// Copies the file. Throws when it is not a scalable font.
    explicit Typeface(std::span<const std::byte> file);
    ~Typeface();

    /// Never reused within a process, so caches can be keyed by it.
    uint32_t Id() const { return _id; }

    /// Heights above and depth below the baseline, in ems; all are positive.
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    float CapitalHeight() const { return _capitalHeight; }

    /// Shapes the bytes [begin, end) of a UTF-8 text, left to right.
    std::vector<ShapedGlyph> Shape(std::string_view text, size_t begin, size_t end) const;

    /// Whether the font draws the character, rather than the box that stands for one it lacks.
    bool Draws(char32_t character) const;

    /// `grow` thickens the glyph by that many pixels on every side.
    GlyphBitmap Rasterize(uint32_t glyph, int pixelSize, float grow) const;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    uint32_t _id = 0;
    float _ascent = 0;
    float _descent = 0;
    float _capitalHeight = 0;
};

}  // namespace Engine
