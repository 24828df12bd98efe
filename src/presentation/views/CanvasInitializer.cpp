/*
 * Keeps a canvas scaled for its reference resolution as the screen changes. At creation it sets up
 * the scaler and listens for size changes, each of which chooses the match value again and refits
 * a world canvas. Views also ask for the refit after they change the camera or distance.
 */
#include "presentation/views/CanvasInitializer.h"
#include <algorithm>
#include "engine/core/Global.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace VEK::Pelora {

void CanvasInitializer::Describe(Type<CanvasInitializer>& type) {
    type.Field("_canvas", &CanvasInitializer::_canvas)
        .Field("_canvasScaler", &CanvasInitializer::_canvasScaler)
        .Field("_referenceResolution", &CanvasInitializer::_referenceResolution)
        .Field("_adjustCanvasScaleToScreenSize", &CanvasInitializer::_adjustCanvasScaleToScreenSize);
}

bool CanvasInitializer::IsWorldSpaceRenderMode() const {
    return _canvas->Mode() == CanvasSpace::World;
}

void CanvasInitializer::OnCreated() {
    // Without a scaler the canvas keeps its own settings and no resize is followed.
    if (!_canvasScaler) return;
    SetCanvasScalerValues();
    _canvas->GetRect()->sizeChanged.Add({this, &CanvasInitializer::OnCanvasResized});
    // Applies the present size once, since the signal reports only later changes. The threshold it
    // compares with was set above.
    OnCanvasResized();
}

void CanvasInitializer::SetCanvasScalerValues() {
    _ratioThreshold = _referenceResolution.x / _referenceResolution.y;
    _canvasScaler->SetReferenceResolution(_referenceResolution);
}

void CanvasInitializer::OnCanvasResized() {
    const Vector2 screen = GetScreenSize();
    // The default reference has a ratio of about 1.78. A screen of 1024 by 768 has 1.33 and gets
    // 0; one of 2400 by 1080 has 2.22 and gets 1.
    _canvasScaler->SetMatch(screen.x / screen.y < _ratioThreshold ? 0 : 1);
    AdjustWorldCanvasScale();
}

Vector2 CanvasInitializer::GetScreenSize() const {
    return _canvas->GetCamera() ? _canvas->GetCamera()->PixelSize() : Global<Screen>().Size();
}

void CanvasInitializer::AdjustWorldCanvasScale() {
    if (!_adjustCanvasScaleToScreenSize || !IsWorldSpaceRenderMode()) return;
    const Vector2 screen = GetScreenSize();
    // The smaller ratio lets the whole reference area fit: 1280 by 1080 gives 0.67 and 1, so 0.67
    // is used.
    const float fit = std::min(screen.x / _referenceResolution.x, screen.y / _referenceResolution.y);
    const Ref<Camera> camera = _canvas->GetCamera();
    // The view height divided by the pixel height is the world size of one pixel. A view 10 units
    // high on 1080 pixels gives about 0.0093 at a fit of 1.
    const float scale = camera ? fit * camera->ViewHeightAt(_canvas->PlaneDistance()) / screen.y : 1;
    _canvasScaler->GetSceneObject()->SetLocalScale(Vector3(scale));
}

}  // namespace VEK::Pelora
