/*
 * Handles the general state of the dialogue box: its name plates, input, size and the end of a
 * conversation. Actors are first assigned to spots, and SetCurrentActor later shows the plate of
 * whoever speaks. Input is gathered each frame into a flag that the presentation of lines
 * consumes. Size follows from the text and the cached choice buttons, so it has to be recomputed
 * after either changes.
 */
#include "dialogue/conversations/ConversationUi.h"

#include "app/api/Toolbox.h"
#include "dialogue/api/ConversationActor.h"
#include "dialogue/conversations/ConversationButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineLayout.h"
#include "presentation/api/LocalizationKeyExtensions.h"

namespace VEK::Pelora {

void ConversationUi::TextDelays::Describe(Type<TextDelays>& type) {
    type.Field("DelayCharacter", &TextDelays::DelayCharacter)
        .Field("DelaySentence", &TextDelays::DelaySentence)
        .Field("DelayComma", &TextDelays::DelayComma)
        .Field("DelayFinal", &TextDelays::DelayFinal);
}

void ConversationUi::ActorName::Describe(Type<ActorName>& type) {
    type.Field("Holder", &ActorName::Holder).Field("Text", &ActorName::Text);
}

void ConversationUi::Describe(Type<ConversationUi>& type) {
    type.Field("_skipOnInput", &ConversationUi::_skipOnInput)
        .Field("_waitForInput", &ConversationUi::_waitForInput)
        .Field("_textDelays", &ConversationUi::_textDelays)
        .Field("_textAudio", &ConversationUi::_textAudio)
        .Field("_holder", &ConversationUi::_holder)
        .Field("_content", &ConversationUi::_content)
        .Field("_minContentHeight", &ConversationUi::_minContentHeight)
        .Field("_contentSpacing", &ConversationUi::_contentSpacing)
        .Field("_actorNames", &ConversationUi::_actorNames)
        .Field("_text", &ConversationUi::_text)
        .Field("_waitInputIndicator", &ConversationUi::_waitInputIndicator)
        .Field("_countdownBar", &ConversationUi::_countdownBar)
        .Field("_buttonLayoutGroup", &ConversationUi::_buttonLayoutGroup)
        .Field("_buttonTemplate", &ConversationUi::_buttonTemplate)
        .Field("_closeButton", &ConversationUi::_closeButton);
}

void ConversationUi::SetHolderActive(bool active) {
    _holder->GetSceneObject()->SetActive(active);
}

void ConversationUi::SetText(const std::string& text) {
    _text->SetText(text);
    ResizeHolder();
}

void ConversationUi::SetActorSpot(int index, const Ref<ConversationActor>& actor) {
    // The spot is stored before the range check, so an actor beyond the plates is still known.
    // With two plates, spot 2 is recorded but has no plate to fill.
    _actorSpots[actor] = index;
    if (index < 0 || index >= std::ssize(_actorNames)) return;
    const Ref<LocalizationKey>& name = actor->NameKey();
    _actorNames[index].Holder->SetActive(name != nullptr);
    _actorNames[index].Text->SetText(name ? LocalizationKeyExtensions::Text(name) : std::string());
}

void ConversationUi::OnDialogueFinished() {
    // This makes the line's ticket stale, so IsOver turns true for a coroutine that is still
    // waiting. It comes first so that nothing resumed later takes the line for a running one.
    _conversations.Invalidate();
    // The exchange empties the member before the stop, so a second call finds no line and does
    // nothing here.
    if (const auto line = std::exchange(_runningLine, std::nullopt)) StopSpeaking(*line);
    if (const auto source = std::exchange(_voiceSource, nullptr)) source->Stop();
    StopTextAudio();
    _waitInputIndicator->SetActive(false);
    // An open choice is withdrawn without calling its select callback.
    EndChoice();
}

void ConversationUi::OnUpdate(float) {
    const Input& input = Global<Input>();
    // A touch is new when the count grows: going from 1 to 2 fingers sets the flag, going from 2
    // to 1 does not. The flag stays set until TakeInput clears it, so input between two checks is
    // kept.
    if (input.AnyKeyWentDown() || input.Touches().size() > _prevTouchCount) _anyInput = true;
    _prevTouchCount = input.Touches().size();
}

// Not at the start hook: a conversation whose assets are loaded offers its first choice before that.
void ConversationUi::OnCreated() {
    SetButtonsActive(false);
    _waitInputIndicator->SetActive(false);
    if (_countdownBar) _countdownBar->GetSceneObject()->SetActive(false);
    _closeButton->clicked.Add({this, [this] { _closeAction(); }});
}

void ConversationUi::OnEnabled() {
    Toolbox::Get<IUpdateService>()->AddUpdateCall(this, UpdateSchedule::EveryFrame);
}

void ConversationUi::OnDisabled() {
    // Unlike in OnEnabled, a missing service is tolerated here.
    if (const auto updates = Toolbox::Get<IUpdateService>()) updates->RemoveUpdateCall(this);
}

int ConversationUi::GetActorSpot(const Ref<ConversationActor>& actor) const {
    const auto found = _actorSpots.find(actor);
    // An empty or unassigned actor yields kInvalid.
    return actor && found != _actorSpots.end() ? found->second : kInvalid;
}

void ConversationUi::SetCurrentActor(const Ref<ConversationActor>& actor) {
    // An actor without a name gets kInvalid too; as -1 equals no index, the loop then hides all
    // plates.
    const int spot = actor && actor->NameKey() ? GetActorSpot(actor) : kInvalid;
    for (int i = 0; i < std::ssize(_actorNames); ++i) _actorNames[i].Holder->SetActive(i == spot);
}

void ConversationUi::ResizeHolder() {
    const float textHeight = _text->PreferredHeight();
    float contentHeight = textHeight;
    // Buttons count towards the height just while their group is active, so callers must switch
    // the group before they resize.
    if (_buttonLayoutGroup->GetSceneObject()->IsActiveSelf()) {
        const float row = _buttonTemplate->GetComponent<UiRect>()->SizeDelta().y + _buttonLayoutGroup->Spacing();
        const Insets& padding = _buttonLayoutGroup->Padding();
        // Three buttons of height 30 with spacing 4 and paddings of 5 give 3 * 34 + 10 = 112. With
        // a text height of 20 and a content spacing of 5 the content is 137 high.
        const float buttonsHeight = row * static_cast<float>(_cachedButtons.size()) + padding.top + padding.bottom;
        _buttonLayoutGroup->GetRect()->SetSize(Axis::Vertical, buttonsHeight);
        contentHeight += _contentSpacing + buttonsHeight;
    }
    // Offsets can be negative, depending on the edge, so their absolute values are added.
    const float insets = std::abs(_content->OffsetMin().y) + std::abs(_content->OffsetMax().y);
    _text->GetRect()->SetSize(Axis::Vertical, textHeight);
    // The minimum applies to the content before the insets: a text of 20 without buttons, a
    // minimum of 40 and insets of 20 give 60.
    _holder->SetSize(Axis::Vertical, insets + std::max(contentHeight, _minContentHeight));
}

}  // namespace VEK::Pelora
