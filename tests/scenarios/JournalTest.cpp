/*
 * Plays through the journal as a player would, from its button in the display to the quest,
 * profile, support and ranking pages, and checks the quest messages that appear outside it. A test
 * enters the game with a chosen set of open tasks, opens the journal or feeds in quest progress,
 * and reads the result from the scene. Progress usually goes straight to the client's quest
 * service, while one test gathers wood and lets the server send it. The support tests replace the
 * system's link opener with a small script that records what it was given.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "content/api/IBalancingService.h"
#include "dialogue/api/AnyQuestUpdatedEvent.h"
#include "dialogue/api/IConversationService.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/journal/IJournalService.h"
#include "dialogue/journal/JournalPageChapter.h"
#include "dialogue/journal/JournalQuestEntry.h"
#include "dialogue/rewards/QuestRewardList.h"
#include "engine/assets/BundleFormat.h"
#include "engine/core/Files.h"
#include "engine/input/Screen.h"
#include "engine/network/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Ui.h"
#include "presentation/api/IUiServiceNew.h"
#include "support/Environment.h"
#include "support/game/GameTest.h"
#include "world/api/ILoadingScreenService.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneSwitchService.h"

namespace VEK::Pelora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Testing::WithEnvironment;

// Task numbers carry their quest in the hundreds: 402 belongs to quest 4. The helpers rely on
// this, so a test names tasks only.
class Journal : public Testing::GameTest {
protected:
    /// With those tasks open, and every quest before the first done.
    void EnterAt(const std::vector<int>& tasks) {
        // The list must begin with its lowest quest, since finished quests are counted up to that
        // one. {201, 402} opens quests 2 and 4 and finishes quest 1, leaving 3 neither open nor
        // done. An empty list finishes quests 1 to 7. The ampersand and spaces in the name matter
        // to the support tests, which expect them encoded in the address.
        EnterGame([&](Player& player) {
            player.name = "Jo & Co";
            player.level = 2;
            player.xp = 90;
            player.openQuests.clear();
            for (const int task : tasks) player.openQuests[task / 100] = {task};
            for (int quest = 1; quest < (tasks.empty() ? 8 : tasks.front() / 100); ++quest)
                player.finishedQuests.insert(quest);
        });
    }

    void OpenJournal() {
        hands.Click("JournalButton");
        // The dialog object exists before its contents are ready, so a further second is given to
        // loading; LeavingWhileItLoads clicks the button itself to avoid this wait.
        WaitForObject("JournalDialog");
        RunFor(1);
    }

    Ref<SceneObject> MainTab(int index) const { return hands.Find("MainTabs")->Child(index); }
    // The position is dereferenced without a test, so the object must have a place on the screen.
    void Click(const Ref<SceneObject>& object) { hands.Click(*Ui::ScreenPositionOf(object)); }

    static Protobuf::QuestParam Progress(int taskId, int current = 0, int target = 0) {
        Protobuf::QuestParam quest;
        quest.set_questid(taskId / 100);
        quest.mutable_task()->set_taskid(taskId);
        quest.mutable_task()->set_currentvalue(current);
        quest.mutable_task()->set_targetvalue(target);
        return quest;
    }
    // Hands the progress to the client's quest service directly, without a round trip to the
    // server, whose stored player stays as it was.
    static void Report(const Protobuf::QuestParam& quest) { Toolbox::Get<IQuestService>()->UpdateQuestProgress(quest); }
};

TEST_F(Journal, ShowsTheChapterAndOneExpandedQuestAtATime) {
    EnterAt({201, 402});
    OpenJournal();
    for (const char* text : {"The Silent Bell", "Raise the Roof", "0/6", "Gather wood", "Market Day"})
        EXPECT_TRUE(IsShown(text)) << text;
    Photograph("journal-quests");
    const auto screenRect = [](const std::string& name) {
        const Ref<UiRect> rect = Testing::Hands::Find(name)->GetComponent<UiRect>();
        const Rect local = rect->LocalRect();
        const Vector2 a = rect->LocalToScreen(local.Min()).value(), b = rect->LocalToScreen(local.Max()).value();
        // The two corners may swap sides on the way to screen coordinates, so the smaller value
        // becomes the origin and the size is taken without its sign.
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    const Rect tab = screenRect("SubTabs"), bar = screenRect("XpBar");
    EXPECT_TRUE(tab.x >= bar.Max().x || tab.Max().y <= bar.y) << "the tab covers the XP numbers";
    hands.Click("Hint");
    WaitForText("log pile");

    // Opening, closing and opening again during the first fill must not fill it twice.
    const Ref<SceneObject> second = hands.Find("Rows")->Child(1);
    // Clicking the button component directly lets no frame pass between the taps, so all three
    // fall into the first fill. Open, close, open leaves the second quest expanded and the first
    // collapsed, which hides "Gather wood". Two rewards must be listed; a second fill would make
    // four.
    for (int tap = 0; tap < 3; ++tap) second->Find("Header")->GetComponent<Button>()->Click();
    RunFor(1);
    EXPECT_FALSE(IsShown("Gather wood"));
    EXPECT_EQ(second->FindDescendant("RewardList")->ChildCount(), 2);
    Click(second->Find("Header"));
    EXPECT_FALSE(hands.Find("Details"));
}

TEST_F(Journal, TheProfileLeadsToTheRankingAndToSupport) {
    EnterAt({201});
    OpenJournal();
    Click(MainTab(1));
    WaitForText("Jo & Co");
    EXPECT_EQ(hands.Find("ProfilePage/Amount")->GetComponent<Label>()->Text(), "90 / 130");
    // Level 2 runs from 50 to 130, so 90 XP is (90 - 50) / 80 = 0.5. The fill is drawn by moving
    // its right anchor, which is why the anchor is read.
    EXPECT_EQ(hands.Find("ProfilePage/Fill")->GetComponent<UiRect>()->AnchorMax().x, 0.5f);
    EXPECT_FALSE(IsShown("The Silent Bell"));
    RunFor(0.3f);
    Photograph("journal-profile");

    const std::string record = folder.Path("arguments");
    WriteFileAtomically(folder.Path("xdg-open"), "#!/bin/sh\nprintf '%s|%s' $# \"$1\" > " + record + "\n");
    chmod(folder.Path("xdg-open").c_str(), 0700);
    {
        // PATH names only the test folder for the click, so no real browser can be started. The
        // script still runs, because its shell is given by full path and printf is built into
        // common shells.
        const auto path = WithEnvironment("PATH", folder.Path());
        hands.Click("Support");
    }
    // The opener is a process of its own, so the file is polled for up to 1000 * 10 ms = 10
    // seconds. The shell creates it empty before printf writes, hence the test for content and not
    // for existence.
    for (int wait = 0; wait < 1000 && ReadFile(record).value_or("").empty(); ++wait) usleep(10'000);
    const std::string support =
        server.Address() + "/support?player=" + std::to_string(StoredPlayer().id) + "&version=1.0.0&name=Jo%20%26%20Co";
    EXPECT_EQ(ReadFile(record), "1|" + support);
    // Fetching the recorded address shows that it also leads to a page the server really has.
    const HttpResponse page = Await(HttpGetAsync(support));
    EXPECT_EQ(page.status, 200);
    EXPECT_THAT(page.body, HasSubstr("<h1>Help and support</h1>"));

    {
        // With no opener to be found, the address has to appear in the message, so the player can
        // still reach the page by hand.
        const auto path = WithEnvironment("PATH", folder.Path("nowhere"));
        hands.Click("Support");
    }
    WaitForText("No web browser could be opened.");
    EXPECT_TRUE(IsShown(server.Address() + "/support?player="));
    RunFor(0.5f);
    Photograph("journal-support-without-browser");
    hands.Click("MessageButton");
    WaitFor("the message to close", [this] { return !IsShown("No web browser"); });

    hands.Click("Ranking");
    WaitFor("the ranking", [] { return Toolbox::Get<IUiServiceNew>()->IsViewActive(GuidOf("ui/profile/ranking")); });
    RunFor(1);
    Photograph("journal-ranking");
    // While the ranking lies over the journal, the journal's own close button must be away. Escape
    // then closes the ranking alone and brings that button back.
    EXPECT_FALSE(hands.Find("Book/Close")) << "two close buttons";
    hands.Stroke(Key::Escape);
    WaitForObject("Book/Close");
    EXPECT_FALSE(Toolbox::Get<IUiServiceNew>()->IsViewActive(GuidOf("ui/profile/ranking")));
}

TEST_F(Journal, SupportOpensTheHelpPageInThePlayersLanguage) {
    const std::string record = folder.Path("arguments");
    WriteFileAtomically(folder.Path("xdg-open"), "#!/bin/sh\nprintf '%s' \"$1\" > " + record + "\n");
    chmod(folder.Path("xdg-open").c_str(), 0700);
    const struct {
        std::string locale, path, language, title;
    } players[] = {{"de_DE.UTF-8", "/hilfe", "de", "Hilfe und Kontakt"},
                   {"en_GB.UTF-8", "/support", "en", "Help and support"}};
    for (const auto& player : players) {
        SCOPED_TRACE(player.locale);
        // Set before the game is entered and held for the whole round, so the page texts and the
        // support address are both made under this locale.
        const auto locale = WithEnvironment("LC_ALL", player.locale);
        // Without this the second round would find the first round's address, and the polling
        // below would end at once with the wrong one.
        std::filesystem::remove(record);
        EnterAt({201});
        OpenJournal();
        Click(MainTab(1));
        WaitForText(player.title);
        {
            const auto path = WithEnvironment("PATH", folder.Path());
            hands.Click("Support");
        }
        for (int wait = 0; wait < 1000 && ReadFile(record).value_or("").empty(); ++wait) usleep(10'000);
        const std::string url = server.Address() + player.path + "?player=" + std::to_string(StoredPlayer().id) +
                                "&version=1.0.0&name=Jo%20%26%20Co";
        EXPECT_EQ(ReadFile(record), url);
        const HttpResponse page = Await(HttpGetAsync(url));
        EXPECT_EQ(page.status, 200);
        EXPECT_THAT(page.body, HasSubstr("<html lang=\"" + player.language + "\">"));
        EXPECT_THAT(page.body, HasSubstr("<h1>" + player.title + "</h1>"));
    }
}

TEST_F(Journal, WithoutAGatewayOptionSupportLiesOnTheContentsGatewayAndAFailingOpenerSaysWhere) {
    const std::string record = folder.Path("arguments");
    // Writes the address first and fails afterwards, so the test can check both what was passed
    // and how the exit code 4 is reported.
    WriteFileAtomically(folder.Path("xdg-open"), "#!/bin/sh\nprintf '%s' \"$1\" > " + record + "\nexit 4\n");
    chmod(folder.Path("xdg-open").c_str(), 0700);
    EnterAt({201});
    // Cleared only after entering, when the connection to the test server already stands; from
    // here on the support address has to come from the content.
    Global<LaunchOptions>().gatewayUrl.clear();  // as when the client starts without --gateway
    OpenJournal();
    Click(MainTab(1));
    WaitForText("Help and support");
    {
        const auto path = WithEnvironment("PATH", folder.Path());
        hands.Click("Support");
        // Waits inside the block, so the changed PATH stays in force until the failure has been
        // reported.
        WaitForText("No web browser could be opened.");
    }
    EXPECT_THAT(ReadFile(record).value_or(""), StartsWith("http://127.0.0.1:8080/support?player="));
    EXPECT_TRUE(IsShown("http://127.0.0.1:8080/support?player="));
    EXPECT_THAT(LogText(), HasSubstr("xdg-open failed with exit code 4"));
}

// Levels begin at 0, 50, 130, 250, 420 … 2300 XP (level 10, the top).
TEST_F(Journal, TheProfileShowsTheXpTowardsTheNextLevelAndAFullBarAtTheTop) {
    // The fill is the share of the current level's span: 40 / 50 = 0.8 at level 1, and (190 - 130)
    // / 120 = 0.5 at level 3. Exactly at a level's start it is 0 and the fill object may be
    // hidden. At the top, text and bar use the player's own XP on both sides.
    const struct {
        int level;
        std::int64_t xp;
        std::string text;
        float fill;  // a hidden fill is 0
        // Rows that leave this out get the usual 420. The last row sets it to 250, where level 4
        // also begins, so the span is zero and the bar must be full instead of dividing by it.
        std::int64_t levelFiveBeginsAt = 420;
    } cases[] = {
        {1, 40, "40 / 50", 0.8f},       {3, 190, "190 / 250", 0.5f},    {4, 250, "250 / 420", 0},
        {10, 2500, "2,500 / 2,500", 1}, {10, 2300, "2,300 / 2,300", 1}, {4, 250, "250 / 250", 1, 250},
    };
    for (const auto& [level, xp, text, fill, levelFiveBeginsAt] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level << " with " << xp << " XP");
        EnterGame([&](Player& player) {
            player.level = level;
            player.xp = xp;
        });
        // Changed before the journal opens, since the profile computes its bar from this value.
        // Each round writes it again, so no round depends on the one before.
        Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<playerLevelType>(5)->requiredXp = levelFiveBeginsAt;
        OpenJournal();
        Click(MainTab(1));
        WaitForObject("ProfilePage/Amount");
        RunFor(0.3f);
        EXPECT_EQ(hands.Find("ProfilePage/Amount")->GetComponent<Label>()->Text(), text);
        const Ref<SceneObject> shown = hands.Find("ProfilePage/Fill");
        EXPECT_FLOAT_EQ(shown ? shown->GetComponent<UiRect>()->AnchorMax().x : 0, fill);
        if (level == 10 && xp == 2500) Photograph("journal-profile-top-level");
    }
}

TEST_F(Journal, LeavingWhileItLoadsLeavesNothingBehind) {
    EnterAt({201});
    // Each round gets further, since what has loaded stays loaded.
    for (int frames = 0; frames < 12; ++frames) {
        hands.Click("JournalButton");
        WaitForObject("JournalDialog");
        Step(frames % 3);
        // The tabs may not be built yet after so few frames, and asking for the second one is only
        // valid once there are children.
        const bool hasTabs = hands.Find("MainTabs")->ChildCount() > 0;
        if (hasTabs && frames % 2 == 1) MainTab(1)->GetComponent<Button>()->Click();
        // Both pages are held before closing, so that anything still loading and attached to them
        // afterwards can be counted.
        const Ref<SceneObject> left = hands.Find("LeftPage");
        const Ref<SceneObject> right = hands.Find("RightPage");
        hands.Find("Book/Close")->GetComponent<Button>()->Click();
        RunFor(0.3f);
        ASSERT_EQ(left->ChildCount() + right->ChildCount(), 0) << frames;
    }
    OpenJournal();
    // The interrupted rounds must not have left rows or a selected tab behind: one open quest
    // gives one row, and the first tab is the chosen one.
    EXPECT_EQ(hands.Find("Rows")->ChildCount(), 1);
    EXPECT_TRUE(MainTab(0)->Find("Highlight")->IsActiveSelf());
    EXPECT_FALSE(MainTab(1)->Find("Highlight")->IsActiveSelf());
}

TEST_F(Journal, TheChapterPageCanListItsHistory) {
    EnterAt({201});
    OpenJournal();
    const auto page = hands.Find("ChapterPage")->GetComponent<JournalPageChapter>();
    const Ref<IQuestService> quests = Toolbox::Get<IQuestService>();
    // History is given the content of quests 1 and 2, with 2 as the active one, and must make one
    // entry for each. Disposing of the page has to take these entries away again.
    Await(
        page->AddHistory({.AllQuests = {quests->GetQuestInfo(1).BalancingAsset, quests->GetQuestInfo(2).BalancingAsset},
                          .ActiveQuestIds = {2}}));
    EXPECT_TRUE(IsShown("You gave the old farm a new roof."));
    EXPECT_FALSE(IsShown("You arrived in Pelora"));
    EXPECT_EQ(hands.Find("History")->ChildCount(), 2);
    page->Dispose();
    EXPECT_EQ(hands.Find("History")->ChildCount(), 0);
}

TEST_F(Journal, AfterTheLastQuestItTellsTheEnd) {
    EnterAt({});
    OpenJournal();
    // With all quests finished there is no chapter to show. The logged error belongs to the
    // expected result, next to the closing text that the player gets instead.
    EXPECT_THAT(TakeErrors(), HasSubstr("No active chapters, cannot display chapter page."));
    EXPECT_TRUE(IsShown("The bell is home"));
    Photograph("journal-end");
    Click(MainTab(1));
    WaitForText("Jo & Co");
    Step(2);
    EXPECT_FALSE(IsShown("The bell is home"));
}

TEST_F(Journal, MessagesShowInTurnAndOneThatCannotBeBuiltHoldsNothingUp) {
    EnterAt({201});
    const auto unknown = MakeOwned<AnyQuestUpdatedEvent>();
    // Task 9901 points to quest 99, for which no message can be built. The error must be logged,
    // and the ordinary reports that follow must still be shown.
    unknown->UpdatedOrNewQuests = {Progress(9901)};
    Toolbox::Get<IEventsDispatcher>()->SendEvent(unknown);
    EXPECT_NE(TakeErrors(), "");

    Report(Progress(201, 2, 6));
    WaitForText("2/6");
    RunFor(0.5f);
    Photograph("hud-quest-message");
    Report(Progress(202, 0, 1));
    RunFor(1);
    EXPECT_TRUE(IsShown("2/6"));
    // Between two messages there may be a moment with none, so the condition asks for a message to
    // be present as well as for the old text to be gone.
    WaitFor("the next message", [this] { return hands.Find("QuestMessage") && !IsShown("2/6"); });
    RunFor(0.6f);
    EXPECT_TRUE(IsShown("Gather wood"));
    Photograph("hud-quest-message-done");
    // Moving on to task 202 first shows "Gather wood" and only then the new count of 0/1.
    WaitForText("0/1");
    hands.Click("QuestMessage");
    WaitForText("The Silent Bell");
}

/// The message of a task that only advanced shows where it stands now, and one that ends in a conversation is not
/// ticked before its quest moves on, however much the player holds.
TEST_F(Journal, AMessageShowsTheProgressNowAndTicksOnlyWhatIsDone) {
    EnterAt({603, 701});
    std::set<std::string> seen;
    // Collects the texts of each frame, because an outdated "0/2" could flash up briefly and be
    // missed by a check made later. It is installed before the first report for that reason.
    afterFrame = [&] {
        for (const std::string& text : Ui::VisibleTexts()) seen.insert(text);
    };
    // Reads the colour of the message's panel, so a message must be on the screen when this is
    // called.
    const auto isTicked = [this] {
        return hands.Find("QuestMessage")->GetComponent<Panel>()->GetColor() == Color::Parse("#DDF2C4");
    };
    Report(Progress(603, 1, 2));
    WaitForText("1/2");
    EXPECT_FALSE(seen.contains("0/2"));
    Report(Progress(603, 2, 2));
    WaitForText("2/2");
    RunFor(0.5f);
    EXPECT_FALSE(isTicked()) << "the honey is not given yet";
    // The old message has to be gone before the next report, or the colour checked below could
    // still be that of the honey message.
    WaitFor("the message to go", [this] { return !hands.Find("QuestMessage"); });
    Report(Progress(701, 1, 1));
    WaitForText("1/1");
    RunFor(0.5f);
    EXPECT_TRUE(isTicked()) << "the bell is found";
}

TEST_F(Journal, GatheringShowsTheProgressThatTheServerPushes) {
    EnterAt({201});
    const Vector3 pile = WaitForObject("Wood101/LogPile")->Position();
    // Puts the player near the pile but not on it; the click then makes the character walk up, and
    // the chop button is pressed after 3 seconds.
    Toolbox::Get<IPlayerService>()->Teleport(pile + Vector3(3, 0, -5));
    RunFor(2);
    ClickWorld(pile + kUp);
    RunFor(3);
    hands.Click("ChopButton");
    WaitForText("3/6");
    // The test reports nothing itself here, so the 3 in the client's quest service can only have
    // come through playing.
    EXPECT_EQ(Toolbox::Get<IQuestService>()->GetQuestTaskInfo(201).CurrentAmount, 3);
}

TEST_F(Journal, MessagesWaitForTheEndOfAConversation) {
    EnterAt({201});
    const Ref<IUiServiceNew> views = Toolbox::Get<IUiServiceNew>();
    const auto conversation =
        Await(views->CreateViewAsync<AUiViewNew>(GuidOf("ui/conversation/dialog"), {GuidOf("ui/hud/buttonPanel")}));
    Report(Progress(201, 2, 6));
    // If the message were shown and used up during these 8 seconds, the short wait after closing
    // would fail; passing means it was held back.
    RunFor(8);
    views->Close(conversation);
    WaitForText("2/6", 2);
}

TEST_F(Journal, TheButtonAndItsMessagesOutlastSceneSwitches) {
    EnterAt({201});
    int gathered = 0;
    // Goes to scene 2 and back to 1. In each, the message is up when the switch begins, and
    // afterwards the button must still be there while the message is gone.
    for (const int scene : {2, 1}) {
        Report(Progress(201, ++gathered, 6));
        WaitForText(std::to_string(gathered) + "/6");
        Await(Toolbox::Get<ILoadingScreenService>()->ShowAsync(""));
        Await(Toolbox::Get<ISceneSwitchService>()->SwitchSceneAsync({.SceneId = scene}));
        WaitForScene(scene);
        EXPECT_TRUE(hands.Find("JournalButton"));
        EXPECT_FALSE(hands.Find("QuestMessage"));
    }
}

TEST_F(Journal, FitsInGermanOnANarrowScreen) {
    // An Austrian locale must lead to the German texts too, so the language is chosen by its "de"
    // and not by the region.
    const auto locale = WithEnvironment("LC_ALL", "de_AT.UTF-8");
    EnterAt({702});
    Global<Screen>().SetSize(1024, 768);
    OpenJournal();
    EXPECT_TRUE(IsShown("Die stumme Glocke"));
    Photograph("journal-quests-german");
    Click(MainTab(1));
    WaitForText("Gut zu wissen");
    RunFor(0.3f);
    Photograph("journal-profile-german");
    hands.Click("Ranking");
    WaitFor("the ranking", [] { return Toolbox::Get<IUiServiceNew>()->IsViewActive(GuidOf("ui/profile/ranking")); });
    RunFor(1);
    Photograph("journal-ranking-german");
}

}  // namespace

}  // namespace VEK::Pelora
