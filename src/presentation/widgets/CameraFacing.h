#pragma once

#include "app/api/IUpdateService.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// Flags. Content writes a list of them.
enum class RotationFollowType { Continuous = 1, FollowX = 2, FollowY = 4, FollowZ = 8 };

/// Base of the components that turn an object with the main camera: when enabled, and with `Continuous` every frame.
class ACameraFacing : public Component, public IUpdateCallback {
public:
    static void Describe(Type<ACameraFacing>& type);

    void OnUpdate(float deltaTime) override;

private:
    /// The world angles that the followed axes take.
    virtual Vector3 AnglesFor(const SceneObject& follower, const SceneObject& camera) const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    bool Has(RotationFollowType flag) const;

    Ref<SceneObject> _transformFollower;
    std::vector<RotationFollowType> rotationFollowType;

    Ref<SceneObject> _transformTarget;
    /// Set while it turns every frame.
    Ref<IUpdateService> _updateService;
};

/// Takes the camera's own angles.
class MimicCameraRotation : public ACameraFacing {
    Vector3 AnglesFor(const SceneObject& follower, const SceneObject& camera) const override;
};

/// Looks along the line from the camera to the object.
class RotateToCamera : public ACameraFacing {
    Vector3 AnglesFor(const SceneObject& follower, const SceneObject& camera) const override;
};

}  // namespace VEK::Pelora
