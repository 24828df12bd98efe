/*
 * Drives the developer console inside a running game and checks what a typed command does to the
 * client, to the stored player and to the console's last line of output. A test typically arranges
 * a player through EnterGame, sends a line through Run, then compares client services with
 * StoredPlayer or reads Output().back(). Anything that bends the server's answer, such as
 * ForceStatus or DropFromAnswer, has to be set before the line runs. Entering the game again gives
 * a case a fresh start, while cases that share one entry build on what earlier lines left behind.
 */
#include <gmock/gmock.h>

#include "QuestReplies.h"
#include "SampleWorld.h"
#include "dialogue/api/IQuestService.h"
#include "engine/console/Console.h"
#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/ScrollView.h"
#include "farming/api/IStickerService.h"
#include "farming/api/InteractableId.h"
#include "farming/api/MonoInteractableSpot.h"
#include "net/schema/cheat/CompleteQuestCheat.pb.h"
#include "net/schema/cheat/CompleteQuestTaskCheat.pb.h"
#include "presentation/api/IUiServiceNew.h"
#include "support/game/GameTest.h"
#include "world/api/IPlayerService.h"
#include "world/npcs/MonoNpcAnimationState.h"

namespace VEK::Pelora {
namespace {

using LocalServer::CommandCode;
using LocalServer::StatusCode;
using testing::HasSubstr;

class DeveloperCommands : public Testing::GameTest {
protected:
    DeveloperCommands() { launch.hasConsole = true; }

    // Execute reports whether the line was taken as a command, not whether it succeeded: refused
    // commands pass through here too, so callers check the outcome themselves. The half second
    // lets the answer arrive and be applied before they look. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void Run(const std::string& line) {
        ASSERT_TRUE(Global<Console>().Execute(line)) << line;
        RunFor(0.5f);
    }

    // Quests 1 to 3 are finished and quest 4 stands at task 404, so a forced completion of quest 4
    // meets a client that really has it open.
    void EnterAtTheMarketDaysEnd() {
        EnterGame([](Player& player) {
            player.openQuests = {{4, {404}}};
            player.finishedQuests = {1, 2, 3};
        });
    }

    /// Forces the market day's answer on the developer command that `line` sends.
    void CompleteTheMarketDay(const std::string& line, const MarketDayDone& reply) {
        // The two commands are answered with different message types, so the same reply is
        // serialized as the one that the line's command expects. The space after the name keeps
        // CompleteQuestTaskId, which sends the regular CompleteQuestTask, from matching.
        if (line.starts_with("CompleteQuestTask ")) {
            server.ForceStatus(CommandCode::CompleteQuestTaskCheat, StatusCode::Ok,
                               reply.Bytes<Protobuf::Game::CompleteQuestTaskCheatResponse>());
        } else {
            server.ForceStatus(CommandCode::CompleteQuestCheat, StatusCode::Ok,
                               reply.Bytes<Protobuf::Game::CompleteQuestCheatResponse>());
        }
        Run(line);
    }

    // One line for each branch of CompleteTheMarketDay, so a test that loops over both proves that
    // the two answers are applied alike.
    static constexpr const char* kCompletions[] = {"CompleteQuestId 4", "CompleteQuestTask sealTheDeal"};
};

TEST_F(DeveloperCommands, ExistOnlyWithTheConsole) {
    // Overrides the fixture's constructor, and has to come before EnterGame to count for the game
    // being started.
    launch.hasConsole = false;
    EnterGame();
    for (const char* name : {"MakeMeRich", "AddXp", "CompleteQuest"})
        EXPECT_FALSE(Global<Console>().IsRegistered(name));
}

/// Typed while the world takes clicks, so that only the console takes the keys.
TEST_F(DeveloperCommands, HelpIsReadFromItsFirstLineAndTypingLeavesTheWorldAlone) {
    EnterGame();
    RunFor(1);
    // Taken after a second of play, so that the later comparison is with a player who has come to
    // rest.
    const Vector3 standing = PlayerPosition();
    hands.Stroke(Key::F1);
    hands.Type("help");
    hands.Stroke(Key::Enter);
    const auto output = Testing::Hands::Find("Output")->GetComponent<Engine::ScrollView>();
    EXPECT_GT(output->MaxOffset(), 0) << "help is taller than the console";
    // Printing leaves the view at the end of the text. Ten pages up must then reach the first
    // line, with the offset stopping at exactly 0.
    EXPECT_EQ(output->Offset(), output->MaxOffset());
    Photograph("console-game-help");
    for (int page = 0; page < 10; ++page) hands.Stroke(Key::PageUp);
    EXPECT_EQ(output->Offset(), 0);
    Photograph("console-game-help-top");

    // The command is typed but wiped and never entered, so the stored xp must stay 0. The same
    // keys must not reach the world either: the player stands exactly where they stood and can
    // walk again once the console is closed.
    hands.Type("AddXp 1");
    hands.Stroke(Key::A, true);
    hands.Stroke(Key::Backspace);
    hands.Stroke(Key::Escape);
    RunFor(1);
    EXPECT_EQ(PlayerPosition(), standing);
    EXPECT_TRUE(CanWalk());
    EXPECT_EQ(StoredPlayer().xp, 0);
}

TEST_F(DeveloperCommands, GiveAndTakeItemsAndStickers) {
    // Three billion is above 2,147,483,647, the largest signed 32-bit value, so a narrowing
    // anywhere between the console and the store would show. Taking 10 of resource 1, the coins,
    // must leave exactly 2,999,999,990.
    EnterGame([](Player& player) { player.items[kCoin] = 3'000'000'000; });
    Run("RemoveResourceId 1 10");
    EXPECT_EQ(Owns(kCoin), 2'999'999'990) << "an amount beyond 32 bits is still an amount";
    Run("AddResource wood 7 false");
    EXPECT_EQ(Owns(kWood), 7);
    // Taking 50 from a stock of 7 ends at 0, not at -43.
    Run("RemoveResource wood 50");
    EXPECT_EQ(Owns(kWood), 0);
    Run("MakeMePoor");
    EXPECT_EQ(Owns(kCoin), 0);

    Run("AddAllStickers");
    EXPECT_TRUE(Toolbox::Get<IStickerService>()->HasSticker(kLakePass));
    // Id 2 is the lake pass that AddAllStickers has just granted. The check before it shows that
    // the sticker was there to be removed.
    Run("RemoveStickerId 2");
    EXPECT_FALSE(Toolbox::Get<IStickerService>()->HasSticker(kLakePass));
}

TEST_F(DeveloperCommands, RaiseXpButNeverLowerIt) {
    EnterGame();
    Run("AddXp 3");
    // A negative amount is dropped with a logged error, so the total stays at the 3 from the line
    // before instead of falling to 1.
    Run("AddXp -2");
    EXPECT_THAT(TakeErrors(), HasSubstr("Ignoring request to deduct xp -2"));
    EXPECT_EQ(Toolbox::Get<IPlayerService>()->Xp(), 3);
    Run("LevelUpUntil 3");
    EXPECT_EQ(StoredPlayer().xp, 130);
}

TEST_F(DeveloperCommands, CompleteAQuestAndStartTheNext) {
    EnterGame();
    Run("CompleteQuestId 1");
    EXPECT_TRUE(StoredPlayer().finishedQuests.contains(1));
    // The task id is read from the stored quest 2 and then looked up in the client's quest
    // service, so the check fails if the two disagree about which task was opened.
    EXPECT_TRUE(Toolbox::Get<IQuestService>()->GetQuestTaskInfo(StoredPlayer().openQuests.at(2).taskId).IsActive);
}

// The server completes the task, but its answer arrives without the record of the quest concerned.
// The client must log that and still apply the other records, so its quest state lags behind the
// store while xp and items match it. Inside this body CommandCode is the Protobuf name, which
// hides the LocalServer one used elsewhere.
TEST_F(DeveloperCommands, ACompletionAnsweredWithoutItsQuestAppliesTheRest) {
    using Protobuf::CommandCode;
    EnterGame();
    const auto isActive = [](int taskId) { return Toolbox::Get<IQuestService>()->GetQuestTaskInfo(taskId).IsActive; };
    // The cases run in order within one game, as the second needs the task that the first opens.
    // Completing quest 1 leaves 101 active on the client but still opens 201 of quest 2.
    // Completing gatherWood, task 201, leaves 201 active, and 0 means that no other quest's task
    // is opened: the following 202 belongs to the record that was dropped.
    const struct {
        std::string line;
        CommandCode command;
        int keptTask, openedTask;
    } cases[] = {{"CompleteQuestId 1", CommandCode::CompleteQuestCheat, 101, 201},
                 {"CompleteQuestTask gatherwood", CommandCode::CompleteQuestTaskCheat, 201, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.line);
        server.DropFromAnswer(test.command, {2});
        Run(test.line);
        EXPECT_THAT(TakeErrors(), HasSubstr("The server's answer lacks its QuestParam"));
        EXPECT_TRUE(isActive(test.keptTask));
        if (test.openedTask != 0) EXPECT_TRUE(isActive(test.openedTask));
        const Player stored = StoredPlayer();
        EXPECT_EQ(Toolbox::Get<IPlayerService>()->Xp(), stored.xp);
        for (const auto& [itemId, amount] : stored.items) EXPECT_EQ(Owns(itemId), amount) << "item " << itemId;
    }
    // Keeps the comparisons in the loop from passing as 0 against 0: some xp must really have been
    // granted.
    EXPECT_GT(Toolbox::Get<IPlayerService>()->Xp(), 0);
}

TEST_F(DeveloperCommands, CompleteQuestsAndTasksByTheirNamesInAnyCase) {
    EnterGame();
    const auto isActive = [](int taskId) { return Toolbox::Get<IQuestService>()->GetQuestTaskInfo(taskId).IsActive; };
    // A name of nothing is said, with the command that takes it where it names the other kind.
    const std::pair<const char*, const char*> unknown[] = {
        {"CompleteQuest nobody", "No quest is named 'nobody'"},
        {"CompleteQuestTask nothing", "No task is named 'nothing'"},
        {"CompleteQuestTask firstHarvest",
         "No task is named 'firstHarvest'; firstHarvest is a quest's name: "
         "CompleteQuest firstHarvest"},
        {"CompleteQuest meetGardener",
         "No quest is named 'meetGardener'; meetGardener is a task's name: "
         "CompleteQuestTask meetGardener"},
        {"CompleteQuestTask gatherWod", "No task is named 'gatherWod'; did you mean 'gatherWood'?"},
    };
    for (const auto& [line, said] : unknown) {
        Run(line);
        EXPECT_EQ(Global<Console>().Output().back(), said);
    }
    // None of the lines above may have completed anything, including those that only came close to
    // a real name.
    EXPECT_TRUE(isActive(101));
    // From here each line depends on the one before, because only open quests and current tasks
    // can be completed. Welcome opens task 201, gatherWood moves quest 2 on to 202, and finishing
    // quest 2 opens firstHarvest.
    Run("CompleteQuest WELCOME");
    EXPECT_TRUE(isActive(201));
    Run("CompleteQuestTask gatherwood");
    EXPECT_TRUE(isActive(202));
    EXPECT_EQ(StoredPlayer().openQuests.at(2).taskId, 202);

    constexpr int kPumpkinLore = 3;  // the reward of the quest after the next
    Run("CompleteQuestId 2");
    // Checked before firstHarvest is completed, so that the sticker seen afterwards can only come
    // from that quest.
    EXPECT_FALSE(Toolbox::Get<IStickerService>()->HasSticker(kPumpkinLore));
    Run("CompleteQuest firstHarvest");
    EXPECT_TRUE(Toolbox::Get<IStickerService>()->HasSticker(kPumpkinLore));
}

// A step names the kind of change announced and, after the colon, all that was already applied at
// that moment. "items: coins xp" therefore proves that the level's xp came before the items, and
// without a level xp appears in no step. Quests are announced twice, first for the completed quest
// and then for the opened one. With nextTaskId 404 the first of these lacks "finished", and no
// sticker step follows.
TEST_F(DeveloperCommands, ACompletionAppliesTheLevelIfThereIsOneThenTheItemsTheQuestsAndTheStickers) {
    const struct {
        MarketDayDone reply;
        std::vector<std::string> steps;
    } replies[] = {
        {{},
         {"items: coins xp", "quests: finished coins xp", "quests: finished opened coins xp",
          "stickers: finished opened sticker coins xp"}},
        {{.hasLevel = false},
         {"items: coins", "quests: finished coins", "quests: finished opened coins",
          "stickers: finished opened sticker coins"}},
        // The quest goes on, and so its sticker is not granted.
        {{.nextTaskId = 404}, {"items: coins xp", "quests: coins xp", "quests: opened coins xp"}},
    };
    for (const std::string line : kCompletions) {
        for (const auto& [reply, steps] : replies) {
            SCOPED_TRACE(line + " answered with " + steps.back());
            // Entered anew for each reply, since the reply before it has already changed the
            // client's quests, coins and stickers.
            EnterAtTheMarketDaysEnd();
            const int levelBefore = Toolbox::Get<IPlayerService>()->Level();
            // Created after the game is entered and before the command is sent, so that it records
            // the completion's steps and none from loading the player.
            const MarketDayTrace trace;
            CompleteTheMarketDay(line, reply);
            EXPECT_EQ(trace.steps, steps);
            EXPECT_EQ(Toolbox::Get<IPlayerService>()->Level(), levelBefore);
        }
    }
}

TEST_F(DeveloperCommands, ACompletionAnsweredWithoutItsQuestAppliesTheRestAndGrantsNoSticker) {
    for (const std::string line : kCompletions) {
        SCOPED_TRACE(line);
        EnterAtTheMarketDaysEnd();
        const MarketDayTrace trace;
        // The reply still carries the opened quest, the coins and the xp, and these must be
        // applied. Without the quest's own record nothing tells the client that it finished, so
        // neither "finished" nor "sticker" may appear.
        CompleteTheMarketDay(line, {.hasQuest = false});
        EXPECT_THAT(TakeErrors(), NamesTheQuestRecord());
        EXPECT_EQ(trace.Applied(), "opened coins xp");
    }
}

TEST_F(DeveloperCommands, LabelSpotsAndTeleportIntoALockedScene) {
    EnterGame();
    Run("DisplayInteractableSpotIds true");
    WaitForText("9102");
    Run("DisplayInteractableSpotIds false");
    // Needs no wait of its own, because Run has already let half a second pass for the labels to
    // go.
    EXPECT_FALSE(IsShown("9102"));

    Run("Teleport lakeside");
    WaitForScene(kLakeside);
}

/// A command that cannot act now is still known, and says why.
TEST_F(DeveloperCommands, FinishingFieldsSaysWhyNoneGrows) {
    using enum Protobuf::FieldStatusType;
    const auto repaired = [](Player& player) {
        // Naming the entry is enough: operator[] inserts building 1 with default values, and
        // owning it is what makes the farm count as repaired.
        player.buildings[1];
        for (int id = 1; id <= 4; ++id) player.fields[id] = {.status = Dormant};
    };
    // A null arrange keeps the player as a new game has them, with the farm not yet repaired, and
    // a null teleport stays in the scene of the fields. The last two cases differ only in the
    // repaired farm and expect the same words, because the answer from the forest must not depend
    // on it.
    const struct {
        std::function<void(Player&)> arrange;
        const char* teleport;
        const char* said;
    } cases[] = {
        {nullptr, nullptr, "No field is growing: the fields open once their farm is repaired"},
        {repaired, nullptr, "No field is growing: a field grows once it is sown and watered"},
        {[](Player& player) {
             player.buildings[1];
             for (int id = 1; id <= 4; ++id) player.fields[id] = {.status = Seeded, .recipeId = 1};  // none watered
         },
         nullptr, "No field is growing: a field grows once it is sown and watered"},
        // Away from the fields the client cannot tell whether their farm is repaired.
        {nullptr, "Teleport forest", "No field is growing: enter the scene of the fields to see why"},
        {repaired, "Teleport forest", "No field is growing: enter the scene of the fields to see why"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.said);
        EnterGame(test.arrange);
        if (test.teleport) {
            Run(test.teleport);
            WaitForScene(kForest);
        }
        Run("FinishAllFields");
        EXPECT_EQ(Global<Console>().Output().back(), test.said);
    }
}

/// Sown and watered fields ripen at once; a sown one that waits for water is left as it is, and nothing is said.
TEST_F(DeveloperCommands, FinishingFieldsRipensTheGrowingOnesAndSaysNothing) {
    using enum Protobuf::FieldStatusType;
    EnterGame([](Player& player) {
        // The field times are in whole seconds, hence the division. Ripening is set 300 seconds
        // ahead, far beyond what the test waits, so a ripe carrot can only be the command's work.
        const std::int64_t now = Clock::UtcMicroseconds() / 1'000'000;
        player.buildings[1];
        for (const int id : {1, 3})
            player.fields[id] = {.status = Growing, .recipeId = 1, .ripeAt = now + 300, .dryAt = now + 15};
        player.fields[2] = {.status = Seeded, .recipeId = 1};
        player.fields[4] = {.status = Dormant};
    });
    // The unripe carrot has to be on view first, so that the later appearance of Carrot4 is a
    // change made by the command and not the way the field was loaded.
    WaitForObject("Field1/Carrot1");
    Run("FinishAllFields");
    // The last line is still the echo of the command itself, which is how the test sees that
    // nothing was said.
    EXPECT_EQ(Global<Console>().Output().back(), "> FinishAllFields");
    WaitForObject("Field1/Carrot4", 1);
    WaitForObject("Field3/Carrot4", 1);
    EXPECT_EQ(StoredPlayer().fields.at(2).status, Seeded);
    EXPECT_FALSE(Scenes::Get().FindObject("Field2/Carrot4"));
}

TEST_F(DeveloperCommands, ATaskCompletionThatTheServerRefusesIsSaidInTheConsole) {
    EnterGame();
    // Task 201 belongs to quest 2, which is not open in a new game, so the server refuses it and
    // task 101 stays the current one.
    Run("CompleteQuestTaskId 201");
    EXPECT_EQ(Global<Console>().Output().back(),
              "The server refused CompleteQuestTask: InvalidAction. It completes only the current task of an open "
              "quest that a conversation completes; CompleteQuestTask completes any current task");
    EXPECT_THAT(TakeErrors(), HasSubstr("CompleteQuestTask failed with InvalidAction"));
    EXPECT_TRUE(Toolbox::Get<IQuestService>()->GetQuestTaskInfo(101).IsActive);
}

/// Every command that the server may refuse says so in the console, and what it can act on where that is not plain.
TEST_F(DeveloperCommands, EachCommandThatTheServerRefusesSaysSoInTheConsole) {
    // Each expected text leaves out the opening words that all of them share, which the loop puts
    // in front. The name repairFarm is accepted as a task and sent, unlike firstHarvest, which
    // names only a quest and is answered by the console without reaching the server.
    const struct {
        const char *line, *said;
    } cases[] = {
        {"CompleteQuest marketDay", "CompleteQuestCheat: InvalidAction. It completes only an open quest"},
        {"CompleteQuestId 4", "CompleteQuestCheat: InvalidAction. It completes only an open quest"},
        // A task that is not yet its quest's says which tasks are: repairFarm names a quest and a task.
        {"CompleteQuestTask gatherWood",
         "CompleteQuestTaskCheat: InvalidAction. It completes only the current task of an open quest; the current "
         "tasks are meetGardener (of welcome)"},
        {"CompleteQuestTask repairFarm",
         "CompleteQuestTaskCheat: InvalidAction. It completes only the current task of an open quest; the current "
         "tasks are meetGardener (of welcome)"},
        {"AddResourceId 2 -5 false", "AddResourcesCheat: InvalidAmount"},
        {"AddStickerId 99", "AddStickersCheat: InvalidStickerId"},
        {"SetFieldTime 10 99", "UpdateFieldSpotGrowthTimeCheat: InvalidFieldSpotId"},
        {"UnlockFieldSpot 1",
         "UnlockFieldSpot: InvalidAction. It unlocks only the fields of a building that the player owns"},
    };
    // One game serves all the cases because a refused command must change nothing. The checks
    // after the loop confirm it: task 101 is still active and no wood has appeared or gone
    // missing.
    EnterGame();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.line);
        Run(test.line);
        EXPECT_EQ(Global<Console>().Output().back(), std::string("The server refused ") + test.said);
        EXPECT_THAT(TakeErrors(), HasSubstr("failed with"));
    }
    EXPECT_TRUE(Toolbox::Get<IQuestService>()->GetQuestTaskInfo(101).IsActive);
    EXPECT_EQ(Owns(kWood), 0);
}

TEST_F(DeveloperCommands, AfterTheLastQuestACompletionSaysThatNoQuestIsOpen) {
    // Quests 1 to 7 are finished and none is open. A known task is still sent and refused, but the
    // refusal now says that no quest is open where it would otherwise list the current tasks. The
    // misspelt quest gets its suggestion all the same.
    EnterGame([](Player& player) {
        player.openQuests.clear();
        for (int quest = 1; quest < 8; ++quest) player.finishedQuests.insert(quest);
    });
    const struct {
        const char *line, *said;
    } cases[] = {
        {"CompleteQuestTask gatherWood",
         "The server refused CompleteQuestTaskCheat: InvalidAction. It completes only the current task of an open "
         "quest; no quest is open"},
        {"CompleteQuest welcom", "No quest is named 'welcom'; did you mean 'welcome'?"},
    };
    for (const auto& test : cases) {
        Run(test.line);
        EXPECT_EQ(Global<Console>().Output().back(), test.said) << test.line;
    }
    EXPECT_THAT(TakeErrors(), HasSubstr("failed with InvalidAction"));
}

/// The regular completion, which a developer may aim at any task: sent for a task of the tables, and a refusal said.
TEST_F(DeveloperCommands, ATaskCompletionIsSentForAKnownTaskAndARefusalIsSaid) {
    const auto atTheStart = [](Player& player) {
        player.openQuests = {{1, {101}}};
        player.finishedQuests = {};
    };
    // The column sent tells a refusal by the server (1) from a task that the client does not know
    // and never sends (0). A null said means that the echo stays the last line. For the finished
    // task, quest 1 counts as finished because it was arranged so, not because the command did it.
    const struct {
        const char* what;
        std::function<void(Player&)> arrange;
        int taskId, sent;
        const char* said;
        bool isQuestOneFinished;
    } cases[] = {
        {"the current task", atTheStart, 101, 1, nullptr, true},
        {"a finished task",
         [](Player& player) {
             player.openQuests = {{2, {201}}};
             player.finishedQuests = {1};
         },
         101, 1, "The server refused CompleteQuestTask: InvalidAction.", true},
        {"no task of the tables", atTheStart, 9999, 0, nullptr, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EnterGame(test.arrange);
        // Only the difference is compared, so completions counted before this line do not matter.
        const int sentBefore = server.CountOf(CommandCode::CompleteQuestTask);
        const std::string line = "CompleteQuestTaskId " + std::to_string(test.taskId);
        Run(line);
        EXPECT_EQ(server.CountOf(CommandCode::CompleteQuestTask) - sentBefore, test.sent);
        if (test.said) {
            // Only the start is compared, since the refusal goes on to explain what the command
            // can complete.
            EXPECT_THAT(Global<Console>().Output().back(), testing::StartsWith(test.said));
            EXPECT_THAT(TakeErrors(), HasSubstr("CompleteQuestTask failed with InvalidAction"));
        } else {
            EXPECT_EQ(Global<Console>().Output().back(), "> " + line);
        }
        EXPECT_EQ(StoredPlayer().finishedQuests.contains(1), test.isQuestOneFinished);
    }
}

/// The village is entered afresh from itself, and then its first copy comes back from the cache.
TEST_F(DeveloperCommands, TeleportToTheSceneThePlayerIsInLeavesItsPeopleTappable) {
    EnterGame();
    // The first line enters the village from the village itself, the second leaves it, and the
    // third returns to it. The gardener is tapped after the first and the last.
    for (const char* line : {"Teleport village", "Teleport forest", "Teleport village"}) {
        SCOPED_TRACE(line);
        Run(line);
        // The string_view makes this a comparison of the text; two plain char pointers would be
        // compared by address.
        WaitForScene(line == std::string_view("Teleport forest") ? kForest : kVillage);
        if (line == std::string_view("Teleport forest")) continue;
        const auto gardener = WaitForObject("Gardener");
        // Puts the player close to the gardener, and the two seconds let the view settle before
        // the click. The click aims 1.5 above the gardener's position, at the body and not at the
        // ground beneath it.
        Toolbox::Get<IPlayerService>()->Teleport(gardener->Position() + Vector3(-3, 0, -5));
        RunFor(2);
        ClickWorld(gardener->Position() + Vector3(0, 1.5f, 0));
        WaitForText("Rosalie");
        RunFor(1);
    }
}

/// Each scene, entered afresh from itself or taken back from the cache, shows its own people and spots once each, and
/// every one of them answers a tap.
TEST_F(DeveloperCommands, TeleportsBackAndForthLeaveEveryCharacterAndSpotTappable) {
    // Both vectors are offsets from the object's position: the player is put at from, and the
    // click goes to aim. The answer is either a text on the screen or the name of an object, such
    // as a button, and the wait below accepts both.
    const struct Tappable {
        const char* object;
        Vector3 from, aim;
        const char* answer;
    } gardener{"Gardener", {-3, 0, -5}, {0, 1.5f, 0}, "Rosalie"},
        merchant{"Merchant", {-2.5f, 0, 3}, {0, 2, 0}, "TradeButton"},
        forester{"Forester", {-3, 0, -5}, {0, 1.5f, 0}, "Fenna"}, wood101{"Wood101", {6, 0, -5}, kUp, "ChopButton"},
        wood401{"Wood401", {3, 0, -5}, kUp, "ChopButton"}, chest{"LakeChest", {3, 0, -5}, kUp, "OpenButton"};
    const std::map<std::string, std::pair<int, std::vector<Tappable>>> scenes = {
        {"village", {kVillage, {merchant, gardener, wood101}}},
        {"forest", {kForest, {forester, wood401}}},
        {"lakeside", {kLakeside, {chest}}}};
    const auto enabledEntitiesOf = [](int spotId) {
        int count = 0;
        DefaultWorld()->With<>().Each([&](const InteractableSpot& spot) { count += spot.Id == spotId; });
        return count;
    };
    // A multiset keeps duplicates, so a spot shown twice after a return from the cache differs
    // from the first visit; a plain set would hide it.
    const auto spotIdsInView = [] {
        std::multiset<int> ids;
        for (const auto& spot : Scenes::Get().FindComponents<MonoInteractableSpot>()) ids.insert(spot->SpotId());
        return ids;
    };
    // Each person in view with the markers over their head, which come from a pool as the people do.
    const auto peopleInView = [] {
        // Each entry joins the name with the number of markers, as in "Gardener with 1 marker". A
        // hidden holder counts as 0 whatever it contains, so a marker that is lost, doubled or
        // left on someone else from the pool changes the set.
        std::multiset<std::string> people;
        for (const auto& npc : Scenes::Get().FindComponents<MonoNpcAnimationState>()) {
            const auto holder = npc->GetSceneObject()->Find("QuestMarker");
            people.insert(npc->Name() + " with " +
                          std::to_string(holder->IsActiveInHierarchy() ? holder->ChildCount() : 0) + " marker");
        }
        return people;
    };
    EnterGame();
    std::map<std::string, std::multiset<int>> firstSeen;
    std::map<std::string, std::multiset<std::string>> firstMet;
    // The order covers a scene entered from itself, twice for the village and once for the forest,
    // and returns from different neighbours. The first visit to a scene sets what later ones must
    // match, so on that visit only the count of one enabled entity for each spot and the taps can
    // fail.
    for (const std::string name : {"village", "village", "forest", "forest", "lakeside", "village", "village",
                                   "lakeside", "forest", "village"}) {
        const auto& [sceneId, tappables] = scenes.at(name);
        SCOPED_TRACE("Teleport " + name);
        Run("Teleport " + name);
        WaitForScene(sceneId);
        RunFor(1);
        const std::multiset<int> inView = spotIdsInView();
        if (!firstSeen.contains(name)) firstSeen[name] = inView;
        EXPECT_EQ(inView, firstSeen[name]);
        for (const int spotId : inView) EXPECT_EQ(enabledEntitiesOf(spotId), 1) << "spot " << spotId;
        if (!firstMet.contains(name)) firstMet[name] = peopleInView();
        EXPECT_EQ(peopleInView(), firstMet[name]);
        for (const Tappable& tappable : tappables) {
            SCOPED_TRACE(tappable.object);
            const auto object = WaitForObject(tappable.object);
            Toolbox::Get<IPlayerService>()->Teleport(object->Position() + tappable.from);
            RunFor(2);
            ClickWorld(object->Position() + tappable.aim);
            WaitFor(
                tappable.answer, [&] { return IsShown(tappable.answer) || Testing::Hands::Find(tappable.answer); }, 10);
            // An open window would stand between the next click and the world, so everything is
            // closed and given a second to go before the next object or teleport.
            Toolbox::Get<IUiServiceNew>()->CloseAllAsync();
            RunFor(1);
        }
    }
}

/// A person who goes back to the pool with the scene left behind takes no tappable spot along.
TEST_F(DeveloperCommands, TeleportsLeaveEnabledOnlyTheSpotsInView) {
    EnterGame();
    for (const std::string name : {"forest", "lakeside", "village"}) {
        SCOPED_TRACE(name);
        Run("Teleport " + name);
        WaitForScene(name == "forest" ? kForest : name == "lakeside" ? kLakeside : kVillage);
        RunFor(1);
        // Comparing whole multisets catches both directions: a spot still enabled for a scene left
        // behind, and a visible one whose entity is missing or doubled. The village comes last, so
        // that it is checked as a scene returned to.
        std::multiset<int> enabled, inView;
        DefaultWorld()->With<>().Each([&](const InteractableSpot& spot) { enabled.insert(spot.Id); });
        for (const auto& spot : Scenes::Get().FindComponents<MonoInteractableSpot>()) inView.insert(spot->SpotId());
        EXPECT_EQ(enabled, inView);
    }
}

TEST_F(DeveloperCommands, PushAStuckPlayerAsideAndLetThemWalkBack) {
    EnterGame();
    const Vector3 stuck = PlayerPosition();
    Run("UnStuck");
    RunFor(2);
    EXPECT_GT(glm::distance(PlayerPosition(), stuck), 0.5f);
    // The object that does the pushing must be gone by now, or it could keep pushing the player
    // away from the place they walk back to.
    EXPECT_FALSE(Scenes::Get().FindObject("Unstucker"));
    // Walks the player 4 units off before the return, so that coming back within 0.5 of the old
    // place takes a real walk through a spot that had counted as stuck.
    ClickWorld(stuck + Vector3(0, 0, -4));
    RunFor(3);
    ClickWorld(stuck);
    RunFor(3);
    EXPECT_LT(glm::distance(PlayerPosition(), stuck), 0.5f);
}

TEST_F(DeveloperCommands, DrawThePathsOfOtherCharacters) {
    EnterGame();
    const auto walker = Spawn("NavigationAgent: {speed: 1}");
    walker->SetPosition(PlayerPosition());
    // The destination is set before the paths are shown. At speed 1 the walker covers about half a
    // unit of its 4 during Run, so it still has a path to draw when the points are read.
    walker->GetComponent<NavigationAgent>()->SetDestination(PlayerPosition() + Vector3(0, 0, -4));
    Run("ShowNavPaths true");
    EXPECT_THAT(walker->GetComponent<LineRenderer>()->Points(), testing::Not(testing::IsEmpty()));
    Run("ShowNavPaths false");
    // Turning the paths off must remove the renderer from the walker, not merely empty its points.
    EXPECT_FALSE(walker->GetComponent<LineRenderer>());
}

}  // namespace
}  // namespace VEK::Pelora
