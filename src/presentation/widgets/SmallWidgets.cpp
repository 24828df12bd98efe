/*
 * Two components that do their work on being enabled. One renders the main camera once into a
 * texture and shows it darkened until disabled; the other writes authored rotation and scale onto
 * its object. Neither does anything per frame, so later changes in the world or to the object are
 * not followed.
 */
#include "presentation/widgets/SmallWidgets.h"
#include "app/api/RenderUtils.h"
#include "app/api/Toolbox.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureImage.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {

void ScreenshotGameWorldView::Describe(Type<ScreenshotGameWorldView>& type) {
    type.Field("_screenShotTargetImage", &ScreenshotGameWorldView::_screenShotTargetImage)
        .Field("_layersToRender", &ScreenshotGameWorldView::_layersToRender)
        .Field("_screenshotScale", &ScreenshotGameWorldView::_screenshotScale);
}

void ScreenshotGameWorldView::OnEnabled() {
    const Ref<Camera> camera = Toolbox::Get<ISceneService>()->FindMainCamera();
    _screenShotTargetImage->SetTexture(CameraUtils::RenderScreenshot(*camera, _layersToRender, _screenshotScale));
    _screenShotTargetImage->SetColor({0.5f, 0.5f, 0.5f, 1});
    // Shown last, once texture and tint are in place.
    _screenShotTargetImage->SetEnabled(true);
}

void ScreenshotGameWorldView::OnDisabled() {
    // Hidden first, so that the image does not show without its texture.
    _screenShotTargetImage->SetEnabled(false);
    _screenShotTargetImage->SetTexture(nullptr);
}

void StartWithTransformValues::Describe(Type<StartWithTransformValues>& type) {
    type.Field("_hasInitialScale", &StartWithTransformValues::_hasInitialScale)
        .Field("_initialScale", &StartWithTransformValues::_initialScale)
        .Field("_hasInitialRotation", &StartWithTransformValues::_hasInitialRotation)
        .Field("_initialRotationDegrees", &StartWithTransformValues::_initialRotationDegrees)
        .Field("_hasInitialLocalRotation", &StartWithTransformValues::_hasInitialLocalRotation)
        .Field("_initialLocalRotationDegrees", &StartWithTransformValues::_initialLocalRotationDegrees);
}

void StartWithTransformValues::OnEnabled() {
    SceneObject& object = *GetSceneObject();
    // World and local rotation set the same orientation, so only one is applied: with both flags
    // on, the local values are ignored. Scale does not depend on either.
    if (_hasInitialRotation) {
        object.SetEulerAngles(_initialRotationDegrees);
    } else if (_hasInitialLocalRotation) {
        object.SetLocalEulerAngles(_initialLocalRotationDegrees);
    }
    if (_hasInitialScale) object.SetLocalScale(_initialScale);
}

}  // namespace VEK::Pelora
