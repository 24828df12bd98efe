/*
 * Tests the widgets that live on views or in the world, among them tooltips, floating texts,
 * lists, bars, buttons, fades and backdrops. A test spawns a widget from YAML, works it through
 * its component or through simulated hands, lets a set stretch of time pass and looks at what is
 * left on the screen. Many checks sit shortly before and shortly after the moment at which a
 * widget has to change, so the run times belong together with the durations in the YAML. Some
 * tests switch an object off while work for it is still going on, to see that the late result does
 * no harm.
 */
#include <numeric>

#include <fmt/core.h>

#include "ViewTest.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureImage.h"
#include "presentation/api/ATableViewScrollerController.h"
#include "presentation/api/GraphRunners.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/IInitialLoadingBar.h"
#include "presentation/api/ProgressBar.h"
#include "presentation/api/SimpleButtons.h"
#include "presentation/api/TooltipController.h"
#include "presentation/texts/UiFloatingText.h"
#include "presentation/tooltips/Tooltip.h"
#include "presentation/widgets/Fades.h"
#include "presentation/widgets/ProximityToPlayer.h"

namespace VEK::Pelora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ViewTest, ATooltipStaysOnTheScreenAndGoesAway) {
    InstallContent({{"tip.yaml", R"(template:
  {name: Tip, UiRect: [1, 1], CanvasGroup: 0, Tooltip: {_text: ^Text}, children: [{name: Text, UiRect: [500, 0], Label: }]})"}});
    AddServiceAsset("{asset: TooltipService, _tooltipTemplateGuid: '" + GuidOf("tip") + "'}");
    const Ref<SceneObject> canvas = Spawn("Canvas:");
    for (const std::string anchor :
         {"TopLeft", "Top", "TopRight", "Left", "Right", "BottomLeft", "BottomRight", "TopEdge"}) {
        const auto element =
            Spawn("{name: Element, TooltipController: , UiRect: {size: 120, anchor: " + anchor + "}}", canvas);
        element->GetComponent<TooltipController>()->SetText("Two lines of advice about this element");
        hands.Press(hands.PositionOf("Element"));
        RunFor(4);
        const auto corners = hands.Find("Tip")->GetComponent<UiRect>()->WorldCorners();
        // One unit of slack on each side of the 1920 by 1080 screen leaves room for rounding. Two
        // opposite corners inside it put the whole box inside.
        const Rect screen{-1, -1, 1922, 1082};
        EXPECT_TRUE(screen.Contains(corners[0]) && screen.Contains(corners[2])) << anchor;

        // The finger is lifted at the centre, away from the element, and the tip has to go within
        // 0.2 seconds.
        hands.Release({960, 540});
        RunFor(0.2f);
        EXPECT_FALSE(hands.Find("Tip")) << anchor;
        hands.Click("Element");
        // Here the element moves and the pointer does not: a tip must also go when its element is
        // no longer where it was touched.
        element->SetPosition({960, 540, 0});
        RunFor(0.2f);
        EXPECT_FALSE(hands.Find("Tip")) << anchor;
        // The next round spawns another object called Element, and the hands look it up by name,
        // so this one has to be gone at once.
        element->DestroyNow();
    }

    // One box at a time, and only its own element puts it away.
    const auto first = Spawn("{name: First, TooltipController: , UiRect: {size: 120, anchor: Left}}", canvas);
    const auto second = Spawn("{name: Second, TooltipController: , UiRect: {size: 120, anchor: Right}}", canvas);
    for (const auto& element : {first, second}) element->GetComponent<TooltipController>()->SetText("Advice");
    hands.Click("First");
    RunFor(0.5f);
    hands.Click("Second");
    RunFor(0.5f);
    const auto tips = Scenes::Get().FindComponents<Tooltip>();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips.front()->GetSceneObject()->Parent(), second);
    // The tip now hangs under second, so switching first off must leave it alone.
    first->SetActive(false);
    RunFor(0.5f);
    EXPECT_TRUE(hands.Find("Tip"));
    // Off and on again without a frame between: the tip has to go although its element is active
    // by the time the next frame runs.
    second->SetActive(false);
    second->SetActive(true);
    RunFor(0.2f);
    EXPECT_FALSE(hands.Find("Tip"));
}

TEST_F(ViewTest, FloatingTextsWaitForTheirTemplatesAndReturnToThePool) {
    InstallContent({{"float.yaml", R"(template:
  Canvas:
  UiFloatingText: {_textField: ^Text, _animationFsmOwner: ^self}
  BehaviourTreeOwner:
    - SetProperty: {agent: ^Text, property: Label.text, value: $UiFloatingText.Text}
    - Wait: 1
    - Set: {variable: $UiFloatingText.enabled, value: false}
  children: [{name: Text, Label: }])"}});
    const std::string guid = "'" + GuidOf("float") + "'";
    AddServiceAsset("{asset: FloatingTextService, _floatingTextUiTemplateRef: " + guid +
                    ", _floatingTextConversationTemplateRef: " + guid + "}");
    const Ref<SceneObject> dialog = Spawn("Canvas:");
    const auto texts = Toolbox::Get<IFloatingTextService>();
    // In the first round no frame has run since the service was added, so both texts have to wait
    // for their template. The second round finds the two used texts in the pool.
    for (int round = 0; round < 2; ++round) {
        texts->ShowOnUi("first", {100, 200, 0});
        texts->ShowInConversation("second", {300, 400, 0}, dialog);
        // The template's graph keeps a text for one second and then disables its UiFloatingText.
        // So it is still visible after 0.5 seconds and gone after 1.5.
        RunFor(0.5f);
        EXPECT_THAT(Ui::VisibleTexts(), testing::UnorderedElementsAre("first", "second"));
        EXPECT_EQ(dialog->FindDescendant("Text")->Position(), Vector3(300, 400, 0));
        RunFor(1);
        EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
    }
    // Four texts were shown but two objects exist. The search includes inactive ones because texts
    // resting in the pool are switched off.
    EXPECT_EQ(Scenes::Get().FindComponents<UiFloatingText>(Search::IncludeInactive).size(), 2u);
}

class NumberList : public ATableViewScrollerController<int> {
public:
    // Has to be set before SetData, since it is handed out as the template for each index.
    Ref<SceneObject> item;
    // Counts cells given back by the list; a test resets it to count from a chosen moment.
    int recycled = 0;

private:
    Ref<SceneObject> GetTemplateForIndex(const int&, int) override { return item; }
    void FillDataInCell(const int& number, int, const Ref<SceneObject>& cell) override {
        cell->GetComponent<Label>()->SetText(std::to_string(number));
    }
    void OnCellWillRecycle(const Ref<SceneObject>&) override { ++recycled; }
};

TEST_F(ViewTest, AThousandRowsScrollWithOnlyTheVisibleOnesAlive) {
    Register<NumberList>();
    AddContent({{"item.yaml", "template: {Label: }"},
                {"row.yaml",
                 "template: {UiRect: [400, 100], RowLayout: , MultiCellView: {_cellSlots: [^A, ^B]}, children: [{name: "
                 "A}, {name: B}]}"}});
    const auto list = Spawn(
                          "{Canvas: , children: [{UiRect: [400, 200], ListView: , NumberList: {Scroller: ^self, "
                          "MultiCellViewTemplate: row}}]}")
                          ->GetComponentInChildren<NumberList>();
    list->item = Load("item");
    // Two numbers share a row, so 1999 of them fill 1000 rows and leave the last row with 1998
    // alone.
    std::vector<int> numbers(1999);
    std::iota(numbers.begin(), numbers.end(), 0);
    list->SetData(numbers);
    // Scrolls far past the end, where the list has to stop. Its height of 200 shows two rows of
    // 100, which are 1996 with 1997 and then 1998.
    hands.Wheel({960, 540}, -1000);
    RunFor(2);
    EXPECT_THAT(Ui::VisibleTexts(), testing::UnorderedElementsAre("1996", "1997", "1998"));
    // Six labels make three rows of two cells, one row more than fits in view. Inactive ones count
    // too, so hidden leftovers would show up here.
    EXPECT_LE(Scenes::Get().FindComponents<Label>(Search::IncludeInactive).size(), 6u);

    // Forgets the cells recycled while scrolling. The new data then gives back the three filled
    // cells on screen; the empty second slot of the last row does not count.
    list->recycled = 0;
    list->SetData({7});
    EXPECT_EQ(list->recycled, 3);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("7"));
}

TEST_F(ViewTest, BarsFollowTheirProgress) {
    const auto bars = Spawn(R"(
ProgressBar: {_fillTransform: ^Fill}
LoadingBarDisplay: {fillTransform: ^Loading, fillInRatePerSecond: 5}
children: [{name: Fill, UiRect: }, {name: Loading, UiRect: }])");
    // Progress above 1 is clamped, so the fill ends at the full anchor of 1 and not at 1.4.
    bars->GetComponent<ProgressBar>()->SetProgress(1.4f);
    EXPECT_EQ(Shown("Fill")->GetComponent<UiRect>()->AnchorMax(), Vector2(1, 1));
    bars->GetComponent<ProgressBar>()->SetProgress(0);
    EXPECT_FALSE(Shown("Fill"));

    // At a rate of 5 each frame closes 5/60, or 1/12, of the gap until 0.1 or less is left. From 0
    // towards 1 that takes 27 frames and ends near 0.905. The second target, 0.5, lies below that,
    // and the bar does not go back.
    for (const float target : {1.0f, 0.5f}) {
        bars->GetComponent<IInitialLoadingBar>()->SetProgress(target);
        RunFor(3);
        EXPECT_NEAR(Shown("Loading")->GetComponent<UiRect>()->AnchorMax().x, 0.905f, 0.006f);
    }
}

TEST_F(ViewTest, ALoadingBarClosesPartOfTheGapEachFrameAndRestsWithinATenthOfItsTarget) {
    const auto bar = Spawn(R"(
LoadingBarDisplay: {fillTransform: ^Fill, progressTextfield: ^Percent, descriptionTextfield: ^Step}
children: [{name: Fill, UiRect: }, {name: Percent, Label: }, {name: Step, Label: }])");
    const auto loading = bar->GetComponent<IInitialLoadingBar>();
    const auto fill = bar->Find("Fill")->GetComponent<UiRect>();
    const auto percent = [&] { return bar->Find("Percent")->GetComponent<Label>()->Text(); };
    const float height = fill->AnchorMax().y;
    loading->SetProgressDescription("Reading the map");
    EXPECT_EQ(bar->Find("Step")->GetComponent<Label>()->Text(), "Reading the map");

    // At one per second, each frame of a sixtieth closes a sixtieth of the gap, until a tenth or less is left.
    loading->SetProgress(0.5f);
    Step();
    EXPECT_NEAR(fill->AnchorMax().x, 0.5f / 60, 1e-6f);
    // The bar stands at 0.83 percent, which is shown as 1, so the figure is not cut off; 40.04
    // shown as 40 further down means it is not rounded up either.
    EXPECT_THAT(percent(), testing::MatchesRegex("1 ?%"));
    const auto framesThatMove = [&](int frames) {
        int moved = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const float before = fill->AnchorMax().x;
            Step();
            // The comparison adds 1 or 0. Exact inequality works here because a resting bar keeps
            // the very same value.
            moved += fill->AnchorMax().x != before;
        }
        return moved;
    };
    // Each case starts where the one before came to rest. Towards 0.5 the gap is at most 0.1 after
    // 96 frames, one of which has already run, hence 95. The target 0.3 lies below 0.4004 and
    // moves nothing. The target 1.7 counts as 1, and closing the gap of 0.5996 takes 107 frames.
    // The 300 frames of a round are enough for any of them.
    const struct {
        float target;
        int framesThatMove;
        float restsAt;
        const char* shown;
    } cases[] = {{0.5f, 95, 0.4004f, "40 ?%"}, {0.3f, 0, 0.4004f, "40 ?%"}, {1.7f, 107, 0.9007f, "90 ?%"}};
    for (const auto& [target, frames, restsAt, shown] : cases) {
        SCOPED_TRACE(target);
        loading->SetProgress(target);
        EXPECT_EQ(framesThatMove(300), frames);
        EXPECT_NEAR(fill->AnchorMax().x, restsAt, 1e-4f);
        EXPECT_EQ(fill->AnchorMax().y, height);
        EXPECT_THAT(percent(), testing::MatchesRegex(shown));
    }
}

TEST_F(ViewTest, WorldWidgetsWatchThePlayerAndTheCamera) {
    scene->camera->GetSceneObject()->SetEulerAngles({40, 70, 0});
    const auto sign = Spawn(R"(
rotation: [10, 0, 0]
ProximityToPlayer: {_proximityCheckInterval: EveryFrame}
MimicCameraRotation: {_transformFollower: ^self, rotationFollowType: [FollowY]})");
    std::string heard;
    sign->GetComponent<ProximityToPlayer>()->EnterProximity.Add([&] { heard += "in "; });
    sign->GetComponent<ProximityToPlayer>()->LeaveProximity.Add([&] { heard += "out "; });
    // The camera turns back after the sign was spawned, yet the sign is expected to keep the yaw
    // of 70. So the rotation is taken over once and not followed, and with FollowY the sign keeps
    // its own pitch of 10.
    scene->camera->GetSceneObject()->SetEulerAngles({});
    // Starting outside sends nothing, 4.9 enters, 1 stays inside without a second event, and 5
    // already counts as outside.
    for (const float distance : {9.0f, 4.9f, 1.0f, 5.0f}) {
        scene->player->SetPosition({distance, 0, 0});
        Step(2);
    }
    EXPECT_EQ(heard, "in out ");
    EXPECT_LT(Angle(sign->Rotation(), FromEuler({10, 70, 0})), 0.1f);
}

TEST_F(ViewTest, ObjectsAreTurnedAndScaledWhenEnabled) {
    const auto parent = Spawn("rotation: [0, 90, 0]");
    const std::string local = "_hasInitialLocalRotation: true, _initialLocalRotationDegrees: [0, 10, 0]";
    // Yaws are world values under a parent turned by 90. A local 10 gives 100; where a world
    // rotation is set as well, its 20 wins. The last object's local (5, 5) on the ground lies at
    // (5, -5) in the world, and the direction there from the camera at the origin has a yaw of
    // 135.
    const std::pair<std::string, float> cases[] = {
        {"StartWithTransformValues: {" + local + "}", 100},
        {"StartWithTransformValues: {_hasInitialRotation: true, _initialRotationDegrees: [0, 20, 0], " + local + "}",
         20},
        {"{position: [5, 3, 5], RotateToCamera: {_transformFollower: ^self, rotationFollowType: [FollowY]}}", 135},
    };
    for (const auto& [yaml, yaw] : cases) {
        const auto object = Spawn(yaml, parent);
        // Enabling a second time must set the same rotation again and not add to it: 100 stays 100
        // and does not become 110.
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_LT(Angle(object->Rotation(), FromEuler({0, yaw, 0})), 0.1f) << yaml;
    }
    EXPECT_EQ(Spawn("StartWithTransformValues: {_hasInitialScale: true, _initialScale: 3}")->LocalScale(), Vector3(3));
}

TEST_F(ViewTest, AnIconButtonGetsItsIconUnlessItWasPutAwayMeanwhile) {
    InstallContent({{"icon.yaml", "asset: Sprite"}});
    const std::string yaml = "{Image: , SimpleIconButton: {_iconImage: ^self}}";
    const auto view = Spawn("Canvas:");
    const auto inClosedView = Spawn(yaml, view);
    const auto putAway = Spawn(yaml);
    for (const auto& button : {inClosedView, putAway})
        button->GetComponent<SimpleIconButton>()->DisplayWithIcon(GuidOf("icon"));
    // Both are hidden while their icon loads, but in different ways. The first button is still
    // active itself under a closed view and has to get its icon; the second was switched off
    // itself, and the finished load must not switch it on again.
    view->SetActive(false);
    putAway->SetActive(false);
    RunFor(0.5f);
    EXPECT_TRUE(inClosedView->GetComponent<Image>()->GetSprite());
    EXPECT_FALSE(putAway->IsActiveSelf());
}

TEST_F(ViewTest, AnEmptyButtonShowsOneTemplateAtATime) {
    InstallContent({{"hay.yaml", "template: {name: Hay}"}, {"oats.yaml", "template: {name: Oats}"}});
    const auto button = Spawn("{active: false, SimpleEmptyButton: {_root: ^self}}");
    const auto display = [&](const std::string& path) {
        // Switched off first, so that a true result can come only from the button being shown by
        // this call.
        button->SetActive(false);
        button->GetComponent<SimpleEmptyButton>()->DisplayWithTemplate(GuidOf(path));
        RunFor(0.5f);
        return button->IsActiveSelf();
    };
    EXPECT_TRUE(display("hay"));
    // Asking again for the template already on display does nothing, so the button stays off.
    EXPECT_FALSE(display("hay"));
    EXPECT_TRUE(display("oats"));
    // There is no content under this name. The button is still shown, an error is reported, and
    // Oats from the call before stays in place.
    EXPECT_TRUE(display("nothing"));
    EXPECT_NE(TakeErrors(), "");
    EXPECT_TRUE(button->Find("Oats"));
    EXPECT_FALSE(button->Find("Hay"));
}

TEST_F(ViewTest, FadesRunTheirTime) {
    const auto splash = Spawn("{CanvasGroup: , CanvasFadeAnimation: 2}");
    const auto logo = Spawn(R"(
Image:
ImageFadeInAnimation: {_target: ^self, _shouldPlayOnStart: true, _duration: 2, _onCompletion: ^self:Restart}
BehaviourTreeOwner: [Call: Destroy])");
    RunFor(1);
    EXPECT_NEAR(logo->GetComponent<Image>()->Alpha(), 0.5f, 0.02f);
    // Playing again starts the fade over, so the logo now ends at 3 seconds instead of 2. The
    // splash is left alone and ends at 2.
    logo->GetComponent<ImageFadeInAnimation>()->Play();
    RunFor(0.9f);
    EXPECT_GE(splash->GetComponent<CanvasGroup>()->Alpha(), 1);
    RunFor(0.2f);
    EXPECT_FALSE(splash);
    EXPECT_TRUE(logo);
    // This reaches 3.1 seconds. The finished fade restarts the logo's graph, whose single node
    // destroys it.
    RunFor(1);
    EXPECT_FALSE(logo);
}

TEST_F(ViewTest, AFadeEndsOnTheFirstFrameAtWhichItsTimeHasPassed) {
    // Frame counts at which the sum of the frame times reaches the fade's time.
    const struct {
        float fadeSeconds;
        float frameSeconds;
        int frames;
    } cases[] = {{2, kFrameTime, 120}, {0.5f, 0.1f, 5}, {1, 0.2f, 5}, {1, 0.02f, 51}};
    // The splash must outlive the last frame but one and be gone after the last, which fixes the
    // count exactly. Fifty frames of 0.02 ought to make 1 second, but in floating point their sum
    // falls just short, so that case needs 51.
    for (const auto& [fadeSeconds, frameSeconds, frames] : cases) {
        SCOPED_TRACE(frameSeconds);
        const auto splash = Spawn(fmt::format("{{CanvasGroup: , CanvasFadeAnimation: {}}}", fadeSeconds));
        Step(frames - 1, frameSeconds);
        EXPECT_TRUE(splash);
        Step(1, frameSeconds);
        EXPECT_FALSE(splash);
    }
}

TEST_F(ViewTest, ABackdropHoldsAStillOfTheWorldOnlyWhileEnabled) {
    const auto backdrop = Spawn(
        "{Canvas: , WorldCameraProvider: ^self, EmptyGraphics: , TextureImage: , ScreenshotGameWorldView: "
        "{_screenShotTargetImage: ^self, _screenshotScale: 0.1}}");
    const auto image = backdrop->GetComponent<TextureImage>();
    EXPECT_EQ(backdrop->GetComponent<Canvas>()->GetCamera(), scene->camera);
    EXPECT_TRUE(Ui::IsOverUi({5, 5}));
    // A tenth of the screen's width of 1920.
    EXPECT_EQ(image->GetTexture()->Width(), 192);
    // Disabling has to let go of the still, so that no texture is held while the backdrop is
    // hidden.
    backdrop->SetActive(false);
    EXPECT_FALSE(image->GetTexture());
}

TEST_F(ViewTest, ARecycleGraphCancelsWhoeverWaitedBefore) {
    const auto runner = Spawn("{BehaviourTreeOwner: [Wait: 1], RunGraphBeforeNodeGraphRecycle: ^self}")
                            ->GetComponent<RunGraphBeforeNodeGraphRecycle>();
    // The tasks are kept and not awaited yet, so the second call comes while the first is still
    // waiting. The first then ends with CancelledError, and the second runs its full second.
    const Task<> first = runner->RunGraphAsync();
    const Task<> second = runner->RunGraphAsync();
    EXPECT_THROW(Await(first), CancelledError);
    Await(second);
    const Task<> third = runner->RunGraphAsync();
    // Destroying the runner has to end the wait with an error; otherwise whoever awaits the third
    // task would never get an answer.
    runner->DestroyNow();
    EXPECT_THROW(Await(third), CancelledError);
}

}  // namespace

}  // namespace VEK::Pelora
