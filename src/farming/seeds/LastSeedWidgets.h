#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace VEK::Pelora {

/// Shows the icon of the seed that was sown last, each time it is enabled.
class SetIconFromLastFieldRecipe : public Component {
public:
    static void Describe(Type<SetIconFromLastFieldRecipe>& type);

private:
    void OnEnabled() override { ShowIconAsync(); }
    Task<> ShowIconAsync();

    Ref<Image> _imageToSet;
};

/// Shows how many of that seed the player owns, each time it is enabled.
class SetInventoryAmountFromLastFieldRecipe : public Component {
public:
    static void Describe(Type<SetInventoryAmountFromLastFieldRecipe>& type);

private:
    void OnEnabled() override;

    Ref<Label> _textField;
    Ref<LocalizationKey> _valueKey;
};

}  // namespace VEK::Pelora
