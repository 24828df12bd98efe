#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Texture;
class Typeface;
struct GlyphBitmap;

struct AtlasGlyph {
    /// In pixels from the pen; empty for a glyph that draws nothing.
    Rect box;
    Rect uv;
};

/// Glyphs rasterised at the size at which they are shown; reached as `Global<GlyphAtlas>()`. A full page is replaced
/// by a fresh one, never overwritten, so what was painted from it earlier in the frame stays right.
class GlyphAtlas {
public:
    static constexpr int kLargestPixelSize = 200;

    GlyphAtlas();
    ~GlyphAtlas();

    /// The glyph lies on the page that is current after the call. `grow` thickens it by that many pixels.
    AtlasGlyph Find(const Typeface& typeface, uint32_t glyph, int pixelSize, float grow);

    const Owned<Texture>& Page() const { return _page; }
    /// An opaque white spot on every page, which lets plain shapes share a batch with text.
    static Vector2 WhiteUv();

private:
    /// Replaces the page with a larger one, which has room for a glyph of that height.
    void StartPage(int glyphHeight);
    AtlasGlyph Store(const GlyphBitmap& bitmap);

    Owned<Texture> _page;
    int _pageWidth = 0;
    int _pageHeight = 0;
    std::unordered_map<uint64_t, AtlasGlyph> _glyphs;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace Engine
