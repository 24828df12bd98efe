/*
 * Shows a quest's rewards from a dialogue graph and holds the graph until the player is done. The
 * node creates the view and passes it the quest with a completion callback; the view loads the
 * title, then fills the reward list. The button's callback and a failure both end in
 * CloseAndContinue, which closes the view and lets the graph go on. Node and view each keep a run
 * counter, so that work resumed after a wait can tell whether its show still counts.
 */
#include "app/api/Toolbox.h"
#include "content/api/BalancingRecords.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/QuestBalancingAsset.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/conversations/ConversationTypes.h"
#include "dialogue/rewards/QuestRewardItem.h"
#include "dialogue/rewards/QuestRewardList.h"
#include "engine/graphs/DialogueNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "presentation/api/AUiViewNew.h"
#include "presentation/api/ILocalizationService.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {
namespace {

struct QuestRewardDialogProperties {
    Ref<questType> Quest;
    Callback<> OnComplete;
};

class QuestRewardDialog : public AUiViewNew {
public:
    static void Describe(Type<QuestRewardDialog>& type) {
        type.Base<AUiViewNew>()
            .Field("_title", &QuestRewardDialog::_title)
            .Field("_button", &QuestRewardDialog::_button)
            .Field("_questRewardList", &QuestRewardDialog::_questRewardList);
    }

    Task<> ShowAsync(QuestRewardDialogProperties properties) {
        const RunTicket show = _shows.Begin();
        _onComplete = properties.OnComplete;
        // Cleared before the wait below, so that a view shown again doesn't display the previous
        // quest's title while the new one loads.
        _title->SetText("");
        GetSceneObject()->SetActive(true);
        const auto quest = Toolbox::Get<IQuestService>()->GetQuestInfo(properties.Quest->id).BalancingAsset;
        const auto title = co_await quest->GetTitleLocaKeyAsync(Toolbox::Get<IAssetsLoader>());
        // The view may have been closed or shown for another quest during the wait. Going on would
        // overwrite the newer title and fill a list that OnClose has already disposed.
        if (!_shows.IsCurrent(show)) co_return;
        _title->SetText(Toolbox::Get<ILocalizationService>()->Text(title));
        co_await _questRewardList->InitAsync(properties.Quest);
    }

    Task<> OnClose() override {
        // Invalidated before the list is disposed, so that a ShowAsync still waiting for its title
        // stops there and doesn't fill the list again.
        _shows.Invalidate();
        _questRewardList->Dispose();
        return CompletedTask();
    }

private:
    void OnCreated() override {
        // The callback is taken out of the field before it runs, so a second click can't invoke
        // the same completion again.
        _button->clicked.Add({this, [this] { std::exchange(_onComplete, nullptr)(); }});
    }

    Ref<Label> _title;
    Ref<Button> _button;
    Ref<QuestRewardList> _questRewardList;
    Callback<> _onComplete;
    RunCounter _shows;
};

/// Shows a quest's rewards, and continues when the player accepts them or the dialog cannot be filled.
class ShowQuestRewardDialogNode : public DialogueNode {
public:
    static void Describe(Type<ShowQuestRewardDialogNode>& type) {
        type.Field("InQuest", &ShowQuestRewardDialogNode::InQuest)
            .Field("_hideCloseButton", &ShowQuestRewardDialogNode::_hideCloseButton);
    }

    Parameter<Ref<questType>> InQuest;
    bool _hideCloseButton = false;

private:
    Status OnExecute() override {
        ShowAsync(InQuest.Get());
        // The task started above isn't awaited. The node stays running until CloseAndContinue
        // calls Continue.
        return Status::Running;
    }

    Task<> ShowAsync(Ref<questType> quest) {
        const RunTicket show = _shows.Begin();
        // Nobody awaits this task, so an exception has to be handled here. Otherwise Continue
        // would not be called and the conversation would stay at this node.
        try {
            const std::string guid = Toolbox::Get<IUiTemplateLookupService>()->QuestRewardDialogTemplateRef();
            _questRewardDialog = co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<QuestRewardDialog>(guid);
            // If the tree stopped while the view was being created, OnTreeStopped had no dialog to
            // close yet, so the new view is closed here.
            if (!IsCurrent()) co_return CloseAndContinue(show);
            // This wait ends when the rewards have loaded, not when the player accepts them. The
            // click comes through the callback, which carries the ticket of this show.
            co_await _questRewardDialog->ShowAsync({quest, {this, [this, show] { CloseAndContinue(show); }}});
        } catch (...) {
            LogFailure(std::current_exception());
            CloseAndContinue(show);
        }
    }

    /// Once for each show.
    void CloseAndContinue(RunTicket show) {
        if (!_shows.IsCurrent(show)) return;
        // Used up before Continue, because Continue may lead back to this node. Invalidating
        // afterwards would cancel the ticket of that new show.
        _shows.Invalidate();
        CloseDialog();
        Continue();
    }

    void CloseDialog() {
        if (const auto dialog = std::exchange(_questRewardDialog, nullptr))
            Toolbox::Get<IUiServiceNew>()->Close(dialog);
    }

    // Without this, the dialog would outlive the node that its button calls.
    void OnTreeStopped() override { CloseDialog(); }

    Ref<QuestRewardDialog> _questRewardDialog;
    RunCounter _shows;
};

}  // namespace

void RegisterQuestRewardTypes(TypeRegistry& types) {
    types.Add<QuestRewardDialog, ShowQuestRewardDialogNode, QuestRewardList, QuestRewardItem>();
}

}  // namespace VEK::Pelora
