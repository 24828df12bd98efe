/*
 * Runs one choice of a reward from opening to a settled task. Show arms _choice and _isWaiting and
 * fills the cards; a click on a card stores its item and reveals the button, and a click on the
 * button sends the event, runs the graph if there is one, and ends in SetFinalSelection. Success,
 * failure and cancellation all claim _isWaiting by exchanging it for false, so the first of them
 * settles the choice and the others do nothing.
 */
#include "world/levels/LevelUpDialog.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "dialogue/api/ConversationActor.h"
#include "dialogue/api/ConversationActorView.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

void LevelUpDialog::Describe(Type<LevelUpDialog>& type) {
    type.Base<AUiViewNew>()
        .Field("_cardsView", &LevelUpDialog::_cardsView)
        .Field("_conversationActorView", &LevelUpDialog::_conversationActorView)
        .Field("_playerConversationActorGuid", &LevelUpDialog::_playerConversationActorGuid)
        .Field("_button", &LevelUpDialog::_button)
        .Field("_levelText", &LevelUpDialog::_levelText)
        .Field("_selectRewardText", &LevelUpDialog::_selectRewardText)
        .Field("_graphToRunWhenSelection", &LevelUpDialog::_graphToRunWhenSelection);
}

Task<> LevelUpDialog::Show(LevelUpDialogProperties properties) {
    FailChoice();  // of a level-up that was handed this view while it was still opening
    const RunTicket show = _shows.Begin();
    const CompletionSource<LevelUpItem> choice;
    // Must be in place before the first co_await, because ChooseAsync asks for the task right
    // after calling Show, without awaiting Show.
    _choice = choice;
    _isWaiting = true;
    try {
        _button->GetSceneObject()->SetActive(false);
        _selectRewardText->GetSceneObject()->SetActive(true);
        _levelText->SetText(std::to_string(properties.NewLevel));
        // Only a preset: the button stays hidden until a card is clicked, and that click
        // overwrites the item.
        if (!properties.SelectableItems.empty()) _levelUpItem = properties.SelectableItems.front();
        _cardsView->Setup({properties.SelectableItems, {this, &LevelUpDialog::OnItemSelected}});
        GetSceneObject()->SetActive(true);

        const auto actor =
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_playerConversationActorGuid);
        // The dialog may have been closed or shown again during the load; actors set up by an
        // outdated run would come after DisposeActors or disturb the newer run.
        if (_shows.IsCurrent(show))
            _conversationActorView->InitializeActorsInBackground({actor->GetComponent<ConversationActor>()});
    } catch (...) {
        Log::Exception<LevelUpDialog>();
        // An outdated run must not close the view, which may by now belong to a later level-up.
        if (!_shows.IsCurrent(show)) co_return;
        Toolbox::Get<IUiServiceNew>()->Close(this);
        FailChoice();  // a view that never became active closes without `OnClose`
    }
}

Task<> LevelUpDialog::OnClose() {
    _shows.Invalidate();
    _conversationActorView->DisposeActors();
    FailChoice();
    return CompletedTask();
}

// Taken down unclosed, as at quit, nobody abandoned the choice: the wait ends as cancelled, which goes unlogged when
// nobody awaits it any more.
void LevelUpDialog::OnDestroyed() {
    if (!std::exchange(_isWaiting, false)) return;
    const CompletionSource<LevelUpItem> choice = _choice;
    choice.SetCancelled();
}

void LevelUpDialog::OnCreated() {
    _button->clicked.Add({this, &LevelUpDialog::OnFinalSelectionClicked});
}

void LevelUpDialog::OnItemSelected(LevelUpItem item) {
    _levelUpItem = item;
    _button->GetSceneObject()->SetActive(true);
    _selectRewardText->GetSceneObject()->SetActive(false);
}

void LevelUpDialog::OnFinalSelectionClicked() {
    // With the button hidden and the cards disabled, the reward can be neither confirmed twice nor
    // changed while the graph runs.
    _button->GetSceneObject()->SetActive(false);
    _cardsView->DisableInteraction();
    Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<LevelUpItemSelectedEvent>(_levelUpItem));
    if (!_graphToRunWhenSelection) return SetFinalSelection();
    _graphToRunWhenSelection->StopBehaviour();
    _graphToRunWhenSelection->StartBehaviour({this, &LevelUpDialog::OnGraphFinished});
}

void LevelUpDialog::OnGraphFinished(bool didSucceed) {
    // The graph can finish after the choice was settled by a close or by destruction.
    if (!_isWaiting) return;
    if (didSucceed) return SetFinalSelection();
    Log::Error<LevelUpDialog>("The graph that confirms the reward did not succeed", this);
    // The choice is still waiting here, so OnClose fails it and the caller receives the exception.
    Toolbox::Get<IUiServiceNew>()->Close(this);
}

void LevelUpDialog::SetFinalSelection() {
    // The wait is claimed before Close, since FailChoice in OnClose would otherwise fail a choice
    // that has been made.
    if (!std::exchange(_isWaiting, false)) return;
    // Both are copied so that nothing after Close has to read the dialog's members.
    const CompletionSource<LevelUpItem> choice = _choice;
    const LevelUpItem item = _levelUpItem;
    Toolbox::Get<IUiServiceNew>()->Close(this);
    choice.SetResult(item);
}

void LevelUpDialog::FailChoice() {
    if (!std::exchange(_isWaiting, false)) return;
    const CompletionSource<LevelUpItem> choice = _choice;
    choice.SetFailure(std::make_exception_ptr(std::runtime_error("The level-up dialog closed without a choice")));
}

}  // namespace VEK::Pelora
