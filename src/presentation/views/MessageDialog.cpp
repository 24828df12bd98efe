/*
 * Shows a message with one button and runs the caller's action when it is pressed. Show fills the
 * dialog and connects the button, a press runs the action and may ask the UI service to close the
 * dialog, and OnClose disconnects the button.
 */
#include "presentation/api/MessageDialog.h"
#include "app/api/Toolbox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

void MessageDialog::Describe(Type<MessageDialog>& type) {
    type.Base<AUiViewNew>()
        .Field("_title", &MessageDialog::_title)
        .Field("_description", &MessageDialog::_description)
        .Field("_underlinedDescription", &MessageDialog::_underlinedDescription)
        .Field("_button", &MessageDialog::_button)
        .Field("_buttonText", &MessageDialog::_buttonText);
}

void MessageDialog::Show(MessageDialogProperties properties) {
    // Removed before it is added, so that showing an open dialog again does not make one press run
    // the action twice.
    _button->clicked.Remove({this, &MessageDialog::OnButtonClicked});
    _button->clicked.Add({this, &MessageDialog::OnButtonClicked});
    _onButtonClickedAction = std::move(properties.OnButtonPressed);
    _shouldCloseOnButtonPressed = properties.ShouldCloseOnPress;
    _title->SetText(properties.Title);
    _description->SetText(properties.Content);
    _underlinedDescription->SetText(properties.UnderContent);
    // An empty text hides the whole object, not just its words.
    _underlinedDescription->GetSceneObject()->SetActive(!properties.UnderContent.empty());
    _buttonText->SetText(properties.ButtonText);
    GetSceneObject()->SetActive(true);
}

Task<> MessageDialog::OnClose() {
    _button->clicked.Remove({this, &MessageDialog::OnButtonClicked});
    co_return;
}

void MessageDialog::OnButtonClicked() {
    _onButtonClickedAction();
    // Read after the action, so an action that calls Show again also decides whether this press
    // closes the dialog. When it is false, the button can be pressed again.
    if (_shouldCloseOnButtonPressed) Toolbox::Get<IUiServiceNew>()->Close(this);
}

}  // namespace VEK::Pelora
