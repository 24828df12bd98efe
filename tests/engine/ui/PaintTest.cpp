/*
 * Renders canvases and checks what reaches the screen: single pixels of filled, rounded and
 * clipped shapes, the number of draw calls for a full dialog, and the likeness of two captures
 * taken before and after the glyph atlas gets a new page. Pixels are counted from the bottom left.
 */
#include "UiTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/text/DefaultTypefaces.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

TEST_F(UiTest, ShapesAreRoundedClippedFilledAndFaded) {
    Show(R"(
- Panel: "#000000"
- {UiRect: {anchor: BottomLeft, size: 200}, Panel: {color: "#FF0000", radius: 60, outline: 10, outlineColor: "#00FF00"}}
- {UiRect: [200, 200], Panel: {color: "#FFFFFF", fillMethod: Radial360, fillAmount: 0.625}}
- {UiRect: {anchor: TopLeft, size: 100}, ClipRect: , CanvasGroup: 0.5, children: [{UiRect: [900, 900], Panel: "#0000FF"}]}
)");
    const Owned<Texture> picture = Global<Graphics>().CaptureScreen();
    constexpr Color32 kBlack{0, 0, 0};
    // Color32{} is the white of the third panel. Its fill of 0.625 runs 225 degrees clockwise from
    // the top, so (950, 460), at about 187, is filled, and (880, 530), at about 263, is not. (5,
    // 5) lies outside the rounded corner, and (105, 1030) just beyond the clip of 100.
    const std::tuple<int, int, Color32> expected[] = {
        {5, 5, kBlack},        {100, 5, {0, 255, 0}}, {100, 100, {255, 0, 0}}, {1000, 580, Color32{}},
        {950, 460, Color32{}}, {880, 530, kBlack},    {920, 580, kBlack},      {105, 1030, kBlack},
    };
    for (const auto& [x, y, color] : expected) EXPECT_EQ(picture->Pixel(x, y), color) << x << ", " << y;
    // Blue at half opacity over black is about 128.
    EXPECT_NEAR(picture->Pixel(50, 1030).b, 128, 2);
}

TEST_F(UiTest, AWholeDialogIsOneBatch) {
    Global<Screen>().SetSize(1280, 720);
    Show(R"(
- Panel: "#7CB95B"
- UiRect: [1000, 0]
  Panel: {radius: 44, outline: 6, outlineColor: "#A9744A", shadow: 30}
  ColumnLayout: {padding: 50, spacing: 28}
  FitToContent: Height
  children:
    - Label: {text: Grüße vom Hof, size: 64, bold: true, color: "#FFFFFF", outline: 5, shadow: 5}
    - Label: "Rich text <b>wraps</b> at <i>words</i>, takes <color=green>colours</color>, <u>lines</u> and <size=130%>sizes</size> – „and quotes“ × 12…"
    - {UiRect: [0, 56], Slider: {value: 0.6}}
    - {UiRect: [0, 30], Panel: {color: "#F5B83D", radius: 15, shade: 0.15, fillAmount: 0.7}}
    - RowLayout: 30
      children:
        - {UiRect: [110, 60], Toggle: {on: true}}
        - {UiRect: [400, 80], Panel: {color: "#FFFFFF", radius: 20, outline: 3}, TextInput: {text: Rosalie, focusOnEnable: true}}
        - {UiRect: [100, 100], Panel: {color: "#5BB7D4", radius: 50, hollow: true, outline: 16, fillMethod: Radial360, fillAmount: 0.7}}
    - UiRect: [0, 130]
      ScrollView: {padding: [24, 0]}
      Panel: {color: "#F4E6C8", radius: 16}
      children: [{Label: {text: "Small print stays sharp.\nSecond line\nThird line\nFourth line\nFifth line", size: 24, align: TopLeft}}]
    - RowLayout: 30
      children:
        - {UiRect: [300, 90], Panel: {color: "#58A845", radius: 30, lip: 8, shade: 0.1}, Button: , Label: {text: Buy, size: 44, bold: true, color: "#FFFFFF"}}
        - {UiRect: [300, 90], Panel: {color: "#58A845", radius: 30, lip: 8}, Button: {interactable: false}, Label: {text: Landwirtschaft, size: 48, bold: true, color: "#FFFFFF"}}
)");
    Photograph("ui-toolkit");
    // Panels, text, slider, field and clipped scroll view have to share their draw calls: one for
    // each would far exceed 2.
    EXPECT_LE(Global<Graphics>().LastStats().drawCalls, 2);
}

TEST_F(UiTest, TextDrawnAfterTheGlyphAtlasGrewLooksTheSame) {
    Show(R"(
- Panel: "#336699"
- Label: {text: "Grüße vom Hof, <b>Rosalie</b>!", size: 48, color: "#FFFFFF"}
)");
    const Owned<Texture> before = Global<Graphics>().CaptureScreen();
    // Two pictures without text would match as well, so the text has to show first.
    EXPECT_NE(std::ranges::find(before->Pixels(), Color32{255, 255, 255}), before->Pixels().end()) << "the text shows";

    // A glyph taller than the first page moves the atlas to a taller one, on which the text is laid anew.
    auto& atlas = Global<GlyphAtlas>();
    // Held so that the old page can still be compared, by identity and by size, once the atlas has
    // moved on.
    const Owned<Texture> firstPage = atlas.Page();
    // The bound on glyph ends the loop if no new page comes; the assertion on the height then
    // fails.
    for (uint32_t glyph = 1; atlas.Page() == firstPage && glyph < 100; ++glyph) {
        atlas.Find(*Global<DefaultTypefaces>().bold, glyph, GlyphAtlas::kLargestPixelSize, 0);
    }
    ASSERT_GT(atlas.Page()->Height(), firstPage->Height());
    ASSERT_EQ(atlas.Page()->Width(), firstPage->Width());

    const Owned<Texture> after = Global<Graphics>().CaptureScreen();
    // Only the rounding of texture coordinates at their new places may differ.
    const auto isAlike = [](Color32 one, Color32 other) {
        // The three colour channels together may be off by 3; alpha is not compared.
        return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) <= 3;
    };
    EXPECT_TRUE(std::ranges::equal(before->Pixels(), after->Pixels(), isAlike));
}

}  // namespace
}  // namespace Engine
