#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

namespace Engine {
namespace {

/// A window of the usual size fills a few shelves of the first page, so that starts short; each page after it is twice
/// as tall until it is square, and a full square page is followed by a large one. Power-of-two sides keep the texture
/// coordinates of a glyph exact on a page of any height.
constexpr int kFirstPageWidth = 1024;
constexpr int kFirstPageHeight = 128;
constexpr int kLaterPageSize = 2048;
constexpr int kWhiteSize = 4;
/// Clear texels around each glyph, which its quad includes so that filtering fades its edge.
constexpr int kBorder = 1;
constexpr float kGrowSteps = 4;
constexpr Color32 kClear{255, 255, 255, 0};

}  // namespace

GlyphAtlas::GlyphAtlas() {
    StartPage(0);
}

GlyphAtlas::~GlyphAtlas() = default;

Vector2 GlyphAtlas::WhiteUv() {
    return Vector2(kWhiteSize / 2.0f / kLaterPageSize);
}

AtlasGlyph GlyphAtlas::Find(const Typeface& typeface, uint32_t glyph, int pixelSize, float grow) {
    const auto growSteps = static_cast<uint8_t>(std::clamp(TruncateToInt(std::round(grow * kGrowSteps)), 0, 255));
    const auto size = static_cast<uint8_t>(std::clamp(pixelSize, 1, kLargestPixelSize));
    const uint64_t key = uint64_t{typeface.Id()} << 32U | (glyph & 0xFFFFU) << 16U | uint32_t{size} << 8U | growSteps;
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;

    const AtlasGlyph stored = Store(typeface.Rasterize(glyph, size, static_cast<float>(growSteps) / kGrowSteps));
    return _glyphs[key] = stored;
}

void GlyphAtlas::StartPage(int glyphHeight) {
    if (!_page) {
        _pageWidth = kFirstPageWidth;
        _pageHeight = kFirstPageHeight;
    } else if (_pageHeight == _pageWidth) {
        _pageWidth = _pageHeight = kLaterPageSize;
    } else {
        _pageHeight = std::min(
            _pageWidth, std::max(_pageHeight * 2, static_cast<int>(std::bit_ceil(static_cast<unsigned>(glyphHeight)))));
    }
    _page = MakeOwned<Texture>(_pageWidth, _pageHeight, kClear);
    _glyphs.clear();
    for (int row = 0; row < kWhiteSize; ++row) std::ranges::fill(_page->EditRows(row, 1).first(kWhiteSize), Color32{});
    _shelfX = kWhiteSize + kBorder;
    _shelfY = 0;
    _shelfHeight = kWhiteSize + kBorder;
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const int width = bitmap.columns + 2 * kBorder;
    const int height = bitmap.rows + 2 * kBorder;
    if (bitmap.coverage.empty() || std::max(width, height) > kFirstPageWidth - kWhiteSize - kBorder) return {};

    if (_shelfX + width > _pageWidth) {
        _shelfX = 0;
        _shelfY += std::exchange(_shelfHeight, 0);
    }
    if (_shelfY + height > _pageHeight) StartPage(height);

    auto coverage = bitmap.coverage.begin();
    for (int row = bitmap.rows - 1; row >= 0; --row) {
        const auto texels = _page->EditRows(_shelfY + kBorder + row, 1).subspan(_shelfX + kBorder, bitmap.columns);
        for (Color32& texel : texels) texel.a = *coverage++;
    }

    const Vector2 size(width, height);
    const Vector2 corner(bitmap.left - kBorder, bitmap.top - bitmap.rows - kBorder);
    const Vector2 pageSize(_pageWidth, _pageHeight);
    const Vector2 uv = Vector2(_shelfX, _shelfY) / pageSize;
    _shelfX += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return {.box = {corner.x / Typeface::kOversampling, corner.y, size.x / Typeface::kOversampling, size.y},
            .uv = {uv.x, uv.y, size.x / pageSize.x, size.y / pageSize.y}};
}

}  // namespace Engine
