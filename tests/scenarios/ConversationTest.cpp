/*
 * Plays conversations from the player's side and checks what they leave on the screen, in the
 * client's services and at the local server. A test enters the game at one quest task, opens a
 * conversation by clicking a person or by its name, then reads, chooses and accepts through
 * simulated clicks. The server object counts the commands it gets and can refuse, hold back or
 * trim an answer, which brings about the failing and late completions. A few tests drive the quest
 * service or the reward list directly, to catch them while an asset is still loading.
 */
#include <set>

#include "ConversationTest.h"
#include "QuestReplies.h"
#include "SampleWorld.h"

#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingService.h"
#include "dialogue/api/AnyQuestUpdatedEvent.h"
#include "dialogue/markers/CharacterQuestIndicator.h"
#include "dialogue/rewards/QuestRewardList.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "net/schema/game/CompleteQuestTask.pb.h"
#include "presentation/api/IUiServiceNew.h"
#include "support/Environment.h"
#include "world/api/IPlayerService.h"
#include "world/npcs/MonoNpcAnimationState.h"

namespace {

using namespace VEK::Pelora;
using LocalServer::CommandCode;
using LocalServer::StatusCode;
using testing::HasSubstr;

/// As if the server had made it its quest's current task.
void Report(int taskId) {
    // The quest's id is the task's without its last two digits: 503 reports task 503 of quest 5.
    Protobuf::QuestParam quest;
    quest.set_questid(taskId / 100);
    quest.mutable_task()->set_taskid(taskId);
    Toolbox::Get<IQuestService>()->UpdateQuestProgress(quest);
}

TEST_F(ConversationTest, TalkingToTheMarkedGardenerCompletesHerTaskOnce) {
    EnterAtTask(203);
    const auto gardener = WaitForObject("Gardener");
    WaitFor("her marker", [&] { return gardener->Find("QuestMarker")->ChildCount() == 1; });
    Toolbox::Get<IPlayerService>()->Teleport(gardener->Position() + Vector3(-3, 0, -5));
    RunFor(2);
    Photograph("conversation-marker");
    ClickWorld(gardener->Position() + Vector3(0, 2, 0));
    WaitForText("There you are");
    EXPECT_THAT(Line(), testing::Not(HasSubstr("for you?")));
    EXPECT_TRUE(IsOn("RightPlate") && !IsOn("LeftPlate") && IsOn("RosalieActor") && IsOn("PlayerActor"));
    RunFor(0.6f);
    Photograph("conversation-line");
    // The line is written out bit by bit, and a tap in mid-line completes it instead of going on
    // to the next, so the same line now shows its end.
    Tap();
    Step(3);
    EXPECT_THAT(Line(), HasSubstr("for you?"));

    ReadOn();
    RunFor(0.5f);
    Photograph("conversation-choice");
    Choose(0);
    ReadOn();
    RunFor(1);
    Photograph("conversation-rewards");
    // By the time the reward dialog is open, the task is completed, the next quest has begun and
    // the seeds are booked. What waits for AcceptRewards is the show: the pellets and the quest
    // message.
    EXPECT_EQ(server.CountOf(CommandCode::CompleteQuestTask), 1);
    EXPECT_TRUE(IsTaskActive(301));
    EXPECT_EQ(Owns(kCarrotSeeds), 4);
    const auto marker = gardener->Find("QuestMarker");
    ASSERT_EQ(marker->ChildCount(), 1);
    EXPECT_THAT(marker->Child(0)->Name(), testing::ContainsRegex("[Pp]rogress"));
    EXPECT_EQ(WaitForObject("Rewards")->ChildCount(), 2);
    EXPECT_FALSE(IsOn("Pellet/Amount") || hands.Find("QuestMessage"));

    hands.Click("AcceptRewards");
    ReadOn();
    WaitForObject("Pellet/Amount");
    RunFor(0.8f);
    Photograph("conversation-pellets");
    EXPECT_TRUE(hands.Find("QuestMessage"));
    ExpectToWalk();
    WaitFor("the pellets to land", [] { return !IsOn("Pellet/Amount"); });
}

/// People go back to their pool when the village is left, and come out of it again when the village comes back from
/// the cache or is loaded afresh: each time once, with their marker, answering a tap, and the marked one's talk still
/// completes her task once and lets its pellets land.
TEST_F(ConversationTest, WalkingOutAndBackLeavesThePeopleOnceEachAndTheMarkedOneCompletesHerTask) {
    EnterAtTask(203);
    const auto walkThrough = [this](const std::string& exitName, int sceneId) {
        const auto exit = WaitForObject(exitName);
        Toolbox::Get<IPlayerService>()->Teleport(exit->Position() + exit->Forward() * 6.0f);
        RunFor(2);
        ClickWorld(exit->Position() + Vector3(0, 5, 0));
        WaitForScene(sceneId);
        RunFor(1);
    };
    // A multiset keeps duplicates: a second gardener left over from another copy of the village
    // would appear as a second "Gardener with 1", which a plain set would swallow. The number
    // counts the markers, so a lost or doubled marker shows up as well.
    const auto peopleInView = [] {
        std::multiset<std::string> people;
        for (const auto& npc : Scenes::Get().FindComponents<MonoNpcAnimationState>()) {
            const auto holder = npc->GetSceneObject()->Find("QuestMarker");
            people.insert(npc->Name() + " with " + std::to_string(holder->ChildCount()));
        }
        return people;
    };
    const auto tap = [this](const std::string& name, Vector3 from, float height) {
        const auto person = WaitForObject(name);
        Toolbox::Get<IPlayerService>()->Teleport(person->Position() + from);
        RunFor(2);
        ClickWorld(person->Position() + Vector3(0, height, 0));
    };
    const std::multiset<std::string> village = {"Gardener with 1", "Merchant with 0"};
    // A round takes both ways into the village, back through the exit and by travelling to it from
    // within. With three rounds, the eviction that starts in the second one comes before two of
    // the checks.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        walkThrough("ExitToForest", kForest);
        EXPECT_EQ(peopleInView(), std::multiset<std::string>{"Forester with 0"});
        tap("Forester", {-3, 0, -5}, 1.5f);
        WaitForText("Fenna");
        // The call is not awaited, so the second that follows is its time to close the forester's
        // conversation before the player walks on.
        Toolbox::Get<IUiServiceNew>()->CloseAllAsync();
        RunFor(1);
        walkThrough("ExitToVillage", kVillage);
        EXPECT_EQ(peopleInView(), village);
        tap("Merchant", {-2.5f, 0, 3}, 2);
        WaitForObject("TradeButton");
        RunFor(1);
        hands.Click("TradeButton");
        WaitForObject("Goods/Ware");
        RunFor(1);
        hands.Click("LeaveShop");
        RunFor(1);
        // As a teleport to the scene the player is in: the village left in the cache, a fresh one loaded, and
        // from the second round on the oldest copy evicted.
        TravelTo(*this, {.SceneId = kVillage});
        RunFor(1);
        EXPECT_EQ(peopleInView(), village);
    }

    tap("Gardener", {-3, 0, -5}, 2);
    WaitForText("There you are");
    Choose(0);
    ReadOn();
    RunFor(1);
    // One request after three rounds shows that no earlier copy of the gardener answered the tap
    // as well.
    EXPECT_EQ(server.CountOf(CommandCode::CompleteQuestTask), 1);
    EXPECT_TRUE(IsTaskActive(301));
    hands.Click("AcceptRewards");
    ReadOn();
    WaitForObject("Pellet/Amount");
    ExpectToWalk();
    WaitFor("the pellets to land", [] { return !IsOn("Pellet/Amount"); });
    EXPECT_EQ(Owns(kCarrotSeeds), 4);
}

TEST_F(ConversationTest, GivingIsDisabledAndNamesTheShortfallUntilThePlayerHasEnough) {
    // The task takes two honey, as the second half shows, so with one in the bag the shortfall is
    // 2 - 1 = 1.
    EnterAtTask(603, 1);
    Start("forester/honey");
    // Choosing the disabled option tells the shortfall and leaves the choices up, which is why
    // option 1 can still be chosen afterwards.
    Choose(0);
    WaitForText("You still need 1");
    RunFor(0.3f);
    Photograph("conversation-shortfall");
    Choose(1);
    ReadOn();
    EXPECT_EQ(server.CountOf(CommandCode::CompleteQuestTask), 0);

    EnterAtTask(603, 2);
    Start("forester/honey");
    Choose(0);
    ReadOn();
    WaitFor("the rewards", [this] { return WaitForObject("Rewards")->ChildCount() == 3; });
    EXPECT_EQ(Owns(kHoney), 0);

    // Closing from outside takes the reward dialog along.
    Conversations()->Close();
    Step(2);
    EXPECT_FALSE(IsOn("AcceptRewards"));
}

TEST_F(ConversationTest, AnUntouchedTimedChoiceTakesItsLastOptionAndDiesWithItsConversation) {
    EnterAtTask(401);
    Start("merchant/market");
    ReadOn();
    RunFor(4);
    const auto countdown = [] { return Testing::Hands::Find("Countdown"); };
    ASSERT_TRUE(countdown()) << "the time that runs is shown";
    // Half of the bar after four seconds puts the limit at about eight; the tolerance of 0.05
    // covers some 0.4 seconds.
    EXPECT_NEAR(countdown()->GetComponent<Image>()->FillAmount(), 0.5f, 0.05f);
    Photograph("conversation-timed-choice");
    hands.Click("LeaveConversation");
    Start("merchant/chat");
    ReadOn();
    EXPECT_FALSE(countdown()) << "an untimed choice has no countdown";
    // Four seconds before and six now make ten, past the limit of the choice that was left. Had
    // its timer lived on, it would have picked an option by now.
    RunFor(6);
    EXPECT_TRUE(IsShown("What sells best?"));

    hands.Click("LeaveConversation");
    Start("merchant/market");
    ReadOn();
    WaitForText("The silent treatment!", 9);
}

TEST_F(ConversationTest, ALineAndTheChoicesThatAnswerItAreShownUnderTheNameOfWhoSaidIt) {
    // Yields the line and then the name on each plate that is on, so a match with one name also
    // fails when both plates are lit at once.
    const auto shown = [this] {
        std::vector<std::string> texts{hands.Find("Content/Line")->GetComponent<Label>()->Text()};
        for (const std::string plate : {"LeftPlate", "RightPlate"}) {
            if (IsOn(plate)) texts.push_back(hands.Find(plate + "/Name")->GetComponent<Label>()->Text());
        }
        return texts;
    };
    EnterAtTask(601);
    Start("forester/gate");
    ReadOn();
    RunFor(0.5f);
    EXPECT_THAT(shown(), testing::ElementsAre("Gate is shut. Rules.", "Fenna"));
    Photograph("conversation-gate-choice");
    Choose(0);
    WaitForText("It is for the silver bell!");
    EXPECT_THAT(shown(), testing::ElementsAre("It is for the silver bell!", "You"));
    Tap();
    WaitForText("Liked that bell.");
    EXPECT_THAT(shown(), testing::ElementsAre("Liked that bell.", "Fenna"));
}

TEST_F(ConversationTest, ClosingInMidLineLeavesNothingOfTheLineOrOfNestedConversations) {
    EnterAtTask(601);
    Start("gardener/hello");
    Choose(0);
    Choose(2);
    WaitForText("Once a");
    Conversations()->Close();
    EXPECT_FALSE(Conversations()->GetConversationTree());

    Start("forester/bye");
    // Whatever the box shows must be a beginning of the new line: empty or "Stay o" passes, a
    // letter from the closed conversation does not. The 200 frames give a leftover writer time to
    // interfere.
    for (int frame = 0; frame < 200; ++frame) {
        ASSERT_TRUE(std::string("Stay on the path.").starts_with(Line())) << Line();
        Step();
    }
    EXPECT_FALSE(IsOn("RosalieActor"));
    ReadOn();
    ExpectToWalk();
}

TEST_F(ConversationTest, ARefusedCompletionRefreshesWhatIsStaleAndGivesNothing) {
    EnterAtTask(404);
    // What is fetched again depends on the refusal: a rejected action or task id asks for the
    // quests once, a lack of resources asks for the inventory once.
    const struct {
        StatusCode status;
        int questRequests, inventoryRequests;
    } cases[] = {{StatusCode::InvalidAction, 1, 0},
                 {StatusCode::InvalidQuestTaskId, 1, 0},
                 {StatusCode::NotEnoughResources, 0, 1}};
    for (const auto& refusal : cases) {
        const int quests = server.CountOf(CommandCode::QuestInfo);
        const int inventories = server.CountOf(CommandCode::InventoryInfo);
        server.ForceStatus(CommandCode::CompleteQuestTask, refusal.status);
        Start("merchant/gossip");
        ReadOn();
        EXPECT_THAT(TakeErrors(), HasSubstr("Complete task"));
        EXPECT_EQ(server.CountOf(CommandCode::QuestInfo) - quests, refusal.questRequests);
        EXPECT_EQ(server.CountOf(CommandCode::InventoryInfo) - inventories, refusal.inventoryRequests);
        // The task stays open, which is also what lets the next case try to complete it through
        // the same conversation.
        EXPECT_TRUE(IsTaskActive(404));
        EXPECT_FALSE(IsOn("AcceptRewards") || IsOn("Pellet/Amount"));
    }
}

TEST_F(ConversationTest, AConversationThatCannotLoadLeavesThePlayerFree) {
    EnterAtTask(401);
    bool hasEnded = false;
    EXPECT_ANY_THROW(Await(Conversations()->StartConversationAsync(GuidOf("nothing"), [&] { hasEnded = true; })));
    EXPECT_FALSE(hasEnded);
    ExpectToWalk();
    Start("merchant/bye");
    WaitForText("Farewell!");
}

TEST_F(ConversationTest, ANewFillOfTheRewardListSupersedesOneThatIsStillLoading) {
    EnterAtTask(401);
    const auto dialog =
        Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(GuidOf("ui/conversation/rewards")))
            ->Instantiate();
    const auto list = dialog->GetComponentInChildren<QuestRewardList>();
    const auto tables = Toolbox::Get<Balancing::IBalancingService>();
    const Task<> first = list->InitAsync(tables->GetBalancingDataWithId<questType>(6));
    // Without this the test would prove nothing: the second fill has to begin while the first is
    // still loading.
    ASSERT_FALSE(first.IsCompleted());
    // Awaiting the first fill last lets it run to its end, when it could still add its items.
    // Quest 6 shows three rewards in the honey test and quest 2 shows two in the gardener's, so a
    // leftover would change the count.
    Await(list->InitAsync(tables->GetBalancingDataWithId<questType>(2)));
    Await(first);
    EXPECT_EQ(list->ItemCount(), 2);
    EXPECT_EQ(list->GetSceneObject()->ChildCount(), 2);
}

TEST_F(ConversationTest, AMarkerReplacedWhileItLoadsLeavesOnlyTheLatest) {
    EnterAtTask(401);
    const auto holder = WaitForObject("Gardener")->Find("QuestMarker");
    EXPECT_FALSE(holder->IsActiveSelf());
    Report(501);
    // Follows the first report with no frame in between, so the marker for 501 is still on its way
    // and must not end up beside the one for 503.
    Report(503);
    RunFor(1);
    ASSERT_EQ(holder->ChildCount(), 1);
    EXPECT_THAT(holder->Child(0)->Name(), testing::ContainsRegex("[Ff]inished"));
}

TEST_F(ConversationTest, ACharacterDestroyedWhileItsMarkerLoadsGetsNone) {
    EnterAtTask(401);
    const auto gardener = WaitForObject("Gardener");
    const auto holder = gardener->Find("QuestMarker");
    Report(503);
    gardener->GetComponentInChildren<CharacterQuestIndicator>()->DestroyNow();
    RunFor(1);
    // This report must find nobody listening: a handler that outlived the indicator would load a
    // marker now.
    Report(501);
    RunFor(1);
    EXPECT_EQ(holder->ChildCount(), 0);
}

TEST_F(ConversationTest, ACompletionAnsweredAfterThePlayerLeftStillGivesItsRewards) {
    EnterAtTask(203);
    server.WithholdAnswer(CommandCode::CompleteQuestTask);
    Start("gardener/roof");
    // ReadOn would wait for the reward dialog or the end, and neither comes while the answer is
    // held back, so this wait taps for itself and stops at the request.
    WaitFor("the request", [this] {
        if (IsOn("MoreArrow")) Tap();
        return server.CountOf(CommandCode::CompleteQuestTask) == 1;
    });
    hands.Click("LeaveConversation");
    // Another conversation is open when the answer arrives. The seeds are booked all the same, no
    // reward dialog breaks into the merchant's talk, and the pellets appear without one.
    Start("merchant/bye");
    server.ReleaseAnswers();
    WaitFor("the next quest", [] { return IsTaskActive(301); });
    EXPECT_EQ(Owns(kCarrotSeeds), 4);
    ReadOn();
    EXPECT_FALSE(IsOn("AcceptRewards"));
    WaitForObject("Pellet/Amount");
}

TEST_F(ConversationTest, ACompletionAnsweredWithoutItsQuestGivesTheRestAndFails) {
    EnterAtTask(203);
    server.DropFromAnswer(CommandCode::CompleteQuestTask, {2});
    Start("gardener/roof");
    WaitFor("the next quest", [this] {
        if (IsOn("MoreArrow")) Tap();
        return IsTaskActive(301);
    });
    EXPECT_EQ(Owns(kCarrotSeeds), 4);
    EXPECT_EQ(Toolbox::Get<IPlayerService>()->Xp(), StoredPlayer().xp);
    EXPECT_TRUE(IsTaskActive(203)) << "the quest that the answer lacks stays as it was";
    ReadOn();
    EXPECT_FALSE(IsOn("AcceptRewards"));
    EXPECT_THAT(TakeErrors(), HasSubstr("The server's answer lacks its QuestParam"));
}

TEST_F(ConversationTest, FitsInGermanOnANarrowScreen) {
    const auto locale = Testing::WithEnvironment("LC_ALL", "de_AT.UTF-8");
    EnterAtTask(603, 2);
    Global<Screen>().SetSize(1024, 768);
    Start("forester/hello");
    ReadOn();
    RunFor(0.5f);
    // Whether the texts fit is for the photographs to show; the checks follow the talk to its end
    // in quest 7.
    Photograph("conversation-choice-german");
    Choose(0);
    Choose(0);
    WaitForText("warme Tag im Juni!");
    Photograph("conversation-line-german");
    ReadOn();
    RunFor(1);
    Photograph("conversation-rewards-german");
    hands.Click("AcceptRewards");
    ReadOn();
    EXPECT_TRUE(IsTaskActive(701));
}

TEST_F(ConversationTest, ACompletionAppliesTheQuestsTheStickersTheItemsAndThenTheLevelIfThereIsOne) {
    for (const bool hasLevel : {true, false}) {
        SCOPED_TRACE(hasLevel ? "with a level" : "without a level");
        EnterAtTask(404);
        const int levelBefore = Toolbox::Get<IPlayerService>()->Level();
        server.ForceStatus(CommandCode::CompleteQuestTask, StatusCode::Ok,
                           MarketDayDone{.hasLevel = hasLevel}.Bytes<Protobuf::Game::CompleteQuestTaskResponse>());
        const MarketDayTrace trace;
        Start("merchant/gossip");
        ReadOn();
        // Each entry names an event and what was already applied when it came. The two quest
        // changes come one by one, and the stickers' event sees both; the experience is in no
        // entry because it follows the items.
        EXPECT_THAT(trace.steps,
                    testing::ElementsAre("quests: finished", "quests: finished opened",
                                         "stickers: finished opened sticker", "items: finished opened sticker coins"));
        EXPECT_EQ(trace.Applied(), hasLevel ? "finished opened sticker coins xp" : "finished opened sticker coins");
        // The level itself does not move in either run; what an answer with a level adds here is
        // "xp".
        EXPECT_EQ(Toolbox::Get<IPlayerService>()->Level(), levelBefore);
        EXPECT_TRUE(IsOn("AcceptRewards"));
        hands.Click("AcceptRewards");
        ReadOn();
        ExpectToWalk();
    }
}

TEST_F(ConversationTest, ACompletionAnsweredWithoutItsQuestAppliesTheRestAndGrantsNoSticker) {
    EnterAtTask(404);
    server.ForceStatus(CommandCode::CompleteQuestTask, StatusCode::Ok,
                       MarketDayDone{.hasQuest = false}.Bytes<Protobuf::Game::CompleteQuestTaskResponse>());
    const MarketDayTrace trace;
    Start("merchant/gossip");
    ReadOn();
    EXPECT_THAT(TakeErrors(), NamesTheQuestRecord());
    // Compared with the full answer, "finished" and "sticker" are gone together: the sticker hangs
    // on the quest's record, while the opened quest, the coins and the experience do not.
    EXPECT_EQ(trace.Applied(), "opened coins xp");
    EXPECT_FALSE(IsOn("AcceptRewards"));
    ExpectToWalk();
}

}  // namespace
