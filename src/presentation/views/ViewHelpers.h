#pragma once

#include "presentation/api/IUiServiceNew.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace VEK::Pelora {

/// Binds a canvas to the main camera whenever it becomes active.
class WorldCameraProvider : public Component {
public:
    static void Describe(Type<WorldCameraProvider>& type);

private:
    void OnEnabled() override;

    Ref<Canvas> _canvas;
};

/// Makes a UI element findable by its identifier, from its first activation until it is destroyed.
class RegisterUiIdentifier : public Component {
public:
    static void Describe(Type<RegisterUiIdentifier>& type);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Ref<UiElementIdentifier> _identifier;
    Ref<UiRect> _rectTransform;

    Ref<IUiServiceNew> _uiService;
};

}  // namespace VEK::Pelora
