/*
 * Plays level-ups from the gain of XP to the stored reward, with a running client against a local
 * server. Most tests start a display with EarnTwoLevels, pick cards in the dialogs while that task
 * is pending, and await it afterwards; where a choice is offered, awaiting first would block, as
 * nobody would make it. Other tests get their levels from the console, from quests or from XP
 * already stored at the start. Results are read in three places that have to agree: the requests
 * the server received, the stored player and the client's own services. Forced or trimmed server
 * answers lead into the failure paths.
 */
#include <gmock/gmock.h>

#include "app/api/IEventsDispatcher.h"
#include "app/api/Toolbox.h"
#include "engine/console/Console.h"
#include "engine/entities/EntityWorld.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/ui/Label.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/IStickerService.h"
#include "net/schema/Hex.h"
#include "net/schema/game/PlayerLevelUp.pb.h"
#include "presentation/api/IUiServiceNew.h"
#include "support/Environment.h"
#include "support/game/GameTest.h"
#include "world/api/EntityTags.h"
#include "world/api/IPlayerService.h"
#include "world/api/PlayerLevelUpEvent.h"
#include "world/api/XpGainHelper.h"
#include "world/levels/LevelUpDialog.h"

namespace {

using namespace VEK::Pelora;
using LocalServer::CommandCode;
using LocalServer::StatusCode;

class LevelUpTest : public Testing::GameTest {
protected:
    /// As after an answer that brought enough XP for level 3.
    Task<> EarnTwoLevels() {
        EnterGame();
        // The server's copy gets its 140 XP before the display begins, so that the server already
        // knows of the XP when the client claims the levels.
        Player player = StoredPlayer();
        player.xp = 140;
        server.SavePlayer(player);
        // Returned without being awaited: the caller has to make the choices while the display
        // runs.
        return XpGainHelper().DisplayFullXpGainAsync({1, 0, 50, 140, 140, true});
    }

    /// By its message, since a wait that never ends makes `Await` throw too.
    template <class T>
    void ExpectNoChoice(const Task<T>& task) {
        // The wait sits in a lambda because the matcher must make the call itself to catch what it
        // throws. The template lets one check serve the display's empty task as well as the
        // dialog's selection.
        EXPECT_THAT([&] { Await(task); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("without a choice")));
    }

    /// The reward asked for by each level-up request so far: sticker and resource.
    std::vector<std::pair<int, int>> AskedRewards() const {
        // The order is that of the server's request list. A protobuf number that was not set reads
        // as 0, so a request for sticker 4 gives {4, 0} and one for resource 7 gives {0, 7}.
        std::vector<std::pair<int, int>> asked;
        for (const auto& request : server.Requests()) {
            if (request.command != CommandCode::PlayerLevelUp) continue;
            Protobuf::Game::PlayerLevelUpRequest message;
            message.ParseFromString(request.data);
            asked.emplace_back(message.stickerid(), message.resourceid());
        }
        return asked;
    }

    /// Notes the amount that each pellet shows from now on.
    void WatchPellets() {
        // Looking after each frame catches a pellet that is gone again before the test's next
        // step. The set takes the same text many times and keeps it once.
        afterFrame = [this] {
            if (const Ref<SceneObject> amount = Scenes::Get().FindObject("Pellet/Amount"))
                pelletAmounts.insert(amount->GetComponent<Label>()->Text());
        };
    }

    void OfferAChoiceOverTheJournal() {
        // The console has to be asked for before the game is entered, for LevelUp is executed
        // through it below.
        launch.hasConsole = true;
        EnterGame();
        Press("JournalButton");
        WaitForObject("JournalDialog");
        // A failed assertion here leaves only this helper; the calling test carries on with its
        // next line.
        ASSERT_TRUE(Global<Console>().Execute("LevelUp 1"));
        WaitForObject("LevelUpDialog/Hint");
        RunFor(0.5f);
    }

    // Filled by WatchPellets alone, so an empty set says nothing unless the watch was started
    // first.
    std::set<std::string> pelletAmounts;

    void Take(const std::string& slot) {
        // Waiting for the hint lets a test call this again while the next choice has yet to open.
        // The card must be clicked before TakeReward, which is not there until one is picked.
        WaitForObject("LevelUpDialog/Hint");
        RunFor(0.2f);
        hands.Click(slot);
        hands.Click("TakeReward");
    }
};

TEST_F(LevelUpTest, TwoLevelsBringTwoChoicesBeforeTheDisplayEnds) {
    const Task<> display = EarnTwoLevels();
    WaitForText("Choose your reward");
    RunFor(1);
    // Two picks in a row: the second replaces the first.
    hands.Click("Slot3");
    hands.Click("Slot1");
    RunFor(0.5f);
    Photograph("level-up");
    hands.Click("TakeReward");
    Take("Slot2");
    // Both choices are made, yet the display still has work to do before its task completes.
    EXPECT_FALSE(display.IsCompleted());
    Await(display);

    EXPECT_EQ(server.CountOf(CommandCode::PlayerLevelUp), 2);
    EXPECT_EQ(Toolbox::Get<IPlayerService>()->Level(), 3);
    // Sticker 4 lies in Slot1 at level 2, so this also shows that the pick of Slot3 was dropped.
    EXPECT_TRUE(StoredPlayer().stickers.contains(4));
    WaitForObject("Pellet/Amount");
}

/// Before a card is picked the choice has no button for the keys, and still they are its own, not the journal's behind.
TEST_F(LevelUpTest, EnterAndEscapeOnAChoiceOverTheJournalReachOnlyTheChoice) {
    OfferAChoiceOverTheJournal();
    // With no card picked, neither key may close the journal or send a request.
    for (const Key key : {Key::Escape, Key::Enter}) hands.Stroke(key);
    RunFor(1);
    EXPECT_TRUE(Testing::Hands::Find("JournalDialog")) << "the journal behind the choice closed";
    EXPECT_EQ(server.CountOf(CommandCode::PlayerLevelUp), 0);
    hands.Click("Slot1");
    // Once a card is picked, Enter takes it without a click on TakeReward.
    hands.Stroke(Key::Enter);
    WaitFor("the reward", [&] { return server.CountOf(CommandCode::PlayerLevelUp) == 1; });
}

// German would want the plural after "Münze ×15"; the count alone reads right with any number.
/// The journal's close button shows beside the choice's ribbon, yet the choice is to be made first.
TEST_F(LevelUpTest, AClickOnTheJournalBehindAChoiceClosesNothing) {
    OfferAChoiceOverTheJournal();
    Photograph("level-up-over-journal");
    hands.Click("JournalDialog/Book/Close");
    RunFor(1);
    EXPECT_TRUE(Testing::Hands::Find("JournalDialog")) << "the journal behind the choice closed";
    EXPECT_TRUE(Testing::Hands::Find("LevelUpDialog/Hint"));
}

TEST_F(LevelUpTest, InGermanACardCountsWithoutANounToAgreeWith) {
    const auto locale = Testing::WithEnvironment("LC_ALL", "de_DE.UTF-8");
    const Task<> display = EarnTwoLevels();
    WaitForText("Wähle deine Belohnung");
    RunFor(1);
    // Name and number are looked for as separate texts, so no plural has to agree with the 15.
    EXPECT_TRUE(IsShown("Münze") && IsShown("15"));
    EXPECT_FALSE(IsShown("×15"));
    Photograph("level-up-german");
}

TEST_F(LevelUpTest, AfterTwoLevelsFromTheConsoleThePlayerCanWalk) {
    launch.hasConsole = true;
    EnterGame();
    ASSERT_TRUE(Global<Console>().Execute("LevelUp 2"));
    Take("Slot1");
    Take("Slot1");
    WaitFor("level 3", [] { return Toolbox::Get<IPlayerService>()->Level() == 3; });
    WaitForScene(1);

    const Vector3 goal{3, 0, 0};
    // Arriving within half a unit of the goal shows that the dialogs have given the controls back.
    ClickWorld(goal);
    WaitFor("the arrival", [&] { return glm::distance(PlayerPosition(), goal) < 0.5f; }, 5);
}

TEST_F(LevelUpTest, RewardsCanBeChosenWithoutAPlayerCharacter) {
    const Task<> display = EarnTwoLevels();
    // This comes after the game is entered and before the first choice, so the whole of both
    // rewards is handled without a character in the world.
    DefaultWorld()->With<Character, PlayerOwnership>().DestroyAll();
    Take("Slot1");
    Take("Slot1");
    Await(display);
    EXPECT_EQ(StoredPlayer().level, 3);
}

TEST_F(LevelUpTest, ALevelUpLeftPendingIsOfferedAtTheNextStart) {
    StartClientAs([](Player& player) {
        player.name = "Robin";
        // 60 XP bring one level, where the 140 of EarnTwoLevels bring two, so a single choice is
        // enough.
        player.xp = 60;
    });
    WaitForObject("LevelUpDialog");
    RunFor(3);
    Photograph("level-up-at-start");
    Take("Slot1");
    WaitFor("the level", [this] { return StoredPlayer().level == 2; });
}

TEST_F(LevelUpTest, ADialogClosedWithoutAChoiceEndsTheDisplay) {
    const Task<> display = EarnTwoLevels();
    WaitForText("Choose your reward");
    // Closing the dialog makes its pending choice fail, and that failure reaches the display's
    // task instead of leaving it waiting for good.
    Toolbox::Get<IUiServiceNew>()->CloseAllAsync();
    ExpectNoChoice(display);
    EXPECT_EQ(server.CountOf(CommandCode::PlayerLevelUp), 0);
}

TEST_F(LevelUpTest, ADialogLeftOpenAtQuitIsNoError) {
    EarnTwoLevels();
    WaitForText("Choose your reward");
    // The runtime stops while the display still waits for a choice; the pending task may not turn
    // into a reported error.
    StopRuntime();
    EXPECT_EQ(TakeErrors(), "");
    EXPECT_EQ(server.CountOf(CommandCode::PlayerLevelUp), 0);
}

/// Also while the first reward is being confirmed, which a second dialog used to break off.
TEST_F(LevelUpTest, ASecondLevelUpLeavesTheChoiceToTheDisplayUnderWay) {
    const Task<> first = EarnTwoLevels();
    WaitForText("Choose your reward");
    const Task<> second = XpGainHelper().DisplayFullXpGainAsync({1, 0, 50, 140, 0, true});
    // The second display ends by itself while the first still waits, and the hint awaited next
    // shows that the dialog is still open.
    Await(second);
    WaitForObject("LevelUpDialog/Hint");
    RunFor(0.2f);
    hands.Click("Slot1");
    hands.Click("TakeReward");
    // Started directly after the click, while the first reward is still being confirmed. One more
    // choice then has to end both this display and the first.
    const Task<> third = XpGainHelper().DisplayFullXpGainAsync({1, 0, 50, 140, 0, true});
    Take("Slot1");
    Await(first);
    Await(third);
    // Three displays ran, but there were two levels to claim, hence two requests.
    EXPECT_EQ(server.CountOf(CommandCode::PlayerLevelUp), 2);
    EXPECT_EQ(StoredPlayer().level, 3);
    EXPECT_FALSE(IsShown("Choose your reward"));
}

TEST_F(LevelUpTest, AChoiceFailsWhenItsShowIsReplacedOrFailsBeforeTheViewIsActive) {
    EnterGame();
    const std::string guid = Toolbox::Get<IUiTemplateLookupService>()->LevelUpStickerSelectionDialogTemplateRef();
    const auto open = [&] { return Await(Toolbox::Get<IUiServiceNew>()->CreateViewAsync<LevelUpDialog>(guid)); };

    auto dialog = open();
    // Four items are more than the dialog has slots for, so this Show fails, and a choice asked
    // for afterwards must fail too rather than wait.
    dialog->Show({2, std::vector<LevelUpItem>(4)});
    ExpectNoChoice(dialog->GetSelectedItemAsync());
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("than the dialog has slots"));
    WaitForScene(1);

    dialog = open();
    dialog->Show({2, {LevelUpItem()}});
    // This must be fetched before the second Show, which makes the earlier choice fail.
    const auto replaced = dialog->GetSelectedItemAsync();
    dialog->Show({2, {LevelUpItem()}});
    ExpectNoChoice(replaced);
    Toolbox::Get<IUiServiceNew>()->Close(dialog);
    // A choice asked for after the dialog has closed fails as well.
    ExpectNoChoice(dialog->GetSelectedItemAsync());
}

TEST_F(LevelUpTest, AConfirmationGraphThatFailsClosesTheDialog) {
    const Task<> display = EarnTwoLevels();
    Take("Slot1");
    // The graph is stopped as unsuccessful while it confirms the reward. The display must then end
    // without a choice and the dialog must go.
    WaitForObject("LevelUpDialog/Screen")->GetComponent<GraphOwner>()->StopBehaviour(false);
    ExpectNoChoice(display);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("did not succeed"));
    EXPECT_FALSE(IsShown("Level up!"));
}

TEST_F(LevelUpTest, AChoiceAnsweredWithoutALevelAppliesTheRestAndEndsTheDisplay) {
    const Task<> display = EarnTwoLevels();
    const auto stickers = Toolbox::Get<IStickerService>();
    // Without this check the sticker found at the end could have been there from the start.
    ASSERT_FALSE(stickers->HasSticker(4));
    int levelUps = 0;
    Toolbox::Get<IEventsDispatcher>()->AddListener<PlayerLevelUpEvent>([&] { ++levelUps; });
    server.ForceStatus(CommandCode::PlayerLevelUp, StatusCode::Ok, "\x12\x01\x04");  // sticker 4, and no level
    Take("Slot1");
    // The sticker is applied although the missing level makes the display throw; the level stays 1
    // and no level-up event is sent.
    EXPECT_THAT([&] { Await(display); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("lacks its LevelParam")));
    EXPECT_TRUE(stickers->HasSticker(4));
    EXPECT_EQ(std::pair(Toolbox::Get<IPlayerService>()->Level(), levelUps), std::pair(1, 0));
}

TEST_F(LevelUpTest, TheLastCardTappedGlowsGrowsIsTickedAndIsTaken) {
    EarnTwoLevels();
    WaitForObject("LevelUpDialog/Hint");
    RunFor(0.2f);
    // Slot, glowing, ticked, at the selected scale.
    using Look = std::tuple<int, bool, bool, float>;
    const auto looks = [] {
        std::vector<Look> all;
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string name = "Slot" + std::to_string(slot);
            const Ref<SceneObject> card = Scenes::Get().FindObject(name + "/Holder/Card");
            // The tick is searched among inactive objects too, since on a card that is not picked
            // it is switched off.
            all.emplace_back(slot, card->Find("Glow")->IsActiveSelf(),
                             Scenes::Get().FindObject(name + "/Tick", Search::IncludeInactive)->IsActiveSelf(),
                             card->LocalScale().x);
        }
        return all;
    };
    // A new card is unselected: its template's glow is put out.
    EXPECT_EQ(looks(), (std::vector<Look>{{1, false, false, 1}, {2, false, false, 1}, {3, false, false, 1}}));
    EXPECT_FALSE(hands.Find("TakeReward"));

    hands.Click("Slot1");
    hands.Click("Slot2");
    EXPECT_EQ(looks(), (std::vector<Look>{{1, false, false, 1}, {2, true, true, 1.08f}, {3, false, false, 1}}));
    hands.Click("TakeReward");
    // The request goes out some time after the click, so the test waits for it before comparing.
    WaitFor("the choice", [this] { return !AskedRewards().empty(); });
    EXPECT_EQ(AskedRewards(), (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST_F(LevelUpTest, EachCardAsksOnlyForItsOwnRewardAndBringsIt) {
    const Task<> display = EarnTwoLevels();
    // Level 2 offers one sticker before its two resources; level 3's second resource is 3 of resource 7.
    Take("Slot1");
    Take("Slot3");
    Await(display);
    // Slot1 at level 2 is sticker 4, and Slot3 at level 3 is resource 7; the half that was not
    // chosen stays 0.
    EXPECT_EQ(AskedRewards(), (std::vector<std::pair<int, int>>{{4, 0}, {0, 7}}));
    EXPECT_TRUE(Toolbox::Get<IStickerService>()->HasSticker(4));
    EXPECT_EQ(Toolbox::Get<IInventoryService>()->GetItemAmount(7), StoredPlayer().items[7]);
    // A lower bound, so that any of resource 7 owned before the reward does no harm.
    EXPECT_GE(StoredPlayer().items[7], 3);
}

TEST_F(LevelUpTest, AResourceAnsweredWithoutALevelStillReachesTheInventoryAndFlies) {
    const Task<> display = EarnTwoLevels();
    const auto inventory = Toolbox::Get<IInventoryService>();
    const std::int64_t before = inventory->GetItemAmount(1);
    // Leaving 99 out of the answer is what takes away its level, while the reward itself stays in.
    server.DropFromAnswer(CommandCode::PlayerLevelUp, {99});
    Take("Slot2");
    WatchPellets();
    EXPECT_THAT([&] { Await(display); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("lacks its LevelParam")));
    EXPECT_EQ(inventory->GetItemAmount(1), before + 15);
    // The pellet may show up only after the display has thrown, so the watch gets another half
    // second.
    RunFor(0.5f);
    EXPECT_THAT(pelletAmounts, testing::Contains("+15"));
    EXPECT_EQ(Toolbox::Get<IPlayerService>()->Level(), 1);
}

TEST_F(LevelUpTest, AnItemThatTheRewardLowersIsAppliedWithoutAPellet) {
    EnterGame([](Player& player) { player.items[1] = 20; });
    Player player = StoredPlayer();
    player.xp = 60;
    server.SavePlayer(player);
    const Task<> display = XpGainHelper().DisplayFullXpGainAsync({1, 0, 50, 60, 0, true});
    // Two of resource 1, and level 2 with 140 XP.
    server.ForceStatus(CommandCode::PlayerLevelUp, StatusCode::Ok, Hex("1A 04 08 01 10 02 9A 06 05 08 02 10 8C 01"));
    WatchPellets();
    // The forced answer and the watch must both be in place before the reward is taken.
    Take("Slot2");
    Await(display);
    RunFor(1);
    // The answer gives the new total, not a gain: 20 owned and an answer of 2 leave 2, not 22. A
    // drop of 18 has nothing to fly.
    EXPECT_EQ(Toolbox::Get<IInventoryService>()->GetItemAmount(1), 2);
    EXPECT_TRUE(pelletAmounts.empty());
    EXPECT_EQ(Toolbox::Get<IPlayerService>()->Level(), 2);
}

TEST_F(LevelUpTest, WithNoRewardOnOfferNoDialogOpens) {
    server.ForceStatus(CommandCode::PlayerLevelChoices, StatusCode::Ok);
    // Awaited directly, since with no reward on offer there is no choice to wait for.
    Await(EarnTwoLevels());
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("no reward is offered"));
    EXPECT_FALSE(IsShown("Choose your reward"));
    EXPECT_EQ(server.CountOf(CommandCode::PlayerLevelUp), 0);
}

TEST_F(LevelUpTest, QuestsCompletedOneAfterTheOtherOfferEveryLevelWithoutAnError) {
    launch.hasConsole = true;
    EnterGame();
    for (const char* quest : {"welcome", "repairFarm", "firstHarvest", "marketDay", "deeperWell"})
        ASSERT_TRUE(Global<Console>().Execute(std::string("CompleteQuest ") + quest)) << quest;
    // Four seconds pass before each look, so a later choice has time to open. The loop needs no
    // count of levels and ends when no choice is left.
    for (RunFor(4); IsShown("Choose your reward"); RunFor(4)) Take("Slot1");
    EXPECT_EQ(TakeErrors(), "");
    // The player starts at level 1 and claims each further level with one request, so level 4, for
    // example, would take three.
    EXPECT_EQ(server.CountOf(CommandCode::PlayerLevelUp), StoredPlayer().level - 1);
    EXPECT_GT(StoredPlayer().level, 1);
    EXPECT_EQ(Toolbox::Get<IPlayerService>()->Level(), StoredPlayer().level);
}

}  // namespace
