/*
 * Shows one page of labels in many sizes and styles, captures it as a reference, then requests
 * extra glyphs until the shared atlas has grown and later replaced its page. After each of these
 * steps the screen is captured again and compared with the reference, pixel by pixel. The
 * reference has to be taken before anything crowds the atlas.
 */
#include "UiTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/text/DefaultTypefaces.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr const char* kPage = R"(
- Panel: "#20303A"
- UiRect: [1800, 0]
  ColumnLayout: {padding: 30, spacing: 12}
  FitToContent: Height
  children:
    - Label: {text: Grüße vom Hof, size: 110, bold: true, color: "#FFFFFF", outline: 6, shadow: 6}
    - Label: {text: "Kürbis, Möhren & Äpfel – „frisch“ × 12…", size: 64, color: "#F5B83D"}
    - Label: {text: "<u>Underlined</u>, <i>slanted</i>, <b>bold</b>, <color=#5BB7D4>coloured</color> and <size=60%>small</size> words", size: 40, color: "#FFFFFF"}
    - Label: {text: "The quick brown fox jumps over the lazy dog. 0123456789 THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG. Sphinx of black quartz, judge my vow! Pack my box with five dozen liquor jugs. Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich.", size: 31, align: TopLeft, color: "#F4E6C8"}
    - Label: {text: "Small print stays sharp: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", size: 13, align: TopLeft, color: "#FFFFFF"}
    - Label: {text: "Huge", size: 190, bold: true, color: "#7CB95B"}
)";

/// Fills the atlas with glyphs that the screen does not show, until its page is the largest kind.
void CrowdTheAtlas() {
    auto& atlas = Global<GlyphAtlas>();
    const Typeface& typeface = *Global<DefaultTypefaces>().regular;
    // Each pass asks for 99 glyphs at a pixel size of its own, so no request repeats an earlier
    // one. Only a page height of 2048 ends the loop.
    for (int pixelSize = 150; atlas.Page()->Height() < 2048; ++pixelSize) {
        for (uint32_t glyph = 1; glyph < 100; ++glyph) atlas.Find(typeface, glyph, pixelSize, 0.5f);
    }
}

/// Of any channel of any pixel. Texture coordinates on pages of another width may round a level apart.
int LargestDifference(const Texture& picture, const Texture& other) {
    // Both pictures must have the same size, since the pixel count of the first one bounds the
    // index into both.
    int largest = 0;
    for (size_t i = 0; i < picture.Pixels().size(); ++i) {
        const Color32 a = picture.Pixels()[i];
        const Color32 b = other.Pixels()[i];
        for (const auto& [x, y] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}, {a.a, b.a}}) {
            // The subtraction yields an int, so a channel of 3 against one of 5 gives -2 and
            // counts as 2 instead of wrapping round.
            largest = std::max(largest, std::abs(x - y));
        }
    }
    return largest;
}

TEST_F(UiTest, TextLooksTheSameOnAFreshAtlasAndOnEveryLaterPage) {
    Show(kPage);
    const Owned<Texture> fresh = Global<Graphics>().CaptureScreen();
    Photograph("text-look");

    CrowdTheAtlas();
    EXPECT_LE(LargestDifference(*Global<Graphics>().CaptureScreen(), *fresh), 1);
    // Remembers the page in use, so that the loop below can tell when the atlas has moved on to
    // another one.
    const Owned<Texture> crowded = Global<GlyphAtlas>().Page();
    // The glyph number keeps climbing, so each request is a new one, at a size that no label on
    // the page names.
    for (uint32_t glyph = 1; Global<GlyphAtlas>().Page() == crowded; ++glyph) {
        Global<GlyphAtlas>().Find(*Global<DefaultTypefaces>().bold, glyph, 200, 0);
    }
    EXPECT_LE(LargestDifference(*Global<Graphics>().CaptureScreen(), *fresh), 1);
}

}  // namespace
}  // namespace Engine
