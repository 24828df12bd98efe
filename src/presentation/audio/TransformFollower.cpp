/*
 * Copies a target's position, and if asked its rotation, to its own object on every update. The
 * target comes from content or from SetTransformToFollow, and the first one triggers registration.
 * A scene switch clears the target but not the registration, so updates idle until a new target is
 * set.
 */
#include "presentation/audio/TransformFollower.h"

#include "app/api/IEventsDispatcher.h"
#include "app/api/Toolbox.h"
#include "world/api/SceneSwitchEvents.h"

namespace VEK::Pelora {

void TransformFollower::Describe(Type<TransformFollower>& type) {
    type.Field("_transformToFollow", &TransformFollower::_transformToFollow)
        .Field("_shouldCopyRotationOfTarget", &TransformFollower::_shouldCopyRotationOfTarget)
        .Field("_rotationWhenNotFollowing", &TransformFollower::_rotationWhenNotFollowing);
}

void TransformFollower::OnStarted() {
    Register();
}

void TransformFollower::SetTransformToFollow(Ref<SceneObject> target, bool shouldCopyRotation) {
    _transformToFollow = std::move(target);
    _shouldCopyRotationOfTarget = shouldCopyRotation;
    // Set once here, because OnUpdate leaves the rotation alone in this mode.
    if (!shouldCopyRotation) GetSceneObject()->SetEulerAngles(_rotationWhenNotFollowing);
    Register();
}

void TransformFollower::OnUpdate(float) {
    if (!_transformToFollow) return;
    GetSceneObject()->SetPosition(_transformToFollow->Position());
    if (_shouldCopyRotationOfTarget) GetSceneObject()->SetRotation(_transformToFollow->Rotation());
}

/// Once is enough: both services drop it when it is destroyed.
void TransformFollower::Register() {
    if (_isRegistered || !_transformToFollow) return;
    const auto ticker = Toolbox::Get<IUpdateService>();
    const auto events = Toolbox::Get<IEventsDispatcher>();
    // Both services are needed before either is used, so there is no half registration; a later
    // SetTransformToFollow tries again.
    if (!ticker || !events) return;
    ticker->AddUpdateCall(this, UpdateSchedule::EveryFrame);
    events->AddListener<WillSwitchToSceneEvent>({this, &TransformFollower::StopFollowing});
    _isRegistered = true;
}

}  // namespace VEK::Pelora
