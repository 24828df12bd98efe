/*
 * Loading screens are driven through their service from show to hide, with a default view that
 * covers the screen until a custom one has loaded. The fixture packs templates that differ in one
 * trait each and loads the default before a test begins. The tests then step frames and read which
 * views cover the screen, in what sorting order, and how many remain afterwards. The dots of the
 * label and the blur are tested on their own at the end.
 */
#include <gmock/gmock.h>

#include "content/api/IAssetsLoader.h"
#include "engine/core/Clock.h"
#include "engine/entities/EntityRuntime.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/game/ServiceTest.h"
#include "world/api/ILoadingScreenService.h"
#include "world/loading/ALoadingScreenView.h"
#include "world/loading/LinearBlur.h"

namespace VEK::Pelora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LoadingScreens : public Testing::ServiceTest {
protected:
    LoadingScreens() {
        InstallContent(
            {{"plain.yaml", R"(template:
                           Canvas:
                           CanvasGroup:
                           DefaultLoadingScreenView: {_fadeInDurationInSeconds: 0.2, _fadeOutDurationInSeconds: 0.2,
                                                      _canvas: ^self, _canvasGroup: ^self, _backgroundImage: ^Picture}
                           children: [{name: Picture, UiRect: [100, 100], Image: }])"},
             {"once.yaml", "template: {name: once, from: plain}"},
             {"kept.yaml", "template: {name: kept, from: plain, DefaultLoadingScreenView: {_shouldBeCached: true}}"},
             {"blurred.yaml",
              "template: {Canvas: , Image: , ScreenshotLoadingScreenView: {_canvas: ^self, _imageForScreenShot: "
              "^self}}"},
             {"hollow.yaml", "template: {}"}});
        AddServiceAsset("{asset: SceneService}, {asset: SceneSwitchService}, {asset: LoadingScreenService}");
        screen = Toolbox::Get<ILoadingScreenService>();
        // The default template has to be ready before the first show, since it covers the screen
        // while others load. Its view stays around between shows, so the counts below start from
        // one.
        Await(screen->InitializeDefaultLoadingScreenViewTemplateAsync(GuidOf("plain")));
    }

    /// The name and sorting order of each view that covers the screen.
    static std::vector<std::string> Covering() {
        std::vector<std::string> views;
        for (const auto& group : Scenes::Get().FindComponents<CanvasGroup>()) {
            // A view in the middle of its fade does not count as covering, and neither does one
            // without a CanvasGroup, such as blurred.
            if (group->Alpha() > 0.9f)
                views.push_back(group->Name() + " " + std::to_string(group->GetComponent<Canvas>()->SortingOrder()));
        }
        return views;
    }
    static std::size_t ViewCount() {
        return Scenes::Get().FindComponents<ALoadingScreenView>(Search::IncludeInactive).size();
    }

    Ref<ILoadingScreenService> screen;
};

TEST_F(LoadingScreens, TheDefaultViewStandsInWhileACustomOneLoads) {
    Await(screen->ShowAsync(GuidOf("once")));
    EXPECT_THAT(Covering(), ElementsAre("plain 298"));
    EXPECT_NEAR(Scenes::Get().FindObject("Picture")->LocalScale().x, 16 / 9.0f, 1e-4f);
    RunFor(1);
    // The custom view sorts one above the default, so it can fade in over it. By now the default
    // no longer covers the screen.
    EXPECT_THAT(Covering(), ElementsAre("once 299"));
    Await(screen->HideAsync());
    EXPECT_THAT(Covering(), IsEmpty());
    EXPECT_EQ(ViewCount(), 1);

    Await(screen->ShowAsync(GuidOf("once")));
    // With no default view in front of it, the custom view takes the first order, 298, itself.
    EXPECT_THAT(Covering(), ElementsAre("once 298")) << "its template is loaded by now";
}

TEST_F(LoadingScreens, TheFadeInTakesItsTimeHoweverShortTheFrames) {
    // The frames of a loading view are not paced, and a fast machine draws them a few milliseconds apart.
    const auto alpha = [] { return Scenes::Get().FindComponents<CanvasGroup>().front()->Alpha(); };
    std::vector<float> halfway;
    for (const float frame : {1 / 60.0f, 0.002f}) {
        const double start = Clock::Time();
        const Task<> showing = screen->ShowAsync("");
        // Both runs stop at 0.1 seconds, half of the fade: 6 frames of 1/60 or 50 frames of 0.002.
        // Rounding matters, as a quotient just under 6 would otherwise lose a frame.
        Step(static_cast<int>(std::lround(0.1f / frame)), frame);
        halfway.push_back(alpha());
        // The task is stepped by hand to keep the frame length under control, and the limit of
        // 1000 ends the loop if the fade never completes.
        for (int frames = 0; frames < 1000 && !showing.IsCompleted(); ++frames) Step(1, frame);
        EXPECT_NEAR(Clock::Time() - start, 0.2, frame + 1e-3) << frame;
        EXPECT_FLOAT_EQ(alpha(), 1);
        Await(screen->HideAsync());
    }
    EXPECT_GT(halfway[0], 0.1f);
    // The two halves are compared with each other and not with 0.5, so the fade may follow a curve
    // as long as it depends on time and not on the number of frames.
    EXPECT_NEAR(halfway[0], halfway[1], 0.01f);
}

TEST_F(LoadingScreens, AViewThatAsksToBeKeptIsUsedAgain) {
    for (int use = 0; use < 2; ++use) {
        Await(screen->ShowAsync(GuidOf("kept")));
        RunFor(1);
        EXPECT_THAT(Covering(), ElementsAre(HasSubstr("kept")));
        Await(screen->HideAsync());
        // One default view and one kept view. A second copy made on the second use would raise
        // this to 3.
        EXPECT_EQ(ViewCount(), 2);
    }
}

TEST_F(LoadingScreens, NoViewOutlastsTheLastHideHoweverShowsAndHidesOverlap) {
    for (int gap = 0; gap < 30; gap += 1) {
        // None of these tasks is awaited, so the calls overlap. The gap moves each call through
        // the stages of the one before, and a gap of 0 puts all five into the same frame. Three
        // shows meet only two hides, so the last hide must clear everything and not just one show.
        screen->ShowAsync(GuidOf("once"));
        Step(gap);
        screen->HideAsync();
        screen->ShowAsync(GuidOf("kept"));
        Step(gap);
        screen->ShowAsync(GuidOf("once"));
        Step(gap);
        screen->HideAsync();
        RunFor(1);
        // The search skips inactive objects, so a kept view may still exist as long as it is
        // switched off.
        EXPECT_THAT(Scenes::Get().FindComponents<ALoadingScreenView>(), IsEmpty()) << "with gaps of " << gap;
    }
}

TEST_F(LoadingScreens, AHideStopsALoadAndATemplateWithoutAViewLeavesTheDefault) {
    const Task<> showing = screen->ShowAsync(GuidOf("once"));
    Await(screen->HideAsync());
    RunFor(1);
    EXPECT_EQ(ViewCount(), 1);

    Await(screen->ShowAsync(GuidOf("hollow")));
    RunFor(1);
    EXPECT_THAT(TakeErrors(),
                HasSubstr("The loaded custom screen view hollow does not contain a loading screen view component!"));
    EXPECT_THAT(Covering(), ElementsAre("plain 298"));
}

TEST_F(LoadingScreens, TheScreenshotViewShowsTheWorldSmallOrElseBlack) {
    Global<Screen>().SetSize(160, 120);
    Global<EntityRuntime>().CreateDefaultWorld();
    // With the template loaded beforehand, the custom view can appear without the default one
    // standing in first.
    Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(GuidOf("blurred")));
    Await(screen->ShowAsync(GuidOf("blurred")));
    const auto image = Scenes::Get().FindObject("blurred")->GetComponent<Image>();
    EXPECT_EQ(image->GetColor(), Color::Black());
    Await(screen->HideAsync());

    Spawn("{ConvertToEntity: , Camera: {background: Color, backgroundColor: '#336699'}}");
    Step();
    Await(screen->ShowAsync(GuidOf("blurred")));
    // The picture is a quarter of the 160 by 120 screen on each side. The image found during the
    // first show is read again here, so the view object has to survive its hide. A blur cannot
    // change the colour, because the whole background is the same.
    EXPECT_EQ(image->GetSprite()->Size(), Vector2(40, 30));
    EXPECT_EQ(image->GetSprite()->Pixel(20, 15), (Color32{0x33, 0x66, 0x99}));
    Await(screen->HideAsync());
    EXPECT_FALSE(image->GetSprite());
}

TEST_F(LoadingScreens, TheDotsCountUpAndStartOver) {
    const auto label =
        Spawn("{Label: , LoadingDots: {_addSpeed: 0.5, _addChar: '.', _addNumber: 2}}")->GetComponent<Label>();
    std::vector texts{label->Text()};
    for (int i = 0; i < 4; ++i) {
        // Each frame of 0.6 seconds passes the 0.5 that one character takes, so it adds exactly
        // one. After two characters the next one due clears them.
        Step(1, 0.6f);
        texts.push_back(label->Text());
    }
    EXPECT_THAT(texts, ElementsAre("Loading", "Loading.", "Loading..", "Loading", "Loading."));
}

TEST(LinearBlur, AveragesAWindowAndLeavesThePictureAloneWithRadiusZero) {
    Texture row(5, 1, {0, 0, 0});
    row.EditPixels()[2].r = 90;
    const auto reds = [&row] {
        return std::vector<int>{row.Pixel(0, 0).r, row.Pixel(1, 0).r, row.Pixel(2, 0).r, row.Pixel(3, 0).r,
                                row.Pixel(4, 0).r};
    };
    LinearBlur::Blur(row, 0, 2);
    EXPECT_THAT(reds(), ElementsAre(0, 0, 90, 0, 0));
    LinearBlur::Blur(row, 1, 1);
    // A radius of 1 averages three pixels, so the 90 becomes 30 in the pixel itself and in both
    // neighbours. The ends see only zeros.
    EXPECT_THAT(reds(), ElementsAre(0, 30, 30, 30, 0));
}

}  // namespace
}  // namespace VEK::Pelora
