#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

namespace Engine {
class CameraRig;
}

namespace VEK::Pelora {

/// Zooms by sliding a rig along the line to the point that it follows.
class PinchZoomReceiver : public Component {
public:
    static void Describe(Type<PinchZoomReceiver>& type);

    /// With positive speeds, positive amounts move away.
    void Zoom(float deltaTouch, float deltaMouse);
    void RevertZoom();
    void SetZoomSpeed(float speed) { _zoomSpeedTouch = speed; }

private:
    void OnCreated() override;
    void OnDestroyed() override { _revertTween.Kill(); }

    Ref<CameraRig> _virtualCamera;
    float _minDistance = 0;
    float _maxDistance = 0;
    float _zoomSpeedTouch = 0;
    float _zoomSpeedMouse = 0;
    float _revertDuration = 0;
    Vector3 _offsetToFollowerPoint;
    Vector3 _startFollowOffset;
    Tween _revertTween;
};

/// Zooms by a rig's field of view. Content drives it; the input system does not.
class PinchZoomPOVReceiver : public Component {
public:
    static void Describe(Type<PinchZoomPOVReceiver>& type);

    void Zoom(float delta);
    void RevertZoom();
    void SetZoomSpeed(float speed) { _zoomSpeed = speed; }

private:
    void OnCreated() override;

    Ref<CameraRig> _virtualCamera;
    float _minFieldOfView = 0;
    float _maxFieldOfView = 0;
    float _zoomSpeed = 0;
    float _revertDuration = 0;
    float _startFoV = 0;
    Tween _revertTween;
};

}  // namespace VEK::Pelora
