/*
 * Keeps the current task of each open quest and answers queries by joining that progress with
 * balancing records and the assets in the container. InitializeAsync must finish before the
 * queries are used, as it supplies the container, the indicator ranks and a text key. Progress
 * then enters through SetAllQuestsProgress, which replaces everything, or UpdateQuestProgress,
 * which changes single quests. Both admit only quests whose records exist, and later queries rely
 * on that. Both announce changes with AnyQuestUpdatedEvent after the map has been updated.
 */
#include "dialogue/quests/QuestService.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingService.h"
#include "dialogue/api/AnyQuestUpdatedEvent.h"
#include "presentation/api/ILocalizationService.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {

namespace {

template <class TRecord>
Ref<TRecord> RecordOf(int id) {
    return Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<TRecord>(id);
}

/// The server may know quests that this content does not.
bool IsSupported(const Protobuf::QuestParam& quest) {
    // A quest without a task needs only its own record, so the end of a quest can still be
    // applied. With a task, both records must exist.
    return RecordOf<questType>(quest.questid()) &&
           (!quest.has_task() || RecordOf<questTaskType>(quest.task().taskid()));
}

}  // namespace

void QuestService::Describe(Type<QuestService>& type) {
    type.Field("_questCombinerLocaKeyRef", &QuestService::_questCombinerLocaKeyRef)
        .Field("_questGiveToCombineLocaKeyRef", &QuestService::_questGiveToCombineLocaKeyRef);
}

Task<> QuestService::InitializeAsync(Ref<QuestContainer> container, Ref<QuestIndicatorData> questIndicatorData) {
    _container = container;
    _questGiveToCombineKey =
        co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<LocalizationKey>(_questGiveToCombineLocaKeyRef);
    // The position becomes the rank: the first entry gets 0, the next 1, and a lower rank wins. An
    // indicator listed twice keeps its last entry, and with it the weaker rank.
    int order = 0;
    for (const QuestIndicatorAsset& asset : questIndicatorData->IndicatorsOrdered)
        _questIndicators[asset.Indicator] = {order++, asset};
}

// Follows the places in the map, so a task stands where its quest stands in GetAllActiveQuests.
std::vector<Ref<QuestTaskBalancingAsset>> QuestService::GetAllActiveTasks() const {
    std::vector<Ref<QuestTaskBalancingAsset>> tasks;
    for (const auto& [questId, task] : _activeQuestToTaskMap.InOrder())
        tasks.push_back(_container->FindQuestTaskById(task.taskid()));
    return tasks;
}

std::vector<Ref<QuestBalancingAsset>> QuestService::GetAllActiveQuests() const {
    std::vector<Ref<QuestBalancingAsset>> quests;
    for (const auto& [questId, task] : _activeQuestToTaskMap.InOrder())
        quests.push_back(_container->FindQuestById(questId));
    return quests;
}

std::vector<Ref<ChapterBalancingAsset>> QuestService::GetAllActiveChapters() const {
    std::vector<Ref<ChapterBalancingAsset>> chapters;
    for (const auto& [questId, task] : _activeQuestToTaskMap.InOrder()) {
        // The record can be read directly because only quests with a record enter the map. The
        // chapter's asset is tested, as the container may not have it.
        const auto chapter = _container->FindChapterById(RecordOf<questType>(questId)->chapterId);
        // Open quests can share a chapter, which is listed once, where it first occurs: quests in
        // chapters 3, 1 and 3 give 3, 1.
        if (chapter && std::ranges::count(chapters, chapter) == 0) chapters.push_back(chapter);
    }
    return chapters;
}

std::vector<Ref<QuestBalancingAsset>> QuestService::GetActiveQuestsInChapter(int chapterId) const {
    // Starts from the chapter's own list and strikes out what is not open, so the result has the
    // chapter's order and not that of the open quests. The chapter must be in the container.
    std::vector<Ref<QuestBalancingAsset>> quests = _container->FindChapterById(chapterId)->Quests();
    std::erase_if(quests, [this](const auto& quest) { return !_activeQuestToTaskMap.TaskOf(quest->Id()); });
    return quests;
}

Ref<QuestTaskBalancingAsset> QuestService::GetActiveTaskInQuest(int questId) const {
    const auto task = _activeQuestToTaskMap.TaskOf(questId);
    return task ? _container->FindQuestTaskById(task->taskid()) : nullptr;
}

QuestTaskInfo QuestService::GetQuestTaskInfo(int taskId) const {
    const auto record = RecordOf<questTaskType>(taskId);
    if (!record) return QuestTaskInfo::Null();
    QuestTaskInfo info{.QuestTaskId = taskId,
                       .QuestId = record->questId,
                       .QuestChapterId = RecordOf<questType>(record->questId)->chapterId,
                       .NextTaskId = record->nextTaskId,
                       .BalancingAsset = _container->FindQuestTaskById(taskId)};
    // An open quest may be at another task, so the ids are compared too. With quest 12 at task 41
    // and 3 of 5 done, task 41 is active with those amounts, while task 40 keeps the defaults.
    if (const auto task = _activeQuestToTaskMap.TaskOf(record->questId); task && task->taskid() == taskId) {
        info.IsActive = true;
        info.CurrentAmount = task->currentvalue();
        info.TargetAmount = task->targetvalue();
    }
    return info;
}

// A quest counts as active exactly when the map holds a task for it; record and asset are given
// either way.
QuestInfo QuestService::GetQuestInfo(int questId) const {
    const auto record = RecordOf<questType>(questId);
    if (!record) return QuestInfo::Null();
    return {questId, record->chapterId, _activeQuestToTaskMap.TaskOf(questId).has_value(),
            _container->FindQuestById(questId)};
}

// The task asset writes into a list it is handed; this turns that into a return value for the two
// character queries below. The task's asset must be in the container.
std::vector<QuestTaskBalancingAsset::CharacterToConversation> QuestService::ConversationsOf(int taskId,
                                                                                            int characterId) const {
    std::vector<QuestTaskBalancingAsset::CharacterToConversation> conversations;
    _container->FindQuestTaskById(taskId)->WriteConversationsToCharacterId(characterId, conversations);
    return conversations;
}

// Gives nothing for an indicator that the data does not list, so callers can go on without an
// icon.
std::optional<QuestIndicatorAsset> QuestService::IndicatorOf(QuestIndicatorType type) const {
    const auto indicator = _questIndicators.find(type);
    return indicator == _questIndicators.end() ? std::nullopt : std::optional(indicator->second.asset);
}

// Gives one entry per conversation, not per quest, so a quest whose task has two conversations
// with the character appears twice. The female opening line is used only if the player is female
// and the entry has one; otherwise the common line stands. A conversation whose indicator is not
// listed is still offered, without an icon.
std::vector<QuestConversationContainer> QuestService::GetQuestConversationsForCharacter(int characterId) const {
    const bool isFemale = Toolbox::Get<IPlayerService>()->Gender() == CharacterGender::Female;
    std::vector<QuestConversationContainer> offered;
    for (const auto& [questId, task] : _activeQuestToTaskMap.InOrder()) {
        for (const auto& entry : ConversationsOf(task.taskid(), characterId)) {
            const auto indicator = IndicatorOf(entry.Indicator);
            offered.push_back({.QuestId = questId,
                               .CombinerLocaKeyGuid = _questCombinerLocaKeyRef,
                               .QuestTitleLocaKeyGuid = _container->FindQuestById(questId)->TitleLocaKeyRef(),
                               .LineOpenerLocaKeyGuid = isFemale && entry.HasFemaleOpeningLine
                                                            ? entry.FemaleOpeningLineLocaKeyRef
                                                            : entry.OpeningLineLocaKeyRef,
                               .NodeConversationGuid = entry.ConversationGuid,
                               .IconGuid = indicator ? std::optional(indicator->IconGuid) : std::nullopt});
        }
    }
    return offered;
}

std::optional<QuestIndicatorAsset> QuestService::GetQuestIndicatorForCharacter(int characterId) const {
    // Points into _questIndicators, which does not change during this method, so the asset is
    // copied only once, on return.
    const RankedIndicator* best = nullptr;
    for (const auto& [questId, task] : _activeQuestToTaskMap.InOrder()) {
        for (const auto& entry : ConversationsOf(task.taskid(), characterId)) {
            const auto listed = _questIndicators.find(entry.Indicator);
            // Conversations with an unlisted indicator do not compete. Among the others the lowest
            // rank wins: ranks 2, 0 and 1 give the one with 0.
            if (listed != _questIndicators.end() && (!best || listed->second.order < best->order))
                best = &listed->second;
        }
    }
    // Without a candidate the entry for None is used, if the data lists one; otherwise there is no
    // indicator.
    return best ? best->asset : IndicatorOf(QuestIndicatorType::None);
}

// The text's placeholders are filled by position: message, amount, name. The key is the one loaded
// in InitializeAsync.
std::string QuestService::GetGiveToCombinedText(const std::string& message, const std::string& resourceAmount,
                                                const std::string& resourceName) const {
    return Toolbox::Get<ILocalizationService>()->Text(_questGiveToCombineKey,
                                                      FormatArguments{message, resourceAmount, resourceName});
}

void QuestService::SetAllQuestsProgress(const WireList<Protobuf::QuestParam>& activeQuests) {
    // Starting afresh drops quests the server no longer reports, and also the vacated places, so
    // the order becomes that of the server's list.
    _activeQuestToTaskMap = {};
    for (const Protobuf::QuestParam& quest : activeQuests) {
        if (quest.has_task() && IsSupported(quest)) _activeQuestToTaskMap.Set(quest.questid(), quest.task());
    }
    // Sent even when the list is empty, since quests that were open before may be gone.
    Toolbox::Get<IEventsDispatcher>()->SendEvent<AnyQuestUpdatedEvent>();
}

void QuestService::UpdateQuestProgress(const WireList<Protobuf::QuestParam>& updatedOrNewQuests) {
    const auto event = MakeOwned<AnyQuestUpdatedEvent>();
    event->UpdatedOrNewQuests.assign(updatedOrNewQuests.begin(), updatedOrNewQuests.end());
    bool wasAnyApplied = false;
    for (const Protobuf::QuestParam& quest : updatedOrNewQuests) {
        // Has to read the old task before Set or Remove changes it. A quest that was not open gets
        // no entry, by which listeners can tell a new quest from an updated one.
        if (const auto previous = _activeQuestToTaskMap.TaskOf(quest.questid()))
            event->OldQuestTasks[quest.questid()] = *previous;
        if (!IsSupported(quest)) continue;
        // Also set for a quest that ends, so its removal is announced. If all quests in the list
        // are unsupported, no event is sent.
        wasAnyApplied = true;
        if (quest.has_task()) {
            _activeQuestToTaskMap.Set(quest.questid(), quest.task());
        } else {
            _activeQuestToTaskMap.Remove(quest.questid());
        }
    }
    // Comes after the loop, so listeners that query the service see all the changes of this update
    // and not a state halfway through.
    if (wasAnyApplied) Toolbox::Get<IEventsDispatcher>()->SendEvent(event);
}

void QuestService::UpdateQuestProgress(const Protobuf::QuestParam& questUpdated) {
    // Wraps the quest as a list of one through a pointer range, so a single update follows the
    // same rules and raises the same event as a list.
    UpdateQuestProgress(WireList<Protobuf::QuestParam>(&questUpdated, &questUpdated + 1));
}

}  // namespace VEK::Pelora
