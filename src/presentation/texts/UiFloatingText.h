#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "presentation/api/IFloatingTextService.h"

namespace Engine {
class GraphOwner;
class Label;
}  // namespace Engine

namespace VEK::Pelora {

/// Holds a floating text and its settings for the template's state machine, which writes and animates the label and
/// disables this component when it has finished.
class UiFloatingText : public Component {
public:
    static void Describe(Type<UiFloatingText>& type);

    /// `offsetToParent` is a world position.
    void Show(std::string text, Vector3 offsetToParent) { Show(std::move(text), offsetToParent, _defaultProperties); }
    void Show(std::string text, Vector3 offsetToParent, const UiFloatingTextAdditionalProperties& properties);
    const UiFloatingTextAdditionalProperties& GetDefaultAdditionalProperties() const { return _defaultProperties; }

    Signal<Ref<UiFloatingText>> Done;

private:
    void OnCreated() override;
    void OnDisabled() override;
    Ref<UiFloatingText> ThisComponent() { return this; }

    Ref<Label> _textField;
    Ref<GraphOwner> _animationFsmOwner;
    Vector3 _moveDirection;
    float _fadeInDuration = 0;
    float _fadeMovementDuration = 0;
    float _fadeStationaryDuration = 0;
    float _fadeOutDuration = 0;

    std::string _text;
    float _fontSize = 0;
    float _fontMaxWidth = 0;
    UiFloatingTextAdditionalProperties _defaultProperties;
};

}  // namespace VEK::Pelora
