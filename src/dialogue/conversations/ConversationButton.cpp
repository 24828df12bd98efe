/*
 * Shows one choice with text and icon, and passes a tap either to the click listener or, through a
 * second button, to a floating message. SetDisabled decides which of the two buttons takes the
 * tap.
 */
#include "dialogue/conversations/ConversationButton.h"

#include "app/api/Toolbox.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/api/IFloatingTextService.h"

namespace VEK::Pelora {

void ConversationButton::Describe(Type<ConversationButton>& type) {
    type.Field("_image", &ConversationButton::_image)
        .Field("_button", &ConversationButton::_button)
        .Field("_disabledButton", &ConversationButton::_disabledButton)
        .Field("_text", &ConversationButton::_text);
}

void ConversationButton::SetText(const std::string& text) {
    _text->SetText(text);
}

void ConversationButton::SetIcon(const Ref<Sprite>& icon) {
    _image->SetSprite(icon);
    // The whole image object is switched off without an icon, so no empty image is drawn.
    _image->GetSceneObject()->SetActive(icon != nullptr);
}

void ConversationButton::SetDisabled(bool disabled, const std::optional<std::string>& disabledMsg) {
    _button->SetInteractable(!disabled);
    // Without a message the overlay button and the stored text stay as they were; only the main
    // button changes.
    if (!disabledMsg) return;
    _disabledMsg = *disabledMsg;
    _disabledButton->GetSceneObject()->SetActive(disabled);
}

void ConversationButton::Clear() {
    // Passes a message so that SetDisabled gets past its early return and also switches the
    // overlay off.
    SetDisabled(false, "");
    _multipleChoiceComplete = nullptr;
}

void ConversationButton::OnCreated() {
    // The lambda reads the member at the time of the tap, so a listener set later is the one that
    // runs.
    _button->clicked.Add({this, [this] { _multipleChoiceComplete(); }});
    _disabledButton->clicked.Add({this, &ConversationButton::ShowDisabledMessage});
}

void ConversationButton::ShowDisabledMessage() {
    Toolbox::Get<IFloatingTextService>()->ShowInConversation(_disabledMsg, Position(), GetSceneObject());
}

}  // namespace VEK::Pelora
