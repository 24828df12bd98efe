/*
 * Passes a text and its look to the state machine that animates it. Show copies one set of
 * settings into the fields that Describe exposes as properties, then enables the component and
 * restarts the graph. Disabling the component blanks the label and raises Done, which tells the
 * listener that the instance is free again.
 */
#include "presentation/texts/UiFloatingText.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/ui/Label.h"

namespace VEK::Pelora {

void UiFloatingText::Describe(Type<UiFloatingText>& type) {
    // The text, font size and maximum width are properties but not fields, because code fills them
    // in OnCreated and Show.
    type.Field("_textField", &UiFloatingText::_textField)
        .Field("_animationFsmOwner", &UiFloatingText::_animationFsmOwner)
        .Field("_moveDirection", &UiFloatingText::_moveDirection)
        .Field("_fadeInDuration", &UiFloatingText::_fadeInDuration)
        .Field("_fadeMovementDuration", &UiFloatingText::_fadeMovementDuration)
        .Field("_fadeStationaryDuration", &UiFloatingText::_fadeStationaryDuration)
        .Field("_fadeOutDuration", &UiFloatingText::_fadeOutDuration)
        .Property("Text", &UiFloatingText::_text)
        .Property("TextField", &UiFloatingText::_textField)
        .Property("MoveDirection", &UiFloatingText::_moveDirection)
        .Property("FadeInDuration", &UiFloatingText::_fadeInDuration)
        .Property("FadeMovementDuration", &UiFloatingText::_fadeMovementDuration)
        .Property("FadeStationaryDuration", &UiFloatingText::_fadeStationaryDuration)
        .Property("FadeOutDuration", &UiFloatingText::_fadeOutDuration)
        .Property("FontSize", &UiFloatingText::_fontSize)
        .Property("FontMaxWidth", &UiFloatingText::_fontMaxWidth)
        .Property("ThisComponent", &UiFloatingText::ThisComponent);
}

void UiFloatingText::OnCreated() {
    _fontSize = _textField->FontSize();
    _fontMaxWidth = _textField->GetRect()->SizeDelta().x;
    // Taken here because Show overwrites these same members. The values are matched by position,
    // and six of the seven are floats, so a swapped pair would still compile.
    _defaultProperties = {_fontSize,       _fontMaxWidth,         _moveDirection,
                          _fadeInDuration, _fadeMovementDuration, _fadeStationaryDuration,
                          _fadeOutDuration};
}

void UiFloatingText::Show(std::string text, Vector3 offsetToParent,
                          const UiFloatingTextAdditionalProperties& properties) {
    _textField->GetSceneObject()->SetPosition(offsetToParent);
    // With a fade-in of 0.5 the label starts at alpha 0; with 0 there is nothing to fade and it
    // starts at 1.
    _textField->SetAlpha(properties.FadeInDuration > 0 ? 0 : 1);
    _text = std::move(text);
    _fontSize = properties.FonzSize;
    _fontMaxWidth = properties.MaxTextWidth;
    _moveDirection = properties.MoveDirection;
    _fadeInDuration = properties.FadeInDuration;
    _fadeMovementDuration = properties.FadeMovementDuration;
    _fadeStationaryDuration = properties.FadeStationaryDuration;
    _fadeOutDuration = properties.FadeOutDuration;
    SetEnabled(true);
    // Comes last, so that the graph starts over with the values set above.
    _animationFsmOwner->RestartBehaviour();
}

void UiFloatingText::OnDisabled() {
    _textField->SetText("");
    _textField->SetAlpha(0);
    // Raised after the clearing, so a listener that shows this instance again at once does not get
    // its new alpha overwritten.
    Done.Raise(this);
}

}  // namespace VEK::Pelora
