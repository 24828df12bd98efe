#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace VEK::Pelora {

/// One choice of a conversation.
class ConversationButton : public Component {
public:
    static void Describe(Type<ConversationButton>& type);

    void SetText(const std::string& text);
    void SetIcon(const Ref<Sprite>& icon);
    /// With a message, a tap on the disabled choice shows it.
    void SetDisabled(bool disabled, const std::optional<std::string>& disabledMsg);
    void SetClickListener(Callback<> onClick) { _multipleChoiceComplete = std::move(onClick); }
    void Clear();

private:
    void OnCreated() override;
    void ShowDisabledMessage();

    Ref<Image> _image;
    Ref<Button> _button;
    Ref<Button> _disabledButton;  ///< lies over a disabled choice
    Ref<Label> _text;
    Callback<> _multipleChoiceComplete;
    std::string _disabledMsg;
};

}  // namespace VEK::Pelora
