/*
 * Registers console commands that complete a quest or a task, given by id or by name. A command
 * first resolves its argument to a balancing record, and sends a message only if there is one. For
 * three of the four commands the answer comes back through HandleSystemChanges, which applies
 * level, items, quests and stickers in one go. CompleteQuestTaskId sends the regular game message
 * instead and has its own hint for a refusal. The completion lists are drawn from the quests and
 * tasks that are open at the moment.
 */
#include "dialogue/quests/QuestCheats.h"

#include <fmt/format.h>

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
    // Collects what the answer lacks, so that a missing quest does not stop the rest: level, items
    // and new quests are applied first, and the error is thrown at the end.
    Protobuf::AnswerRecords records;
    if (response.has_playerlevel()) {
        XpGainHelper().DisplayAndForgetFullXpGain(Toolbox::Get<IPlayerService>()->HandleLevel(response.playerlevel()));
    }
    ApplyItemsAtPlayer(response.item(), sequenceNumber, InventoryItemDifferenceSettings::IgnoreNegatives);
    const auto* quest = records.Find(response.has_quest(), response.quest());
    // The finished quest goes before the new ones because a new quest takes over a place that has
    // been vacated. With quests 5, 7 and 9 open, 7 ending and 11 beginning gives 5, 11, 9; in the
    // other order it would give 5, 9, 11.
    if (quest) Toolbox::Get<IQuestService>()->UpdateQuestProgress(*quest);
    Toolbox::Get<IQuestService>()->UpdateQuestProgress(response.newquest());
    // A quest that comes without a task has ended, the same sign by which the service removes it.
    // While the quest merely moves on to its next task, no stickers are added.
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

// Has a response type of its own, but with the same fields as the quest's, which is why
// HandleSystemChanges is a template.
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
    // The send is not awaited here. The id is read from the record before the send, so the message
    // does not depend on the record afterwards.
    if (record) SendFromConsoleAsync(TMessage::Create(record->id), std::move(whenRefused));
}

constexpr const char* kOnlyAnOpenQuest = ". It completes only an open quest";
constexpr const char* kOnlyACurrentTask = ". It completes only the current task of an open quest";

template <class TRecord>
Ref<TRecord> RecordOf(int id) {
    return Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<TRecord>(id);
}

// Keeps the order of the assets, which is that of the service's list of open quests.
template <class TAsset>
std::vector<std::string> IdsOf(const std::vector<Ref<TAsset>>& assets) {
    std::vector<std::string> ids;
    for (const auto& asset : assets) ids.push_back(std::to_string(asset->Id()));
    return ids;
}

// The record type must match the asset type, since an id is looked up among the records of
// TRecord. The name is read without a null test because the service admits only quests and tasks
// that have a record.
template <class TRecord, class TAsset>
std::vector<std::string> NamesOf(const std::vector<Ref<TAsset>>& assets) {
    std::vector<std::string> names;
    for (const auto& asset : assets) names.push_back(RecordOf<TRecord>(asset->Id())->name);
    return names;
}

// Offers only open quests, as the server refuses to complete others.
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

/// The open quests' current tasks, as "gatherWood (of repairFarm)".
std::string CurrentTasks() {
    std::vector<std::string> tasks;
    for (const auto& asset : Toolbox::Get<IQuestService>()->GetAllActiveTasks()) {
        const Ref<questTaskType> task = RecordOf<questTaskType>(asset->Id());
        // The quest only adds context: without its record, the task is still listed under its bare
        // name.
        const Ref<questType> quest = task ? RecordOf<questType>(task->questId) : nullptr;
        if (task) tasks.push_back(task->name + (quest ? " (of " + quest->name + ")" : ""));
    }
    return tasks.empty() ? "no quest is open" : "the current tasks are " + Join(tasks, ", ");
}

/// A name that no record of the kind has is said, with the nearest, or with the command that takes it where it
/// names a record of the other kind.
template <class TRecord, class TOther>
Ref<TRecord> RecordNamedOrSay(const std::string& name, const char* kind, const char* otherKind,
                              const char* otherCommand) {
    // The asked kind is tried first, so a name that both kinds share is taken without a remark. If
    // gatherWood names only a task, CompleteQuest prints "No quest is named 'gatherWood';
    // gatherWood is a task's name: CompleteQuestTask gatherWood". The nearest name is suggested
    // only when neither kind has it.
    if (const Ref<TRecord> record = FindRecordNamed<TRecord>(name)) return record;
    const std::string other = FindRecordNamed<TOther>(name)
                                  ? fmt::format("; {} is a {}'s name: {} {}", name, otherKind, otherCommand, name)
                                  : SuggestNearest(name, AllRecordNames<TRecord>());
    Global<Console>().Print(fmt::format("No {} is named '{}'{}", kind, name, other));
    return nullptr;
}

}  // namespace

// Each command is paired with the completer that yields its form of argument: ids for the two that
// take an int, names for the others.
QuestCheats::QuestCheats() {
    Console& console = Global<Console>();
    console.Register("CompleteQuestId", this, &QuestCheats::CompleteQuestId).CompleteWith(&AutoCompleteQuestId);
    console.Register("CompleteQuest", this, &QuestCheats::CompleteQuest).CompleteWith(&AutoCompleteQuestName);
    console.Register("CompleteQuestTaskId", this, &QuestCheats::CompleteQuestTaskId)
        .CompleteWith(&AutoCompleteQuestTaskId);
    console.Register("CompleteQuestTask", this, &QuestCheats::CompleteQuestTask)
        .CompleteWith(&AutoCompleteQuestTaskName);
}

// An id without a record ends here with no message sent and nothing printed, whereas the commands
// that take a name say what was not found.
void QuestCheats::CompleteQuestId(int questId) {
    SendFor<CompleteQuestCheatMessage>(RecordOf<questType>(questId), kOnlyAnOpenQuest);
}

void QuestCheats::CompleteQuest(const std::string& questName) {
    SendFor<CompleteQuestCheatMessage>(
        RecordNamedOrSay<questType, questTaskType>(questName, "quest", "task", "CompleteQuestTask"), kOnlyAnOpenQuest);
}

Task<> QuestCheats::CompleteQuestTaskId(int taskId) {
    // Tests only that the task exists. Whether it is the current one is left to the server, whose
    // refusal is explained by the text below.
    if (!RecordOf<questTaskType>(taskId)) co_return;
    co_await SendFromConsoleAsync(CompleteQuestTaskMessage::Create(taskId),
                                  ". It completes only the current task of an open quest that a conversation "
                                  "completes; CompleteQuestTask completes any current task");
}

// CurrentTasks runs while the arguments are built, so the hint shows the tasks as they stood when
// the command was given, not when the refusal arrived.
void QuestCheats::CompleteQuestTask(const std::string& taskName) {
    // It takes a task's name, which may be that of its quest too, as repairFarm is; a refusal says which task the
    // quests are at.
    SendFor<CompleteQuestTaskCheatMessage>(
        RecordNamedOrSay<questTaskType, questType>(taskName, "task", "quest", "CompleteQuest"),
        std::string(kOnlyACurrentTask) + "; " + CurrentTasks());
}

}  // namespace VEK::Pelora
