#pragma once

#include "app/api/IUpdateService.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

namespace Utils {

/// Turns its object at so many degrees a second about each local axis.
class ConstantRotation : public Component, public IUpdateCallback {
public:
    static void Describe(Type<ConstantRotation>& type);

    void OnUpdate(float deltaTime) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vector3 _rotation;
};

}  // namespace Utils

/// Flags; content lists those that are set.
enum class RotationFollowType { Continuous = 1, FollowX = 2, FollowY = 4, FollowZ = 8 };

/// Takes over some Euler angles when enabled, and with `Continuous` every frame.
class ARotationFollower : public Component, public IUpdateCallback {
public:
    static void Describe(Type<ARotationFollower>& type);

    void Rotate() const;
    void OnUpdate(float) override { Rotate(); }

protected:
    virtual Vector3 GoalAngles() const = 0;

    Ref<SceneObject> _transformFollower;
    Ref<SceneObject> _transformTarget;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    bool Has(RotationFollowType flag) const;

    std::vector<RotationFollowType> rotationFollowType;
};

class MimicRotation : public ARotationFollower {
    Vector3 GoalAngles() const override { return _transformTarget->EulerAngles(); }
};

/// The follower's forward axis points away from the target, which is how a flat UI object faces a camera.
class RotateTowards : public ARotationFollower {
    Vector3 GoalAngles() const override {
        return ToEuler(LookRotation(_transformFollower->Position() - _transformTarget->Position()));
    }
};

}  // namespace VEK::Pelora
