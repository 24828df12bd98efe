/*
 * Lays out small canvases written as YAML and compares the resulting screen rectangles, given as
 * x, y, width and height from the bottom left. Some tests then change the screen, an object or a
 * text and measure again. The numbers follow from a screen of 1920 by 1080 unless a test sets
 * another.
 */
#include "UiTest.h"
#include "engine/ui/Label.h"

namespace Engine {
namespace {

TEST_F(UiTest, AnchorPresetsPlaceRectangles) {
    // Margins run left, top, right, bottom: [10, 20, 30, 40] leaves 1920 - 40 by 1080 - 60 at (10,
    // 40). A pivot of 0.5 under Top centres the box on the upper edge, so it starts at 1080 - 50 =
    // 1030.
    const std::pair<std::string, Rect> cases[] = {
        {"{}", {0, 0, 1920, 1080}},
        {"[200, 100]", {860, 490, 200, 100}},
        {"{margin: [10, 20, 30, 40]}", {10, 40, 1880, 1020}},
        {"{anchor: TopRight, size: 100, margin: 20}", {1800, 960, 100, 100}},
        {"{anchor: BottomEdge, size: 80, margin: [50, 10]}", {50, 10, 1820, 80}},
        {"{anchor: Top, size: 100, pivot: 0.5, position: [10, 0]}", {920, 1030, 100, 100}},
        {"{anchorMin: [0.5, 0], anchorMax: [1, 0.5]}", {960, 0, 960, 540}},
    };
    for (const auto& [rect, expected] : cases) {
        AddContent({{"box.yaml", "template: {name: Box, UiRect: " + rect + "}"}});
        const Ref<SceneObject> canvas = Show("- {from: box, name: Placed}");
        Load("box")->Instantiate(canvas);
        EXPECT_EQ(OnScreen("Placed"), expected) << rect;
        EXPECT_EQ(OnScreen("Box"), expected) << rect;
        // Each case starts afresh, or OnScreen could find the Box of the case before.
        RestartRuntime();
        Global<Screen>().SetSize(1920, 1080);
    }
}

TEST_F(UiTest, TheReferenceResolutionStaysWholeOnAnyScreen) {
    Show("- {name: Corner, UiRect: {anchor: TopRight, size: 100}}");
    Global<Screen>().SetSize(960, 720);
    Step();
    // The smaller of 960 / 1920 and 720 / 1080 sets the scale: 0.5 makes the 100 a 50. The wide
    // screen below gives 0.5 again through its height, 540 / 1080.
    EXPECT_EQ(OnScreen("Corner"), (Rect{910, 670, 50, 50}));
    Global<Screen>().SetSize(1260, 540);
    Step();
    EXPECT_EQ(OnScreen("Corner"), (Rect{1210, 490, 50, 50}));
}

TEST_F(UiTest, MovingTheObjectMovesTheRectangleForGood) {
    Show("- {name: Box, UiRect: {anchor: BottomLeft, size: 100}}");
    Named("Box")->SetPosition({300, 200, 0});
    EXPECT_EQ(Get<UiRect>("Box")->AnchoredPosition(), Vector2(300, 200));
    Get<UiRect>("Box")->SetSize({50, 50});
    EXPECT_EQ(OnScreen("Box"), (Rect{300, 200, 50, 50}));
}

TEST_F(UiTest, NestedLayoutsFitTheirTextAndThenRest) {
    Show(R"(
- name: Card
  UiRect: {anchor: TopLeft, size: [400, 0]}
  ColumnLayout: {padding: 20, spacing: 10}
  FitToContent: Height
  children:
    - name: Row
      RowLayout: 10
      children:
        - {name: Icon, UiRect: [60, 60]}
        - {name: Name, Label: Wood, LayoutItem: {flex: 1}}
    - {name: Text, Label: {text: Short, size: 40}}
    - {name: Badge, UiRect: [10, 10], LayoutItem: {ignore: true}}
)");
    // Padding 20, icon 60 and spacing 10 put the name at 90, and flex gives it the rest of the
    // inner 360: 290. The card is 20 + 60 + 10 + 50 + 20 = 160 high, the ignored badge adding
    // nothing.
    EXPECT_EQ(OnScreen("Name"), (Rect{90, 1000, 290, 60}));
    EXPECT_EQ(OnScreen("Card").height, 160);

    const auto label = Get<Label>("Text");
    label->SetText("A text that needs three lines in this little card");
    EXPECT_EQ(label->PreferredHeight(), 150);
    Named("Row")->SetActive(false);
    Ui::UpdateLayout();
    // With the row gone its spacing goes too: 20 + 150 + 20 = 190.
    EXPECT_EQ(OnScreen("Card"), (Rect{0, 890, 400, 190}));

    const int runs = LayoutRunCount();
    Step(5);
    EXPECT_EQ(LayoutRunCount(), runs);
}

TEST_F(UiTest, AGridWrapsAtItsWidth) {
    Show(R"(
- UiRect: {anchor: BottomLeft, size: [210, 300]}
  GridLayout: {cell: 100, spacing: 10}
  children: [{name: A}, {name: B}, {name: C}]
)");
    EXPECT_EQ(OnScreen("B"), (Rect{110, 200, 100, 100}));
    // Two cells and one gap fill the 210, so C starts a row 110 lower.
    EXPECT_EQ(OnScreen("C"), (Rect{0, 90, 100, 100}));
}

TEST_F(UiTest, ALabelTellsWhetherAnotherTextWouldShowWholeAtItsSmallestSize) {
    Show(R"(
- {name: Choice, UiRect: {anchor: TopLeft, size: [400, 50]}, Label: {text: Yes, size: 40}}
- {name: Caption, UiRect: {anchor: TopLeft, size: [400, 50]}, Label: {text: Yes, size: 40, shrink: false}}
)");
    const auto shrinking = Get<Label>("Choice");
    const auto fixed = Get<Label>("Caption");
    EXPECT_EQ(shrinking->SmallestSize(), 24);
    EXPECT_EQ(fixed->SmallestSize(), 40);

    const std::string longer = "A choice of some length";
    const std::string longest = "A choice so long that it needs three lines even when drawn as small as it may be";
    const std::string word(40, 'w');
    EXPECT_TRUE(shrinking->Shows(longer));
    EXPECT_FALSE(fixed->Shows(longer));
    EXPECT_FALSE(shrinking->Shows(longest));
    // A box that grows with its text shows any text that it can wrap.
    EXPECT_TRUE(fixed->Shows(longest, true));
    // A single word has no place to wrap, so growing in height does not help.
    EXPECT_FALSE(fixed->Shows(word, true));
    EXPECT_EQ(shrinking->Text(), "Yes");
}

}  // namespace
}  // namespace Engine
