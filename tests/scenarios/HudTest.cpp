/*
 * Drives the running game frame by frame and checks what the player sees of its XP bar, pellets,
 * dialogs, passing texts and scene title. The XP tests share one path: an UpdateXpEvent goes out
 * through the dispatcher, frames are stepped, and the bar's fill, its text and the particle counts
 * are read back from the live scene. They first wait for the bar's starting text, because the
 * panel and its particle systems are looked up there and must exist. The dialog tests hold a
 * pending answer instead, click the button and only then await the result.
 */
#include <gmock/gmock.h>
#include "app/api/IErrorService.h"
#include "app/api/SpinnerDialog.h"
#include "app/api/ValueAssets.h"
#include "dialogue/api/IConversationService.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/assets/BundleFormat.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/api/IWorldTextService.h"
#include "presentation/api/UpdateXpEvent.h"
#include "support/ContentField.h"
#include "support/game/GameTest.h"
#include "world/api/IGameCalendarService.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {
namespace {

// GoogleTest builds a new fixture for each test, so the constructor gives each one its own game at
// level 2 with 70 XP. That level runs from 50 to 130, which makes the starting fill (70 - 50) / 80
// = 0.25. The awaited text "70 / 130" and several expected fills depend on these two numbers.
class Hud : public Testing::GameTest {
protected:
    Hud() {
        EnterGame([](Player& player) {
            player.level = 2;
            player.xp = 70;
        });
    }

    static Ref<SceneObject> Character() { return Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform(); }
    float BarFill() const { return hands.Find("XpFill")->GetComponent<Image>()->FillAmount(); }

    // Looks among the active views, so it has to be called while the panel is still open; a test
    // that needs the panel after closing it must keep the reference.
    static Ref<AUiViewNew> XpPanel() {
        return Toolbox::Get<IUiServiceNew>()->GetActiveView<AUiViewNew>(GuidOf("ui/hud/xpPanel"));
    }
    static Ref<ParticleSystem> Particles(const std::string& name) {
        return Scenes::Get().FindObject(name)->GetComponent<ParticleSystem>();
    }

    /// At most `most` pellets, a straight line up to the gain `full`.
    static void CountPelletsLinearly(float most, float full) {
        // The vector pairs the highest count with the gain that earns it, and the curve maps the
        // share of that gain to a share of the count. With {8, 100} a gain of 30 gives 0.3 * 8 =
        // 2.4, which the tests expect as 3 pellets: fractions round up.
        Testing::ContentField<Vector2>(*XpPanel(), "_pelletInputToOutputCurveMapping") = {most, full};
        Testing::ContentField<AnimationCurve>(*XpPanel(), "_pelletOutputAmount") = {{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    }

    /// The seconds, after the event, at which each particle of the system appeared.
    std::vector<float> AppearancesAfter(const LevelDifference& level, float seconds, const std::string& system,
                                        float watchSeconds) {
        const Ref<ParticleSystem> particles = Particles(system);
        Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<UpdateXpEvent>(level, seconds, Character()));
        std::vector<float> times;
        // Taken before the first step, so particles still alive from an earlier event are not
        // counted as new.
        int count = particles->ParticleCount();
        for (float time = 0; time < watchSeconds; time += kFrameTime) {
            Step();
            // A rise of several within one frame records the same time several times, so the size
            // of the result is the number of particles and equal entries mean one frame. The
            // comparison is with the previous frame's count, which may also have fallen as
            // particles expired.
            for (int i = count; i < particles->ParticleCount(); ++i) times.push_back(time);
            count = particles->ParticleCount();
        }
        return times;
    }

    Task<bool> AskToReconnect(std::string message) {
        // The task is handed back unfinished, since the answer comes from a click on the dialog's
        // button. Awaiting it in here would wait for a click that the caller has yet to make.
        const Task<bool> answer = Toolbox::Get<IErrorService>()->OnRecoverableErrorAsync<Hud>(
            {.Message = std::move(message), .ErrorTextType = ErrorDialogProperties::ErrorType::Reconnect});
        WaitForText("Reconnect");
        // Gives the dialog half a second after its text appears before the caller clicks or takes
        // a picture.
        RunFor(0.5f);
        return answer;
    }
};

TEST_F(Hud, AnXpGainSendsPelletsIntoTheBarWhichFillsToTheTotal) {
    WaitForText("70 / 130");
    EXPECT_FLOAT_EQ(BarFill(), 0.25f);

    const LevelDifference gain{
        .CurrentLevel = 2, .LevelMinXp = 50, .LevelMaxXp = 130, .LevelCurrentXp = 110, .XpGain = 40};
    Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<UpdateXpEvent>(gain, 1.0f, Character()));
    // At 0.7 of the 1 second the pellets are in the air while the bar still stands at its old
    // 0.25: the fill must not run ahead of them.
    RunFor(0.7f);
    const auto pellets = Scenes::Get().FindObject("Pellets")->GetComponent<ParticleSystem>();
    EXPECT_GT(pellets->ParticleCount(), 3);
    EXPECT_FLOAT_EQ(BarFill(), 0.25f);
    RunFor(0.3f);
    Photograph("hud-xp-gain");

    // By now 2.5 seconds have passed since the event, enough for the last pellet to be gone and
    // the bar to reach (110 - 50) / 80 = 0.75.
    RunFor(1.5f);
    EXPECT_TRUE(IsShown("110 / 130"));
    EXPECT_FLOAT_EQ(BarFill(), 0.75f);
    EXPECT_EQ(pellets->ParticleCount(), 0);
}

TEST_F(Hud, PelletsStopWithTheirPanel) {
    WaitForText("70 / 130");
    const LevelDifference gain{
        .CurrentLevel = 2, .LevelMinXp = 50, .LevelMaxXp = 130, .LevelCurrentXp = 110, .XpGain = 40};
    Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<UpdateXpEvent>(gain, 1.0f, Character()));
    RunFor(0.3f);
    // Asserted first, because the final check for a missing object would also pass if the pellets
    // had never existed.
    ASSERT_TRUE(Scenes::Get().FindObject("Pellets"));

    // The sample keeps its panel when closed; one that is not kept goes with its closing.
    const Ref<IUiServiceNew> views = Toolbox::Get<IUiServiceNew>();
    const Ref<AUiViewNew> panel = views->GetActiveView<AUiViewNew>(GuidOf("ui/hud/xpPanel"));
    // Has to be set before Close, as the closing is what decides between keeping the panel and
    // letting it go.
    Testing::ContentField<bool>(*panel, "_shouldBeCached") = false;
    views->Close(panel);
    RunFor(2);
    EXPECT_FALSE(Scenes::Get().FindObject("Pellets"));
}

TEST_F(Hud, PelletsAreCountedFromWhatTheBarGainsWithinTheLevel) {
    WaitForText("70 / 130");
    CountPelletsLinearly(8, 100);
    // The count follows the part of the gain that lies inside the level, at 8 pellets per 100 XP.
    // In the fourth row the player came from 430, but only 500 to 530 counts, so 2.4 becomes 3. In
    // the last row the gain starts at 470 and is cut at 500, which again leaves 30. A gain of 1
    // gives 0.08 and still sends one pellet.
    const struct {
        LevelDifference level;
        std::size_t pellets;
    } cases[] = {
        {{.CurrentLevel = 5, .LevelMinXp = 0, .LevelMaxXp = 1000, .LevelCurrentXp = 530, .XpGain = 30}, 3},
        {{.CurrentLevel = 5, .LevelMinXp = 0, .LevelMaxXp = 1000, .LevelCurrentXp = 501, .XpGain = 1}, 1},
        // From the gain at which the curve reaches its end, the count stays at its most.
        {{.CurrentLevel = 5, .LevelMinXp = 0, .LevelMaxXp = 1000, .LevelCurrentXp = 900, .XpGain = 250}, 8},
        // A gain from below the level's start counts from the start, one beyond its end up to the end.
        {{.CurrentLevel = 5, .LevelMinXp = 500, .LevelMaxXp = 1000, .LevelCurrentXp = 530, .XpGain = 100}, 3},
        {{.CurrentLevel = 5, .LevelMinXp = 0, .LevelMaxXp = 500, .LevelCurrentXp = 900, .XpGain = 430}, 3},
    };
    for (const auto& [level, pellets] : cases) {
        EXPECT_EQ(AppearancesAfter(level, 0.5f, "Pellets", 2).size(), pellets)
            << level.LevelCurrentXp << " after " << level.XpGain;
    }
}

TEST_F(Hud, PelletsLeaveEvenlyAndEachFlashesTheBarOnArrival) {
    WaitForText("70 / 130");
    CountPelletsLinearly(8, 100);
    const LevelDifference level{
        .CurrentLevel = 5, .LevelMinXp = 0, .LevelMaxXp = 1000, .LevelCurrentXp = 545, .XpGain = 45};
    // A pellet lives exactly as long as it flies, so its lifetime is the delay expected between
    // its leaving and its flash.
    const float flight = Particles("Pellets")->StartLifetime();
    const Ref<ParticleSystem> flashes = Particles("Flash");
    Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<UpdateXpEvent>(level, 2.0f, Character()));
    std::vector<float> pellets, arrivals;
    int pelletCount = 0, flashCount = 0;
    for (float time = 0; time < 4; time += kFrameTime) {
        Step();
        // Both systems are sampled in the same loop, so leaving and arrival are measured on one
        // clock and can be subtracted.
        for (int i = pelletCount; i < Particles("Pellets")->ParticleCount(); ++i) pellets.push_back(time);
        for (int i = flashCount; i < flashes->ParticleCount(); ++i) arrivals.push_back(time);
        pelletCount = Particles("Pellets")->ParticleCount();
        flashCount = flashes->ParticleCount();
    }
    // Four pellets over two seconds, and a flash one flight after each.
    ASSERT_EQ(pellets.size(), 4u);
    ASSERT_EQ(arrivals.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // A gain of 45 gives 3.6, so four pellets share the 2 seconds at 0.5 apart: the third is
        // due 1.0 after the first. The tolerance of 0.04 leaves room for times that can only fall
        // on whole frames.
        EXPECT_NEAR(pellets[i] - pellets[0], 0.5f * static_cast<float>(i), 0.04f) << i;
        EXPECT_NEAR(arrivals[i] - pellets[i], flight, 0.04f) << i;
    }
}

TEST_F(Hud, InAHurryAllPelletsLeaveInOneFrame) {
    WaitForText("70 / 130");
    CountPelletsLinearly(40, 100);
    const LevelDifference level{
        .CurrentLevel = 5, .LevelMinXp = 0, .LevelMaxXp = 1000, .LevelCurrentXp = 543, .XpGain = 43};
    const std::vector<float> pellets = AppearancesAfter(level, 0.01f, "Pellets", 1);
    // 43 of 100 at a maximum of 40 makes 17.2, rounded up to 18. Times are recorded in ascending
    // order, so an equal first and last entry proves that all of them left in the same frame.
    ASSERT_EQ(pellets.size(), 18u);
    EXPECT_EQ(pellets.front(), pellets.back());
}

TEST_F(Hud, PelletsFlyFromTheWorldOriginAndStayWithAKeptPanel) {
    WaitForText("70 / 130");
    const Ref<SceneObject> pellets = Scenes::Get().FindObject("Pellets");
    // Without a parent the system does not move with the panel, and its position at the origin
    // leaves particle coordinates equal to world coordinates.
    EXPECT_FALSE(pellets->Parent());
    EXPECT_EQ(pellets->Position(), Vector3());
    const LevelDifference gain{
        .CurrentLevel = 2, .LevelMinXp = 50, .LevelMaxXp = 130, .LevelCurrentXp = 110, .XpGain = 40};
    Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<UpdateXpEvent>(gain, 1.0f, Character()));
    RunFor(0.3f);
    Toolbox::Get<IUiServiceNew>()->Close(XpPanel());
    RunFor(2);
    // Compares identity, not mere presence: the object found after closing must be the very one
    // from before, not a newly made copy.
    EXPECT_EQ(Scenes::Get().FindObject("Pellets"), pellets);
}

TEST_F(Hud, TheBarKeepsToTheBoundsOfTheLevel) {
    WaitForText("70 / 130");
    // A maximum of -1 marks a level without an end. In the second row the gain of 100 reaches back
    // to 90, below the level's start, yet the fill is simply (190 - 130) / 120 = 0.5. In the last
    // row 150 lies beyond the end, so both fill and text stop at 130.
    const struct {
        LevelDifference level;
        float fill;
        const char* text;
    } cases[] = {
        // The highest level has no end: the bar is full at what the player has.
        {{.CurrentLevel = 9, .LevelMinXp = 900, .LevelMaxXp = -1, .LevelCurrentXp = 950, .XpGain = 20}, 1, "950 / 950"},
        {{.CurrentLevel = 3, .LevelMinXp = 130, .LevelMaxXp = 250, .LevelCurrentXp = 190, .XpGain = 100},
         0.5f,
         "190 / 250"},
        {{.CurrentLevel = 2, .LevelMinXp = 50, .LevelMaxXp = 130, .LevelCurrentXp = 150, .XpGain = 10}, 1, "130 / 130"},
    };
    for (const auto& [level, fill, text] : cases) {
        Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<UpdateXpEvent>(level, 0.3f, nullptr));
        RunFor(1);
        EXPECT_FLOAT_EQ(BarFill(), fill) << text;
        EXPECT_TRUE(IsShown(text)) << text;
    }
}

TEST_F(Hud, WithoutAGainTheBarGoesOnFromWhereItStood) {
    WaitForText("70 / 130");
    const auto update = [this](const LevelDifference& level) {
        Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<UpdateXpEvent>(level, 0.3f, nullptr));
        // Two frames are far less than the 0.3 seconds of the event, so the checks that follow
        // directly can tell a bar still moving from one that jumped.
        Step(2);
    };
    // From the 70 shown, up to 110.
    update({.CurrentLevel = 2, .LevelMinXp = 50, .LevelMaxXp = 130, .LevelCurrentXp = 110});
    EXPECT_GE(BarFill(), 0.25f);
    EXPECT_LT(BarFill(), 0.5f);
    RunFor(1);
    EXPECT_FLOAT_EQ(BarFill(), 0.75f);
    // Less than the bar shows is shown at once.
    update({.CurrentLevel = 2, .LevelMinXp = 50, .LevelMaxXp = 130, .LevelCurrentXp = 90});
    EXPECT_FLOAT_EQ(BarFill(), 0.5f);
    EXPECT_TRUE(IsShown("90 / 130"));
    // A level without a span is not divided by zero.
    update({.CurrentLevel = 3, .LevelMinXp = 130, .LevelMaxXp = 130, .LevelCurrentXp = 130});
    EXPECT_FLOAT_EQ(BarFill(), 0);
    EXPECT_EQ(Scenes::Get().FindObject("Marker")->LocalPosition(), Vector3());
    EXPECT_TRUE(IsShown("130 / 130"));
}

TEST_F(Hud, TheMarkerRidesTheSpanBetweenItsAnchorsFromTheBarsOrigin) {
    WaitForText("70 / 130");
    const Ref<SceneObject> empty = Scenes::Get().FindObject("Empty"), full = Scenes::Get().FindObject("Full");
    // Moving the empty anchor off zero is what gives the test its force. With the full anchor at
    // 500, say, half a fill must put the marker at (500 - 100) * 0.5 = 200, an offset from the
    // bar's origin, and not at the midpoint 300.
    empty->SetLocalPosition({100, 0, 0});
    const LevelDifference level{.CurrentLevel = 2, .LevelMinXp = 50, .LevelMaxXp = 130, .LevelCurrentXp = 90};
    Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<UpdateXpEvent>(level, 0.3f, nullptr));
    RunFor(1);
    EXPECT_EQ(Scenes::Get().FindObject("Marker")->LocalPosition(),
              (full->LocalPosition() - empty->LocalPosition()) * 0.5f);
}

TEST_F(Hud, AnErrorDialogIsAboveEverythingAndBlocksTheWorld) {
    Await(Toolbox::Get<IUiServiceNew>()->CreateViewAsync<SpinnerDialog>(GuidOf("ui/dialogs/spinner")))->Show();
    RunFor(0.6f);
    Photograph("dialog-spinner");
    // The dialog has to survive text that could trip formatting or layout: braces, an unclosed
    // tag, a byte that is not valid UTF-8, and 5000 characters without a break. The spinner is
    // still open, so each answered click also shows that the dialog lies above it.
    for (const std::string& message : {std::string("stray {braces} <b \xff"), std::string(5000, 'x')}) {
        const Task<bool> answer = AskToReconnect(message);
        hands.Click("MessageButton");
        EXPECT_TRUE(Await(answer));
    }
    // With the spinner gone, only the error dialog is left to stop the click into the world. The
    // second click, made after the answer, must move the player and so shows that the world takes
    // clicks again.
    Toolbox::Get<IUiServiceNew>()->Close(
        Toolbox::Get<IUiServiceNew>()->GetActiveView<SpinnerDialog>(GuidOf("ui/dialogs/spinner")));

    const Task<bool> answer = AskToReconnect("Connection timed out!");
    const Vector3 start = PlayerPosition();
    ClickWorld(start + Vector3(-6, 0, -8));
    RunFor(1);
    EXPECT_EQ(PlayerPosition(), start);
    hands.Click("MessageButton");
    RunFor(0.2f);
    ClickWorld(start + Vector3(3, 0, -3));
    RunFor(1);
    EXPECT_NE(PlayerPosition(), start);
}

TEST_F(Hud, AnErrorDialogCanBeAnsweredDuringAConversation) {
    Await(Toolbox::Get<IConversationService>()->StartConversationAsync(GuidOf("conversations/forester/honey")));
    RunFor(1);
    const Task<bool> answer = AskToReconnect("Connection timed out!");
    // The object on top at this point must be the dialog's dimmer, so the conversation beneath
    // cannot take the click.
    EXPECT_EQ(Ui::ObjectAt({640, 100}), hands.Find("MessageDialog/Dimmer"));
    hands.Click("MessageButton");
    EXPECT_TRUE(Await(answer));
}

TEST_F(Hud, FitsEveryShapeOfScreen) {
    const std::tuple<const char*, int, int> screens[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"21x9", 1680, 720}};
    for (const auto& [name, width, height] : screens) {
        Global<Screen>().SetSize(width, height);
        RunFor(1);
        // Whatever lies on top at a part's own position must belong to that part; this fails when
        // another element covers it in one of the screen shapes.
        for (const char* part : {"XpBar", "IconButton", "JournalButton"})
            EXPECT_EQ(Ui::ObjectAt(hands.PositionOf(part))->IsInside(*hands.Find(part)), true);
        Photograph(std::string("hud-") + name);
        AskToReconnect("Connection timed out!");
        Photograph(std::string("dialog-") + name);
        hands.Click("MessageButton");
    }
}

TEST_F(Hud, TextsComeAndGoByThemselves) {
    hands.Click("XpBar");
    const Ref<IFloatingTextService> floating = Toolbox::Get<IFloatingTextService>();
    floating->ShowInWorld("Your bag is full", PlayerPosition() + kUp * 3.0f);
    floating->ShowOnUi("Not enough coins", {1000, 150, 0});
    floating->ShowInConversation("Not yet", hands.Find("JournalButton")->TransformPoint({-120, 120, 0}),
                                 hands.Find("JournalButton"));
    // The two differ in distance from the player: about 6.4 for the near one and 14 for the far
    // one, which is beyond the range at which a proximity text shows.
    Toolbox::Get<IWorldTextService>()->ShowAsync(WorldTextType::Proximity,
                                                 {PlayerPosition() + Vector3(-5, 0, -4), "Near"});
    Toolbox::Get<IWorldTextService>()->ShowAsync(WorldTextType::Proximity,
                                                 {PlayerPosition() + Vector3(14, 0, 0), "Far"});
    // The speech bubble comes from a behaviour tree that starts by itself on the player's
    // character, so this route is covered without a direct service call.
    Spawn(
        "BehaviourTreeOwner: {autoStart: true, root: [DisplayWorldSpeechBubbleNode: {InText: Good morning!, InOffset: "
        "[8, 3, 0], InTemplateGuid: {asset: ScriptableAssetGuid, _assetGuid: '" +
            GuidOf("ui/texts/speechBubble") + "'}}]}",
        Character());
    RunFor(1);
    const std::vector<std::string> passing{"earn experience", "Your bag is full", "Not enough coins", "Not yet"};
    for (const std::string& text : passing) EXPECT_TRUE(IsShown(text)) << text;
    Photograph("hud-texts");

    RunFor(3);
    for (const std::string& text : passing) EXPECT_FALSE(IsShown(text)) << text;
    EXPECT_TRUE(IsShown("Near") && IsShown("Good morning!"));
    EXPECT_THAT(Ui::VisibleTexts(), testing::Not(testing::Contains("Far")));
}

TEST_F(Hud, GreetsTheMorningAfterANight) {
    const Ref<IGameCalendarService> calendar = Toolbox::Get<IGameCalendarService>();
    EXPECT_FALSE(IsShown("A new day"));
    // Sets the clock to 30 before the end of the day, so that midnight falls within the wait of
    // 40.
    calendar->SetCurrentGameTime(static_cast<float>(calendar->TotalGameDayDuration()) - 30);
    WaitForText("A new day", 40);
    RunFor(1.2f);
    Photograph("hud-new-day");
    RunFor(4);
    EXPECT_FALSE(IsShown("A new day"));
}

using SceneTitle = Testing::GameTest;

// The suite uses the plain fixture under another name, so the constructor of Hud does not run and
// the test starts the client itself. The title closes on its own, so the wait must begin right
// after the start.
TEST_F(SceneTitle, NamesTheSceneAndCloses) {
    EnterGame();
    StartClient();
    WaitFor("the title", [] {
        // While the client starts there may be no toolbox yet, so its presence is tested before a
        // service is asked for.
        return Toolbox::Current() && Toolbox::Get<IUiServiceNew>()->IsViewActive(GuidOf("ui/hud/sceneTitle"));
    });
    WaitForText("Pelora Village");
    RunFor(0.8f);
    Photograph("hud-scene-title");
    RunFor(3);
    EXPECT_FALSE(Toolbox::Get<IUiServiceNew>()->IsViewActive(GuidOf("ui/hud/sceneTitle")));
}

}  // namespace

}  // namespace VEK::Pelora
