/*
 * Two small components that tie scene objects to services: one gives its canvas the main camera,
 * the other enters a UI element in the UI service's registry and takes it out again.
 */
#include "presentation/views/ViewHelpers.h"
#include "app/api/Toolbox.h"
#include "engine/ui/Canvas.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {

void WorldCameraProvider::Describe(Type<WorldCameraProvider>& type) {
    type.Field("_canvas", &WorldCameraProvider::_canvas).Shorthand("_canvas");
}

void WorldCameraProvider::OnEnabled() {
    _canvas->SetCamera(Toolbox::Get<ISceneService>()->FindMainCamera());
}

void RegisterUiIdentifier::Describe(Type<RegisterUiIdentifier>& type) {
    type.Field("_identifier", &RegisterUiIdentifier::_identifier)
        .Field("_rectTransform", &RegisterUiIdentifier::_rectTransform);
}

void RegisterUiIdentifier::OnCreated() {
    _uiService = Toolbox::Get<IUiServiceNew>();
    _uiService->RegisterUiElement(_identifier, _rectTransform);
}

// Uses the service stored by OnCreated, which may be gone by now.
void RegisterUiIdentifier::OnDestroyed() {
    if (_uiService) _uiService->UnregisterUiElement(_identifier);
}

}  // namespace VEK::Pelora
