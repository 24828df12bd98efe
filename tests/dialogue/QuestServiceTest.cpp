/*
 * Tests the quest service against a test server, from login to pushed task updates and refused
 * completions. The fixture installs quest tables, logs in and runs the quest initializer, which
 * leaves quest 1 active on task 101. Tests then push changes through the server and read the
 * result both from the service's queries and from the recorded update events. Tests build on that
 * starting state, so a change to the setup shifts their expected numbers.
 */
#include <gmock/gmock.h>
#include "app/api/Initializers.h"
#include "content/api/ChapterBalancingAsset.h"
#include "content/api/QuestBalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "dialogue/api/AnyQuestUpdatedEvent.h"
#include "dialogue/api/CompleteQuestTaskMessage.h"
#include "dialogue/api/IQuestService.h"
#include "engine/assets/BundleFormat.h"
#include "net/schema/game/QuestTaskUpdate.pb.h"
#include "support/game/ConnectedTest.h"

namespace VEK::Pelora {

namespace {

/// Some of the sample's quests. The gardener (1) has something to say in three tasks.
constexpr const char* kQuests = R"(
assets:
  Give: {asset: LocalizationKey}
  T101: {asset: QuestTaskBalancingAsset, _id: 101, _internalState: {TypeOfQuest: TalkToNpc, CanBeCompletedViaCompleteQuestTaskMessage: true}, _conversationsWhenTaskIsActive: [
         {CharacterId: 1, ConversationGuid: hello, Indicator: Progress, HasFemaleOpeningLine: true, FemaleOpeningLineLocaKeyRef: madam}]}
  T201: {asset: QuestTaskBalancingAsset, _id: 201, _internalState: &talk {TypeOfQuest: TalkToNpc}, _conversationsWhenTaskIsActive: [
         {CharacterId: 1, ConversationGuid: wood, Indicator: Unfinished}, {CharacterId: 2, ConversationGuid: other}]}
  T301: {asset: QuestTaskBalancingAsset, _id: 301, _internalState: *talk, _conversationsWhenTaskIsActive: [
         {CharacterId: 1, ConversationGuid: water, Indicator: New}]}
  Q1: {asset: QuestBalancingAsset, _id: 1}
  Q2: {asset: QuestBalancingAsset, _id: 2}
  Q3: {asset: QuestBalancingAsset, _id: 3}
  Q4: {asset: QuestBalancingAsset, _id: 4}
  All: {asset: QuestContainer, _allQuestBalancingAssets: [quests#Q1, quests#Q2, quests#Q3, quests#Q4],
        _allQuestTaskBalancingAssets: [quests#T101, quests#T201, quests#T301],
        _allQuestChapterBalancingAssets: [{asset: ChapterBalancingAsset, _id: 1, _questBalancingAssets: [quests#Q1, quests#Q2, quests#Q3]}]}
  Markers: {asset: QuestIndicatorData, IndicatorsOrdered: [{Indicator: Finished}, {Indicator: New, IconGuid: star}, {Indicator: Progress, IconGuid: dots}]}
)";

class Quests : public Testing::ConnectedTest {
protected:
    // The order matters: the content must exist before its GUIDs are used, the service asset
    // before the service is fetched, and the login before the initializer runs.
    Quests() {
        InstallContent({{"quests.yaml", kQuests}});
        AddServiceAsset("{asset: QuestService, _questGiveToCombineLocaKeyRef: '" + GuidOf("quests#Give") + "'}");
        quests = Toolbox::Get<IQuestService>();
        // Listening starts before the login so that the event for the first full list is recorded
        // too; the first test expects exactly that one event.
        Toolbox::Get<IEventsDispatcher>()->AddListener<AnyQuestUpdatedEvent>(
            [this](Owned<AnyQuestUpdatedEvent> event) { events.push_back(event); });
        LogIn();
        const auto step = Spawn("MonoQuestServiceInitializer: {_questOrderContainer: '" + GuidOf("quests#All") +
                                "', _questIndicatorDataGuid: '" + GuidOf("quests#Markers") + "'}");
        EXPECT_EQ(Await(step->GetComponent<IAsyncInitializer>()->InitializeAsync()), "");
    }

    /// Pairs of quest and task; task 0 ends the quest.
    void Push(std::initializer_list<std::pair<int, int>> changes, std::int64_t playerId = 0) {
        Protobuf::Game::QuestTaskUpdateResponse push;
        // A playerId of 0 stands for the player who is logged in; any other value addresses the
        // push to someone else.
        push.set_playerid(playerId != 0 ? playerId : Toolbox::Get<IPlayerService>()->PlayerId());
        for (const auto& [questId, taskId] : changes) {
            Protobuf::QuestParam& quest = *push.add_quest();
            quest.set_questid(questId);
            // A quest that ends is sent with no task message at all, not with a task whose id is
            // 0.
            if (taskId == 0) continue;
            quest.mutable_task()->set_taskid(taskId);
            // These two values come back as the last fields of QuestTaskInfo, where the first test
            // expects 3 and 6.
            quest.mutable_task()->set_currentvalue(3);
            quest.mutable_task()->set_targetvalue(6);
        }
        server.Push(CommandCode::QuestTaskUpdate, push.SerializeAsString());
        // Callers read the service straight after Push, so the frames in which the message arrives
        // are run here.
        Step(3);
    }

    // Keeps the order in which the service lists its quests, since the test of vacated places
    // compares positions.
    std::vector<int> ActiveIds() const {
        std::vector<int> ids;
        for (const auto& quest : quests->GetAllActiveQuests()) ids.push_back(quest->Id());
        return ids;
    }

    Ref<IQuestService> quests;
    // An entry can be null: the event for a full list carries no instance.
    std::vector<Owned<AnyQuestUpdatedEvent>> events;
};

// A push for player 1 and a push of nothing but unknown ids raise no event. In the mixed push, one
// event covers all three entries, the unknown quest 99 included, while the old tasks hold just
// quest 1, the one that was active before.
TEST_F(Quests, PushesChangeOnlyWhatTheTablesKnowAndOnlyForThisPlayer) {
    ASSERT_EQ(events.size(), 1U);
    EXPECT_FALSE(events[0]) << "a full list has no instance";
    Push({{2, 201}}, 1);
    Push({{99, 101}, {2, 9999}});
    EXPECT_EQ(events.size(), 1U);

    Push({{1, 0}, {99, 101}, {2, 201}});
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1]->UpdatedOrNewQuests.size(), 3U);
    ASSERT_EQ(events[1]->OldQuestTasks.size(), 1U);
    EXPECT_EQ(events[1]->OldQuestTasks.at(1).taskid(), 101);
    EXPECT_FALSE(quests->GetActiveTaskInQuest(1));
    EXPECT_EQ(quests->GetQuestTaskInfo(201), (QuestTaskInfo{201, 2, 1, 202, true, 3, 6}));
    // No push named task 202, so its remaining fields keep their defaults, yet the service can
    // still describe it.
    EXPECT_EQ(quests->GetQuestTaskInfo(202), (QuestTaskInfo{202, 2, 1, 203}));
    EXPECT_EQ(quests->GetQuestInfo(99), QuestInfo::Null());
}

// The list starts as [1] and grows to [1, 2, 3]. Ending 1 and then 2 frees the first and then the
// second place. Quest 4 takes the second, which was freed last, and the returning quest 2 takes
// the first, giving [2, 4, 3].
TEST_F(Quests, ANewQuestTakesThePlaceThatWasVacatedLast) {
    Push({{2, 201}, {3, 301}, {1, 0}, {2, 0}, {4, 401}, {2, 201}});
    EXPECT_EQ(ActiveIds(), (std::vector{2, 4, 3}));
    EXPECT_EQ(quests->GetAllActiveChapters().size(), 1U);
    // Chapter 1 lists quests 1 to 3, so of the active 2, 4 and 3 it counts two.
    EXPECT_EQ(quests->GetActiveQuestsInChapter(1).size(), 2U);
}

// Tasks 101, 201 and 301 each give character 1 a conversation. Their indicators are Progress,
// Unfinished and New. Unfinished has no entry among the markers and so no icon. New is listed
// before Progress, so its star wins although its task came last. Character 2 has a conversation
// without an indicator and shows no marker.
TEST_F(Quests, ACharacterOffersEveryConversationAndShowsTheFirstListedMarker) {
    Push({{2, 201}, {3, 301}});
    const auto offered = quests->GetQuestConversationsForCharacter(1);
    ASSERT_EQ(offered.size(), 3U);
    EXPECT_EQ(offered[0].LineOpenerLocaKeyGuid, "madam");
    EXPECT_EQ(offered[1].NodeConversationGuid, "wood");
    EXPECT_EQ(offered[1].IconGuid, std::nullopt);
    EXPECT_EQ(quests->GetQuestIndicatorForCharacter(1).value().IconGuid, "star");
    EXPECT_FALSE(quests->GetQuestIndicatorForCharacter(2));
}

TEST_F(Quests, ARefusedCompletionAsksAgainForWhatWasStale) {
    for (const StatusCode status : {StatusCode::InvalidAction, StatusCode::InvalidQuestTaskId,
                                    StatusCode::NotEnoughResources, StatusCode::Banned}) {
        server.ForceStatus(CommandCode::CompleteQuestTask, status);
        EXPECT_THROW(Await(Send(CompleteQuestTaskMessage::Create(101))), NetworkException);
    }
    // The counts are totals, not figures for each status, so another status in the list above can
    // change them.
    EXPECT_EQ(server.CountOf(CommandCode::QuestInfo), 3);
    EXPECT_EQ(server.CountOf(CommandCode::InventoryInfo), 1);
}

}  // namespace

}  // namespace VEK::Pelora
