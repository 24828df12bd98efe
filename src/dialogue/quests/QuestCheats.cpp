#include "dialogue/quests/QuestCheats.h"
#include "content/api/QuestBalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "content/api/RecordNames.h"
#include "dialogue/api/CompleteQuestTaskMessage.h"
#include "dialogue/api/IQuestService.h"
#include "engine/console/Console.h"
#include "farming/api/IStickerService.h"
#include "farming/api/ItemsAtPlayer.h"
#include "net/api/ConsoleRequests.h"
#include "net/schema/cheat/CompleteQuestCheat.pb.h"
#include "net/schema/cheat/CompleteQuestTaskCheat.pb.h"
#include "world/api/XpGainHelper.h"

namespace VEK::Pelora {

namespace {

using namespace Protobuf::Game;

/// Applies a forced completion at once, whether or not a conversation is on screen.
template <class TResponse>
void HandleSystemChanges(const TResponse& response, int sequenceNumber) {
    Protobuf::AnswerRecords records;
    if (response.has_playerlevel()) {
        XpGainHelper().DisplayAndForgetFullXpGain(Toolbox::Get<IPlayerService>()->HandleLevel(response.playerlevel()));
    }
    ApplyItemsAtPlayer(response.item(), sequenceNumber, InventoryItemDifferenceSettings::IgnoreNegatives);
    const auto* quest = records.Find(response.has_quest(), response.quest());
    if (quest) Toolbox::Get<IQuestService>()->UpdateQuestProgress(*quest);
    Toolbox::Get<IQuestService>()->UpdateQuestProgress(response.newquest());
    if (quest && !quest->has_task()) Toolbox::Get<IStickerService>()->AddOwnedStickers(response.newstickerid());
    records.ThrowIfAnyLacked();
}

class CompleteQuestCheatMessage final
    : public PlayerMessage<CommandCode::CompleteQuestCheat, CompleteQuestCheatRequest, CompleteQuestCheatResponse> {
public:
    explicit CompleteQuestCheatMessage(int questId) { _request.set_questid(questId); }
    static Owned<CompleteQuestCheatMessage> Create(int questId) {
        return MakeOwned<CompleteQuestCheatMessage>(questId);
    }

private:
    void HandleResponse(const ResponseType& response, int sequenceNumber) override {
        HandleSystemChanges(response, sequenceNumber);
    }
};

class CompleteQuestTaskCheatMessage final
    : public PlayerMessage<CommandCode::CompleteQuestTaskCheat, CompleteQuestTaskCheatRequest,
                           CompleteQuestTaskCheatResponse> {
public:
    explicit CompleteQuestTaskCheatMessage(int taskId) { _request.set_taskid(taskId); }
    static Owned<CompleteQuestTaskCheatMessage> Create(int taskId) {
        return MakeOwned<CompleteQuestTaskCheatMessage>(taskId);
    }

private:
    void HandleResponse(const ResponseType& response, int sequenceNumber) override {
        HandleSystemChanges(response, sequenceNumber);
    }
};

/// Does nothing without a record.
template <class TMessage, class TRecord>
void SendFor(const Ref<TRecord>& record, std::string whenRefused) {
    if (record) SendFromConsoleAsync(TMessage::Create(record->id), std::move(whenRefused));
}

constexpr const char* kOnlyAnOpenQuest = ". It completes only an open quest";
constexpr const char* kOnlyACurrentTask = ". It completes only the current task of an open quest";

template <class TRecord>
Ref<TRecord> RecordOf(int id) {
    return Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<TRecord>(id);
}

template <class TAsset>
std::vector<std::string> IdsOf(const std::vector<Ref<TAsset>>& assets) {
    std::vector<std::string> ids;
    for (const auto& asset : assets) ids.push_back(std::to_string(asset->Id()));
    return ids;
}

template <class TRecord, class TAsset>
std::vector<std::string> NamesOf(const std::vector<Ref<TAsset>>& assets) {
    std::vector<std::string> names;
    for (const auto& asset : assets) names.push_back(RecordOf<TRecord>(asset->Id())->name);
    return names;
}

std::vector<std::string> AutoCompleteQuestId() {
    return IdsOf(Toolbox::Get<IQuestService>()->GetAllActiveQuests());
}

std::vector<std::string> AutoCompleteQuestName() {
    return NamesOf<questType>(Toolbox::Get<IQuestService>()->GetAllActiveQuests());
}

std::vector<std::string> AutoCompleteQuestTaskId() {
    return IdsOf(Toolbox::Get<IQuestService>()->GetAllActiveTasks());
}

std::vector<std::string> AutoCompleteQuestTaskName() {
    return NamesOf<questTaskType>(Toolbox::Get<IQuestService>()->GetAllActiveTasks());
}

}  // namespace

QuestCheats::QuestCheats() {
    Console& console = Global<Console>();
    console.Register("CompleteQuestId", this, &QuestCheats::CompleteQuestId).CompleteWith(&AutoCompleteQuestId);
    console.Register("CompleteQuest", this, &QuestCheats::CompleteQuest).CompleteWith(&AutoCompleteQuestName);
    console.Register("CompleteQuestTaskId", this, &QuestCheats::CompleteQuestTaskId)
        .CompleteWith(&AutoCompleteQuestTaskId);
    console.Register("CompleteQuestTask", this, &QuestCheats::CompleteQuestTask)
        .CompleteWith(&AutoCompleteQuestTaskName);
}

void QuestCheats::CompleteQuestId(int questId) {
    SendFor<CompleteQuestCheatMessage>(RecordOf<questType>(questId), kOnlyAnOpenQuest);
}

void QuestCheats::CompleteQuest(const std::string& questName) {
    SendFor<CompleteQuestCheatMessage>(FindRecordNamed<questType>(questName), kOnlyAnOpenQuest);
}

Task<> QuestCheats::CompleteQuestTaskId(int taskId) {
    if (!RecordOf<questTaskType>(taskId)) co_return;
    co_await SendFromConsoleAsync(CompleteQuestTaskMessage::Create(taskId),
                                  ". It completes only the current task of an open quest that a conversation "
                                  "completes; CompleteQuestTask completes any current task");
}

void QuestCheats::CompleteQuestTask(const std::string& taskName) {
    SendFor<CompleteQuestTaskCheatMessage>(FindRecordNamed<questTaskType>(taskName), kOnlyACurrentTask);
}

}  // namespace VEK::Pelora
