/*
 * Turns quest updates into HUD messages, and opens the journal when the HUD button is clicked.
 * OnQuestsUpdated gives the journal service one callback for each updated quest that has a task.
 * When that callback runs, DisplayMessage loads the texts, puts them into Message and starts the
 * tree on _owner, which shows them. The onComplete it was given is called when the tree ends, or
 * at once if there is nothing to show.
 */
#include "dialogue/journal/QuestHudMessages.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/QuestBalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "dialogue/api/AnyQuestUpdatedEvent.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/journal/IJournalService.h"
#include "dialogue/journal/JournalViewQuest.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void QuestHudMessages::Describe(Type<QuestHudMessages>& type) {
    type.Field("_owner", &QuestHudMessages::_owner)
        .Field("_button", &QuestHudMessages::_button)
        .Field("_journalViewRef", &QuestHudMessages::_journalViewRef)
        .Field("_completeSpriteGuid", &QuestHudMessages::_completeSpriteGuid)
        .Field("_proportionalKey", &QuestHudMessages::_proportionalKey)
        .Property("Message", &QuestHudMessages::Message)
        .Property("_completeSprite", &QuestHudMessages::_completeSprite);
    // Registers a member under one name both as a field and as a property. Message and
    // _completeSprite are properties only, because they are filled at run time.
    const auto forTheTree = [&type](const char* name, auto member) { type.Field(name, member).Property(name, member); };
    forTheTree("_titleHolder", &QuestHudMessages::_titleHolder);
    forTheTree("_titleText", &QuestHudMessages::_titleText);
    forTheTree("_messageHolder", &QuestHudMessages::_messageHolder);
    forTheTree("_messageText", &QuestHudMessages::_messageText);
    forTheTree("_messageBackground", &QuestHudMessages::_messageBackground);
    forTheTree("_colorDefault", &QuestHudMessages::_colorDefault);
    forTheTree("_colorComplete", &QuestHudMessages::_colorComplete);
    forTheTree("_statusText", &QuestHudMessages::_statusText);
    forTheTree("_statusImage", &QuestHudMessages::_statusImage);
}

void QuestHudMessages::OnCreated() {
    // Not awaited, so a click may come before the view is loaded; the journal then gets an empty
    // view along with the GUID.
    InitializeAsync();
    _button->clicked.Add({this, &QuestHudMessages::OpenJournal});
    Toolbox::Get<IEventsDispatcher>()->AddListener<AnyQuestUpdatedEvent>({this, &QuestHudMessages::OnQuestsUpdated});
}

Task<> QuestHudMessages::InitializeAsync() {
    try {
        const Ref<IAssetsLoader> loader = Toolbox::Get<IAssetsLoader>();
        const auto view = co_await loader->LoadAssetByGuidAsync<JournalViewQuest>(_journalViewRef->ViewGUID());
        _completeSprite = co_await loader->LoadAssetByGuidAsync<Sprite>(_completeSpriteGuid);
        // Set last, so it stays empty if either load fails. A failed view load also skips the
        // sprite.
        _journalViewQuest = view;
    } catch (...) {  // NOLINT(bugprone-empty-catch)
        // Both can be done without: the journal loads its view by GUID, and a finished line has no tick.
    }
}

void QuestHudMessages::OpenJournal() const {
    Toolbox::Get<IJournalService>()->ShowJournalDialog({_journalViewRef->ViewGUID(), _journalViewQuest});
}

void QuestHudMessages::OnQuestsUpdated(const Owned<AnyQuestUpdatedEvent>& event) {
    if (!event) return;
    try {
        for (const Protobuf::QuestParam& quest : event->UpdatedOrNewQuests) {
            if (!quest.has_task()) continue;
            const auto found = event->OldQuestTasks.find(quest.questid());
            // A quest missing from the old tasks is new, and its message gets a single line.
            const auto old = found == event->OldQuestTasks.end() ? std::nullopt : std::optional(found->second);
            // Quest and old task are captured by value, since the message may be shown after the
            // event is gone.
            const auto show = [this, quest, old](Callback<> onComplete) {
                DisplayMessage(quest, old, std::move(onComplete));
            };
            Toolbox::Get<IJournalService>()->AddMessage({{this, show}});
        }
    } catch (...) {
        Log::Exception<QuestHudMessages>();
    }
}

// The parameters are taken by value because the coroutine still uses them after its caller has
// returned.
Task<> QuestHudMessages::DisplayMessage(Protobuf::QuestParam questParam,
                                        std::optional<Protobuf::QuestTaskParam> taskParamOld, Callback<> onComplete) {
    Owned<QuestHudMessage> message = MakeOwned<QuestHudMessage>();
    try {
        if (taskParamOld) {
            message->Statuses.push_back(co_await GetMessageStatus(*taskParamOld));
            // Replaces the result of GetMessageStatus: the old task counts as done exactly when
            // the quest has moved to another one. From task 7 to task 8 gives two lines with 7
            // complete; progress within task 7 gives two lines for 7, the first not complete.
            message->Statuses.back()->Complete = taskParamOld->taskid() != questParam.task().taskid();
        }
        message->Statuses.push_back(co_await GetMessageStatus(questParam.task()));
        message->QuestId = questParam.questid();
        const QuestInfo quest = Toolbox::Get<IQuestService>()->GetQuestInfo(message->QuestId);
        const auto title = co_await quest.BalancingAsset->GetTitleLocaKeyAsync(Toolbox::Get<IAssetsLoader>());
        message->Title = Toolbox::Get<ILocalizationService>()->Text(title);
    } catch (...) {
        Log::Exception<QuestHudMessages>();
        // A half-filled message is discarded, and the check below then calls onComplete, so
        // whoever waits for this message can go on.
        message = nullptr;
    }
    // The HUD may have closed meanwhile, and its tree would then never end.
    if (!message || !IsActiveAndEnabled()) co_return onComplete();
    DisplayMessage(message, std::move(onComplete));
}

void QuestHudMessages::DisplayMessage(Owned<QuestHudMessage> message, Callback<> onComplete) {
    // Set before the tree starts, so that it finds the new content from its first step. A tree
    // still running for an earlier message is stopped first.
    Message = std::move(message);
    _owner->StopBehaviour(false);
    _owner->StartBehaviour([onComplete = std::move(onComplete)] { onComplete(); });
}

Task<Owned<QuestHudMessageStatus>> QuestHudMessages::GetMessageStatus(Protobuf::QuestTaskParam taskParam) {
    const Ref<ILocalizationService> texts = Toolbox::Get<ILocalizationService>();
    // Looked up by task id and not through the quest, so this works for the former task as well as
    // for the current one.
    const QuestTaskInfo task = Toolbox::Get<IQuestService>()->GetQuestTaskInfo(taskParam.taskid());
    const auto status = MakeOwned<QuestHudMessageStatus>();
    status->TaskId = taskParam.taskid();
    status->Text = co_await task.BalancingAsset->GetTitleTextAsync(Toolbox::Get<IAssetsLoader>(), texts);
    if (task.HasTargetAmount()) {
        // The amounts come from the parameter, so the line for the old task shows its old count,
        // such as 2 of 5 above 3 of 5.
        status->Progress = texts->Text(_proportionalKey, {taskParam.currentvalue(), taskParam.targetvalue()});
        // What the player hands over in a conversation is counted before it is given: the task is done only once
        // its quest has moved on.
        const bool endsInConversation = task.BalancingAsset->State().CanBeCompletedViaCompleteQuestTaskMessage;
        // At 5 of 5 the line is complete, unless the task ends in a conversation. Such a task is
        // marked complete only by DisplayMessage, when the quest's task id has changed.
        status->Complete = taskParam.currentvalue() == taskParam.targetvalue() && !endsInConversation;
    }
    co_return status;
}

}  // namespace VEK::Pelora
