/*
 * Rotates scene objects through the update service, either at a constant rate or by copying angles
 * that a subclass supplies through GoalAngles. Both components register when enabled and
 * unregister when disabled, so a disabled one stops turning.
 */
#include "app/widgets/Rotations.h"

#include <algorithm>
#include "app/api/Toolbox.h"

namespace VEK::Pelora {

void Utils::ConstantRotation::Describe(Type<ConstantRotation>& type) {
    type.Field("_rotation", &ConstantRotation::_rotation).Shorthand("_rotation");
}

void Utils::ConstantRotation::OnEnabled() {
    Toolbox::Get<IUpdateService>()->AddUpdateCall(this, UpdateSchedule::EveryFrame);
}

void Utils::ConstantRotation::OnDisabled() {
    Toolbox::Get<IUpdateService>()->RemoveUpdateCall(this);
}

void Utils::ConstantRotation::OnUpdate(float deltaTime) {
    // Scaling by the frame's time makes the speed independent of the frame rate: 90 degrees a
    // second adds 1.8 in a frame of 0.02 seconds.
    GetSceneObject()->SetLocalEulerAngles(GetSceneObject()->LocalEulerAngles() + _rotation * deltaTime);
}

void ARotationFollower::Describe(Type<ARotationFollower>& type) {
    type.Field("_transformFollower", &ARotationFollower::_transformFollower)
        .Field("_transformTarget", &ARotationFollower::_transformTarget)
        .Field("rotationFollowType", &ARotationFollower::rotationFollowType);
}

bool ARotationFollower::Has(RotationFollowType flag) const {
    return std::ranges::any_of(rotationFollowType, [flag](RotationFollowType set) {
        // Tests bits rather than equality, so an entry with the value 6 counts as both FollowX and
        // FollowY.
        return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
    });
}

void ARotationFollower::Rotate() const {
    // The angles are written back as a whole, so an axis that is not followed needs its own
    // current value.
    const Vector3 own = _transformFollower->EulerAngles();
    const Vector3 goal = GoalAngles();
    _transformFollower->SetEulerAngles({Has(RotationFollowType::FollowX) ? goal.x : own.x,
                                        Has(RotationFollowType::FollowY) ? goal.y : own.y,
                                        Has(RotationFollowType::FollowZ) ? goal.z : own.z});
}

void ARotationFollower::OnEnabled() {
    // Turns at once, since the registration below is only queued; without Continuous this is the
    // only turn per enabling.
    Rotate();
    if (Has(RotationFollowType::Continuous))
        Toolbox::Get<IUpdateService>()->AddUpdateCall(this, UpdateSchedule::EveryFrame);
}

void ARotationFollower::OnDisabled() {
    if (Has(RotationFollowType::Continuous)) Toolbox::Get<IUpdateService>()->RemoveUpdateCall(this);
}

}  // namespace VEK::Pelora
