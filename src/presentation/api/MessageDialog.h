/*
 * A caller fills the properties and hands them to Show by value. The press callback and the
 * closing choice have fields of their own in the dialog, because the press comes after Show has
 * returned.
 */
#pragma once

#include "engine/core/Callback.h"
#include "presentation/api/AUiViewNew.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace VEK::Pelora {

struct MessageDialogProperties {
    std::string Title;
    std::string Content;
    /// Small print; hidden when empty.
    std::string UnderContent;
    std::string ButtonText;
    Callback<> OnButtonPressed;
    // Off by default, so a caller has to ask for it.
    bool ShouldCloseOnPress = false;
};

/// A message with one button.
class MessageDialog : public AUiViewNew {
public:
    static void Describe(Type<MessageDialog>& type);

    void Show(MessageDialogProperties messageDialogProperties);
    Task<> OnClose() override;

private:
    void OnButtonClicked();

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _underlinedDescription;
    Ref<Button> _button;
    Ref<Label> _buttonText;

    Callback<> _onButtonClickedAction;
    bool _shouldCloseOnButtonPressed = false;
};

}  // namespace VEK::Pelora
