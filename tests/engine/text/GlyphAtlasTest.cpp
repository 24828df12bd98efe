/*
 * Fills the glyph atlas with far more glyphs than one page takes and compares every one, texel by
 * texel, with a fresh rasterisation. Each glyph is checked as soon as it is found, and again once
 * its page is finished, so a later glyph that overwrites an earlier one is noticed. The test keeps
 * the current page itself, which lets it examine that page after the atlas has moved on to
 * another.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/text/DefaultTypefaces.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct Request {
    const Typeface* typeface;
    uint32_t glyph;
    int pixelSize;
    float grow;
};

/// Whether the glyph that the atlas answered is on the page texel for texel as rasterised, with a clear border.
testing::AssertionResult IsOnPage(const Texture& page, const Request& request, const AtlasGlyph& found) {
    // The atlas is expected to round the growth to quarters, so the comparison must do the same:
    // 1.3 * 4 is 5.2, which rounds to 5 and gives 1.25.
    const float grow = std::round(request.grow * 4) / 4;
    const GlyphBitmap bitmap = request.typeface->Rasterize(request.glyph, request.pixelSize, grow);
    // A glyph with nothing to draw has no texels to compare, so only its box is checked.
    if (bitmap.coverage.empty()) {
        if (found.box.width <= 0) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "an empty glyph has a box";
    }
    const Vector2 size = page.Size();
    // Texture coordinates run from 0 to 1, and multiplying by the page's size turns them into
    // texels. They have to be whole numbers, or filtering would blur the glyph.
    const Vector2 corner = found.uv.Min() * size;
    const Vector2 extent = found.uv.Size() * size;
    if (corner != glm::round(corner) || extent != glm::round(extent)) {
        return testing::AssertionFailure()
               << "the glyph starts or ends between texels on a " << size.x << " x " << size.y << " page";
    }
    if (corner.x < 0 || corner.y < 0 || corner.x + extent.x > size.x || corner.y + extent.y > size.y) {
        return testing::AssertionFailure() << "the glyph leaves the " << size.x << " x " << size.y << " page";
    }
    // The quad has one clear texel on each side, hence the 2 more. The bitmap is oversampled in
    // width only, so the box is narrower than its texels by that factor while its height is the
    // same.
    if (extent != Vector2(bitmap.columns + 2, bitmap.rows + 2) ||
        found.box.Size() != Vector2(extent.x / Typeface::kOversampling, extent.y)) {
        return testing::AssertionFailure() << "the glyph's quad and its texels differ in size";
    }
    const int x0 = static_cast<int>(corner.x);
    const int y0 = static_cast<int>(corner.y);
    // Starting at -1 and ending one past the last row and column takes in the border, which must
    // be clear.
    for (int row = -1; row <= bitmap.rows; ++row) {
        for (int column = -1; column <= bitmap.columns; ++column) {
            const bool isInside = row >= 0 && row < bitmap.rows && column >= 0 && column < bitmap.columns;
            const int expected = isInside ? bitmap.coverage[static_cast<size_t>(row * bitmap.columns + column)] : 0;
            // The bitmap counts rows downwards and the page upwards: row 0 lies at y0 + rows, and
            // the border row below the glyph at y0.
            const int alpha = page.Pixel(x0 + 1 + column, y0 + bitmap.rows - row).a;
            if (alpha != expected) {
                return testing::AssertionFailure()
                       << "texel " << column << ", " << row << " of the glyph is " << alpha << ", not " << expected;
            }
        }
    }
    return testing::AssertionSuccess();
}

/// Whether a filtered read at the white spot meets only opaque white texels.
bool WhiteSpotIsWhite(const Texture& page) {
    // Texel centres lie at halves, so a filtered read blends the texels on both sides of the
    // position less 0.5. At position 2 that gives 1.5, so texels 1 and 2 are read.
    const Vector2 texel = GlyphAtlas::WhiteUv() * page.Size() - 0.5f;
    for (const int x : {static_cast<int>(std::floor(texel.x)), static_cast<int>(std::floor(texel.x)) + 1}) {
        for (const int y : {static_cast<int>(std::floor(texel.y)), static_cast<int>(std::floor(texel.y)) + 1}) {
            if (page.Pixel(std::max(x, 0), std::max(y, 0)) != Color32{}) return false;
        }
    }
    return true;
}

using GlyphAtlasTest = Testing::EngineTest;

TEST_F(GlyphAtlasTest, GlyphsOfManyFontsAndSizesStayExactOnEveryPageAsTheAtlasGrows) {
    const std::string file = *ReadFile(FONT_FILE);
    const Typeface imported(std::as_bytes(std::span(file)));
    const auto& defaults = Global<DefaultTypefaces>();
    std::vector<Request> requests;
    for (const int pixelSize : {9, 14, 23, 40, 77, 130, 200}) {
        for (const Typeface* typeface : {defaults.regular.get(), defaults.bold.get(), &imported}) {
            // Each of the 21 pairs of size and typeface asks for 89 plain and 20 grown glyphs,
            // 2289 requests in all. Glyphs 30 to 49 occur in both forms, which must not be
            // confused.
            for (uint32_t glyph = 1; glyph < 90; ++glyph) requests.push_back({typeface, glyph, pixelSize, 0});
            for (uint32_t glyph = 30; glyph < 50; ++glyph) requests.push_back({typeface, glyph, pixelSize, 1.3f});
        }
    }

    auto& atlas = Global<GlyphAtlas>();
    Owned<Texture> page = atlas.Page();
    // Collects the distinct page sizes seen, so the final check needs the size to have changed at
    // least once.
    std::set<std::pair<int, int>> shapes{{page->Width(), page->Height()}};
    std::vector<std::pair<Request, AtlasGlyph>> onPage;
    const auto checkPage = [&] {
        EXPECT_TRUE(WhiteSpotIsWhite(*page)) << page->Width() << " x " << page->Height();
        for (const auto& [request, found] : onPage) ASSERT_TRUE(IsOnPage(*page, request, found));
        onPage.clear();
    };
    for (const Request& request : requests) {
        const AtlasGlyph found = atlas.Find(*request.typeface, request.glyph, request.pixelSize, request.grow);
        // The lookup itself may have changed the page, and the new glyph then lies on the new one.
        // The earlier glyphs must therefore be checked against the old page before it is let go.
        if (atlas.Page() != page) {
            checkPage();  // a full page keeps what it had
            page = atlas.Page();
            shapes.emplace(page->Width(), page->Height());
        }
        ASSERT_TRUE(IsOnPage(*page, request, found)) << request.glyph << " at " << request.pixelSize;
        onPage.emplace_back(request, found);
        // Asking again must find the same place and not add the glyph a second time.
        EXPECT_EQ(atlas.Find(*request.typeface, request.glyph, request.pixelSize, request.grow).uv, found.uv);
    }
    checkPage();
    EXPECT_GE(shapes.size(), 2u) << "the glyphs should fill more than one page";
}

}  // namespace
}  // namespace Engine
