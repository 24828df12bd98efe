/*
 * Runs the choice part of the dialogue box, from showing buttons to reporting the selected index.
 * A click and an expired countdown both end in MultipleChoiceComplete, which clears the choice
 * before it answers. The _choices counter ties a countdown to its choice, so one left over from an
 * earlier choice stops by itself. Buttons come from a pool and go back to it when the choice ends.
 */
#include "app/api/IPoolingService.h"
#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "dialogue/api/ConversationActor.h"
#include "dialogue/conversations/ConversationButton.h"
#include "dialogue/conversations/ConversationUi.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineLayout.h"
#include "presentation/api/LocalizationKeyExtensions.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {

void ConversationUi::MultipleChoice(const ChoiceRequest& request) {
    // Any earlier choice is cleared first, or its buttons would stay in the list and its countdown
    // could still answer.
    EndChoice();
    SetCurrentActor(request.actor.As<ConversationActor>());
    SetButtonsActive(true);
    for (const ChoiceRequest::Option& option : request.options) AddChoiceButton(request, option);
    ResizeHolder();
    // A time of zero or less means that the choice waits without a limit.
    if (request.availableTime > 0) MultipleChoiceCountdown(request);
}

void ConversationUi::AddChoiceButton(const ChoiceRequest& request, const ChoiceRequest::Option& option) {
    const auto button =
        Toolbox::Get<IPoolingService>()->GetOrCreateObject(_buttonTemplate, _buttonLayoutGroup->GetSceneObject());
    _cachedButtons.push_back(button);
    std::string text = option.statement->Text();
    if (const auto* choice = dynamic_cast<const ConversationStatement*>(option.statement.get())) {
        // The female key is a fallback: set text or the text of the normal key wins.
        if (text.empty() && choice->KeyFemale && Toolbox::Get<IPlayerService>()->Gender() == CharacterGender::Female)
            text = LocalizationKeyExtensions::Text(choice->KeyFemale);
        button->SetIcon(choice->Icon);
        button->SetDisabled(choice->Disabled, choice->DisabledMsg);
    }
    button->SetText(text);
    button->SetClickListener(
        {this, [this, onSelect = request.onSelect, index = option.index] { MultipleChoiceComplete(onSelect, index); }});
}

Task<> ConversationUi::MultipleChoiceCountdown(ChoiceRequest request) {
    const RunTicket choice = _choices.Begin();
    const auto time = Toolbox::Get<ITimeService>();
    if (_countdownBar) _countdownBar->GetSceneObject()->SetActive(true);
    for (const float end = time->Time() + request.availableTime; time->Time() < end;) {
        // The remaining share drives both fade and bar: with 10 seconds available and 4 gone it is
        // 0.6.
        const float left = (end - time->Time()) / request.availableTime;
        _content->GetComponent<CanvasGroup>()->SetAlpha(left);
        if (_countdownBar) _countdownBar->SetFillAmount(left);
        co_await NextFrame();
        // A click during the wait has already answered, so the countdown must leave without
        // answering again.
        if (!_choices.IsCurrent(choice) || IsDestroyed()) co_return;
    }
    // When time runs out the last option is taken, or index 0 if there are none.
    MultipleChoiceComplete(request.onSelect, request.options.empty() ? 0 : request.options.back().index);
}

void ConversationUi::MultipleChoiceComplete(Callback<void(int)> onSelect, int index) {
    // The choice ends before the callback runs, because the callback may present the next choice,
    // whose buttons would otherwise be cleared. Clearing the clicked button can release its
    // listener, so callback and index are held by value.
    EndChoice();
    onSelect(index);
    ResizeHolder();
}

void ConversationUi::EndChoice() {
    _choices.Invalidate();
    if (_countdownBar) _countdownBar->GetSceneObject()->SetActive(false);
    SetButtonsActive(false);
    // The countdown fades the whole content, so full opacity has to be restored for what follows.
    _content->GetComponent<CanvasGroup>()->SetAlpha(1);
    RecycleChoiceButtons();
}

void ConversationUi::RecycleChoiceButtons() {
    // The list is emptied before the buttons are returned, so none is recycled twice.
    for (const Ref<ConversationButton>& button : std::exchange(_cachedButtons, {})) {
        button->Clear();
        Toolbox::Get<IPoolingService>()->RecycleObject(_buttonTemplate, button);
    }
}

void ConversationUi::SetButtonsActive(bool active) {
    _buttonLayoutGroup->GetSceneObject()->SetActive(active);
}

}  // namespace VEK::Pelora
