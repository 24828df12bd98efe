/*
 * Turns zoom input into a changed follow offset or field of view on a camera rig, within set
 * limits. Each receiver keeps the rig's value from creation, and RevertZoom tweens back to it.
 * Zoom and revert write the same property, so both first kill a running revert tween.
 */
#include "world/camera/PinchZoomReceiver.h"

#include "engine/core/Clock.h"
#include "engine/render/rigs/CameraRig.h"

namespace VEK::Pelora {

void PinchZoomReceiver::Describe(Type<PinchZoomReceiver>& type) {
    type.Field("_virtualCamera", &PinchZoomReceiver::_virtualCamera)
        .Field("_minDistance", &PinchZoomReceiver::_minDistance)
        .Field("_maxDistance", &PinchZoomReceiver::_maxDistance)
        .Field("_zoomSpeedTouch", &PinchZoomReceiver::_zoomSpeedTouch)
        .Field("_zoomSpeedMouse", &PinchZoomReceiver::_zoomSpeedMouse)
        .Field("_revertDuration", &PinchZoomReceiver::_revertDuration)
        .Field("_offsetToFollowerPoint", &PinchZoomReceiver::_offsetToFollowerPoint)
        .Operation("SetZoomSpeed", &PinchZoomReceiver::SetZoomSpeed);
}

void PinchZoomReceiver::OnCreated() {
    // _virtualCamera must be set by now, because its offset is read at once.
    _startFollowOffset = _virtualCamera->FollowOffset();
}

void PinchZoomReceiver::Zoom(float deltaTouch, float deltaMouse) {
    _revertTween.Kill();
    if (!_virtualCamera->FollowTarget()) return;

    const Vector3 offset = _virtualCamera->FollowOffset();
    const Vector3 toFocus = _offsetToFollowerPoint - offset;
    const float distance = glm::length(toFocus);
    // The frame time scales the change here; PinchZoomPOVReceiver applies its delta unscaled.
    const float change = (_zoomSpeedTouch * deltaTouch + _zoomSpeedMouse * deltaMouse) * Clock::DeltaTime();
    const float wanted = glm::clamp(distance + change, _minDistance, _maxDistance);
    // A rig 10 from the focus with a change of 2 wants 12, if the limits allow it; 10 - 12 gives
    // -2 along the direction to the focus, which moves it 2 away. A distance already outside the
    // limits is pulled to the nearer one, even with no change.
    _virtualCamera->SetFollowOffset(offset + Normalized(toFocus) * (distance - wanted));
}

void PinchZoomReceiver::RevertZoom() {
    _revertTween.Kill();
    _revertTween = TweenProperty(_virtualCamera, &CameraRig::FollowOffset, &CameraRig::SetFollowOffset,
                                 _startFollowOffset, _revertDuration)
                       .SetEase(Ease::InOutSine);
}

void PinchZoomPOVReceiver::Describe(Type<PinchZoomPOVReceiver>& type) {
    type.Field("_virtualCamera", &PinchZoomPOVReceiver::_virtualCamera)
        .Field("_minFieldOfView", &PinchZoomPOVReceiver::_minFieldOfView)
        .Field("_maxFieldOfView", &PinchZoomPOVReceiver::_maxFieldOfView)
        .Field("_zoomSpeed", &PinchZoomPOVReceiver::_zoomSpeed)
        .Field("_revertDuration", &PinchZoomPOVReceiver::_revertDuration)
        .Operation("Zoom", &PinchZoomPOVReceiver::Zoom)
        .Operation("RevertZoom", &PinchZoomPOVReceiver::RevertZoom)
        .Operation("SetZoomSpeed", &PinchZoomPOVReceiver::SetZoomSpeed);
}

void PinchZoomPOVReceiver::OnCreated() {
    _startFoV = _virtualCamera->FieldOfView();
}

void PinchZoomPOVReceiver::Zoom(float delta) {
    _revertTween.Kill();
    // The sum is clamped, so a large delta stops at a limit instead of overshooting.
    _virtualCamera->SetFieldOfView(
        glm::clamp(_virtualCamera->FieldOfView() + _zoomSpeed * delta, _minFieldOfView, _maxFieldOfView));
}

void PinchZoomPOVReceiver::RevertZoom() {
    _revertTween.Kill();
    _revertTween =
        TweenProperty(_virtualCamera, &CameraRig::FieldOfView, &CameraRig::SetFieldOfView, _startFoV, _revertDuration);
}

}  // namespace VEK::Pelora
