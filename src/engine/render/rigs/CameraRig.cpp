/*
 * Moves a rig's object after its targets and picks the rig that leads. `Track` eases a remembered
 * point toward the follow target and derives both place and aim from it; enabling the rig forgets
 * that point, so it starts without lag.
 */
#include "engine/render/rigs/CameraRig.h"

#include <cmath>

#include "engine/render/ActiveList.h"

namespace Engine {

void CameraRig::Describe(Type<CameraRig>& type) {
    type.Field("priority", &CameraRig::_priority)
        .Field("followTarget", &CameraRig::_followTarget)
        .Field("lookAtTarget", &CameraRig::_lookAtTarget)
        .Field("followOffset", &CameraRig::_followOffset)
        .Field("lookAtOffset", &CameraRig::_lookAtOffset)
        .Field("damping", &CameraRig::_damping)
        .Field("fieldOfView", &CameraRig::_fieldOfView)
        .Property("Priority", &CameraRig::_priority)
        .Property("FollowOffset", &CameraRig::_followOffset)
        .Property("FieldOfView", &CameraRig::_fieldOfView);
}

Ref<CameraRig> CameraRig::Leading() {
    Ref<CameraRig> leading;
    for (const Ref<CameraRig>& rig : ActiveList<CameraRig>::Items()) {
        // `>=` lets the later of two equals win: priorities 10, 20, 20 yield the third. Without
        // active rigs the result is null.
        if (!leading || rig->_priority >= leading->_priority) leading = rig;
    }
    return leading;
}

void CameraRig::SetFollowTarget(Ref<SceneObject> target) {
    if (target != _followTarget) _followedPoint.reset();
    _followTarget = std::move(target);
}

void CameraRig::Track(float deltaTime) {
    Vector3 lag{0};
    if (_followTarget) {
        const Vector3 target = _followTarget->Position();
        // Independent of the frame rate for a resting target: with damping 0.5, one step of 0.5 s
        // or two of 0.25 s both close 63% of the gap. Zero damping must not reach the division.
        _followedPoint = _followedPoint && _damping > 0
                             ? Lerp(*_followedPoint, target, 1 - std::exp(-deltaTime / _damping))
                             : target;
        lag = *_followedPoint - target;
        GetSceneObject()->SetPosition(*_followedPoint + _followOffset);
    }
    // Comes after the move, because the aim starts from the new position.
    if (_lookAtTarget) {
        // The aim lags as much as the rig does, so that the picture slides instead of swinging.
        GetSceneObject()->SetRotation(LookRotation(_lookAtTarget->Position() + _lookAtOffset + lag - Position()));
    }
}

void CameraRig::OnEnabled() {
    _followedPoint.reset();
    ActiveList<CameraRig>::Add(this);
}

void CameraRig::OnDisabled() {
    ActiveList<CameraRig>::Remove(this);
}

}  // namespace Engine
