/*
 * Turns an object with the main camera, once when enabled and then every frame if Continuous is
 * set. The base class finds the camera and writes the chosen axes; the subclasses only supply the
 * angles.
 */
#include "presentation/widgets/CameraFacing.h"
#include <algorithm>
#include "app/api/Toolbox.h"
#include "engine/render/Camera.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {

void ACameraFacing::Describe(Type<ACameraFacing>& type) {
    type.Field("_transformFollower", &ACameraFacing::_transformFollower)
        .Field("rotationFollowType", &ACameraFacing::rotationFollowType);
}

bool ACameraFacing::Has(RotationFollowType flag) const {
    return std::ranges::count(rotationFollowType, flag) > 0;
}

void ACameraFacing::OnEnabled() {
    const Ref<Camera> camera = Toolbox::Get<ISceneService>()->FindMainCamera();
    // Without a camera nothing is registered, and the next attempt comes when the component is
    // enabled again.
    if (!camera) return;
    _transformTarget = camera->GetSceneObject();
    OnUpdate(0);
    if (!Has(RotationFollowType::Continuous)) return;
    _updateService = Toolbox::Get<IUpdateService>();
    _updateService->AddUpdateCall(this, UpdateSchedule::EveryFrame);
}

void ACameraFacing::OnDisabled() {
    // Empty unless OnEnabled registered for updates, so a component that turns only once has
    // nothing to remove.
    if (const Ref<IUpdateService> ticker = std::exchange(_updateService, {})) ticker->RemoveUpdateCall(this);
}

void ACameraFacing::OnUpdate(float /*deltaTime*/) {
    if (!_transformTarget) return;  // the camera went with its scene
    const Vector3 followed = AnglesFor(*_transformFollower, *_transformTarget);
    const Vector3 own = _transformFollower->EulerAngles();
    // Axes without a flag keep their own angle. With only FollowY, own (10, 20, 30) and followed
    // (5, 90, 0) give (10, 90, 30).
    _transformFollower->SetEulerAngles({(Has(RotationFollowType::FollowX) ? followed : own).x,
                                        (Has(RotationFollowType::FollowY) ? followed : own).y,
                                        (Has(RotationFollowType::FollowZ) ? followed : own).z});
}

Vector3 MimicCameraRotation::AnglesFor(const SceneObject& /*follower*/, const SceneObject& camera) const {
    return camera.EulerAngles();
}

Vector3 RotateToCamera::AnglesFor(const SceneObject& follower, const SceneObject& camera) const {
    // The direction points away from the camera: a camera at the origin and an object at (0, 0, 5)
    // give (0, 0, 5).
    return ToEuler(LookRotation(follower.Position() - camera.Position()));
}

}  // namespace VEK::Pelora
