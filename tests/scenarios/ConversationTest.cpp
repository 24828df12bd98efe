#include <gmock/gmock.h>

#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingService.h"
#include "dialogue/api/AnyQuestUpdatedEvent.h"
#include "dialogue/api/IConversationService.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/conversations/ConversationStatement.h"
#include "dialogue/conversations/ConversationTree.h"
#include "dialogue/rewards/QuestRewardList.h"
#include "engine/assets/BundleFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "farming/api/IInventoryService.h"
#include "support/game/GameTest.h"
#include "world/api/IPlayerService.h"

namespace {

using namespace VEK::Pelora;
using LocalServer::CommandCode;
using LocalServer::StatusCode;
using testing::HasSubstr;

constexpr int kHoney = 11;

class ConversationTest : public Testing::GameTest {
protected:
    /// With every earlier quest done.
    void EnterAtTask(int taskId, int honey = 0) {
        EnterGame([=](Player& player) {
            player.openQuests = {{taskId / 100, {taskId}}};
            for (int quest = 1; quest < taskId / 100; ++quest) player.finishedQuests.insert(quest);
            player.items[kHoney] = honey;
        });
    }

    static Ref<IConversationService> Conversations() { return Toolbox::Get<IConversationService>(); }
    static bool IsOn(const std::string& name) {
        const auto object = Scenes::Get().FindObject(name);
        return object && object->IsActiveInHierarchy();
    }
    static bool IsTaskActive(int taskId) { return Toolbox::Get<IQuestService>()->GetQuestTaskInfo(taskId).IsActive; }
    static std::string Line() { return Scenes::Get().FindObject("Box/Line")->GetComponent<Label>()->Text(); }

    void Start(const std::string& name) {
        Await(Conversations()->StartConversationAsync(GuidOf("conversations/" + name)));
    }
    void Tap() { hands.Click(Vector2(400, 500)); }

    /// Taps through lines until a choice, the reward dialog or the end.
    void ReadOn() {
        WaitFor(
            "the end of the lines",
            [this] {
                if (IsOn("Choices/Choice") || IsOn("AcceptRewards") || !Conversations()->GetConversationTree())
                    return true;
                if (IsOn("MoreArrow")) Tap();
                return false;
            },
            60);
    }

    void Choose(int position) {
        ReadOn();
        Step(2);
        hands.Click(*Ui::ScreenPositionOf(WaitForObject("Choices")->Child(position)));
        Step(5);
    }

    /// The world takes clicks again.
    void ExpectToWalk() {
        WaitFor("the dialog to close", [] { return !IsOn("ConversationDialog"); });
        const Vector3 before = PlayerPosition();
        ClickWorld(before + Vector3(0, 0, -4));
        RunFor(1);
        EXPECT_GT(glm::distance(before, PlayerPosition()), 1);
    }
};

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
    EXPECT_EQ(server.CountOf(CommandCode::CompleteQuestTask), 1);
    EXPECT_TRUE(IsTaskActive(301));
    EXPECT_EQ(Toolbox::Get<IInventoryService>()->GetItemAmount(5), 4);
    EXPECT_EQ(WaitForObject("Rewards")->ChildCount(), 2);
    EXPECT_FALSE(IsOn("Pellet/Amount"));

    hands.Click("AcceptRewards");
    ReadOn();
    WaitForObject("Pellet/Amount");
    RunFor(0.8f);
    Photograph("conversation-pellets");
    ExpectToWalk();
    WaitFor("the pellets to land", [] { return !IsOn("Pellet/Amount"); });
}

TEST_F(ConversationTest, GivingIsDisabledAndNamesTheShortfallUntilThePlayerHasEnough) {
    EnterAtTask(602, 1);
    Start("forester/honey");
    Choose(0);
    WaitForText("You still need 1");
    RunFor(0.3f);
    Photograph("conversation-shortfall");
    Choose(1);
    ReadOn();
    EXPECT_EQ(server.CountOf(CommandCode::CompleteQuestTask), 0);

    EnterAtTask(602, 2);
    Start("forester/honey");
    Choose(0);
    ReadOn();
    WaitFor("the rewards", [this] { return WaitForObject("Rewards")->ChildCount() == 3; });
    EXPECT_EQ(Toolbox::Get<IInventoryService>()->GetItemAmount(kHoney), 0);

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
    hands.Click("LeaveConversation");
    Start("merchant/chat");
    ReadOn();
    RunFor(6);
    EXPECT_TRUE(IsShown("What sells best?"));

    hands.Click("LeaveConversation");
    Start("merchant/market");
    ReadOn();
    WaitForText("The silent treatment!", 9);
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

TEST_F(ConversationTest, OfTwoOverlappingConversationsTheOneThatEndedIsRemoved) {
    EnterAtTask(401);
    Start("merchant/bye");
    const auto lower = Conversations()->GetConversationTree();
    Start("forester/chat");
    const auto upper = Conversations()->GetConversationTree();
    lower->Stop(true);
    EXPECT_EQ(Conversations()->GetConversationTree(), upper);
    ReadOn();
    ExpectToWalk();
}

TEST_F(ConversationTest, ALineIsTypedByWholeCharactersAndTags) {
    EnterAtTask(401);
    Start("merchant/chat");
    ReadOn();
    const auto statement = std::make_shared<ConversationStatement>();
    statement->SetText("Öl <b>ß…");
    Global<DialogueNotices>().subtitlesRequested.Raise({nullptr, statement});
    std::vector<std::string> shown{Line()};
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        if (Line() != shown.back()) shown.push_back(Line());
    }
    EXPECT_THAT(shown, testing::ElementsAre("", "Ö", "Öl", "Öl ", "Öl <b>", "Öl <b>ß", "Öl <b>ß…"));
}

TEST_F(ConversationTest, ANewFillOfTheRewardListSupersedesOneThatIsStillLoading) {
    EnterAtTask(401);
    const auto dialog =
        Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(GuidOf("ui/conversation/rewards")))
            ->Instantiate();
    const auto list = dialog->GetComponentInChildren<QuestRewardList>();
    const auto tables = Toolbox::Get<Balancing::IBalancingService>();
    const Task<> first = list->InitAsync(tables->GetBalancingDataWithId<questType>(6));
    ASSERT_FALSE(first.IsCompleted());
    Await(list->InitAsync(tables->GetBalancingDataWithId<questType>(2)));
    Await(first);
    EXPECT_EQ(list->ItemCount(), 2);
    EXPECT_EQ(list->GetSceneObject()->ChildCount(), 2);
}

TEST_F(ConversationTest, AMarkerReplacedWhileItLoadsLeavesOnlyTheLatest) {
    EnterAtTask(401);
    const auto holder = WaitForObject("Gardener")->Find("QuestMarker");
    EXPECT_FALSE(holder->IsActiveSelf());
    for (const int taskId : {501, 503}) {
        Protobuf::QuestParam quest;
        quest.set_questid(5);
        quest.mutable_task()->set_taskid(taskId);
        Toolbox::Get<IQuestService>()->UpdateQuestProgress(quest);
    }
    RunFor(1);
    ASSERT_EQ(holder->ChildCount(), 1);
    EXPECT_THAT(holder->Child(0)->Name(), testing::ContainsRegex("[Ff]inished"));
}

}  // namespace
