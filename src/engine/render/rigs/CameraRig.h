#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A place for the camera to be. It moves its own object after a follow target and turns it to a look-at target; a
/// `CameraRigBrain` puts the camera where the active rig with the highest priority is.
class CameraRig : public Component {
public:
    static void Describe(Type<CameraRig>& type);

    /// The active rig with the highest priority; among equals, the one enabled last.
    static Ref<CameraRig> Leading();

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    Ref<SceneObject> FollowTarget() const { return _followTarget; }
    /// The rig jumps to a new target; only after that does it lag behind.
    void SetFollowTarget(Ref<SceneObject> target);
    Ref<SceneObject> LookAtTarget() const { return _lookAtTarget; }
    void SetLookAtTarget(Ref<SceneObject> target) { _lookAtTarget = std::move(target); }
    /// From the follow target to the rig, along the world's axes.
    Vector3 FollowOffset() const { return _followOffset; }
    void SetFollowOffset(Vector3 offset) { _followOffset = offset; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    void Track(float deltaTime);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int _priority = 10;
    Ref<SceneObject> _followTarget;
    Ref<SceneObject> _lookAtTarget;
    Vector3 _followOffset{0, 24, -24};
    Vector3 _lookAtOffset{0};
    /// Seconds in which it makes up about two thirds of its lag.
    float _damping = 0;
    float _fieldOfView = 40;
    /// Where it takes the follow target to be.
    std::optional<Vector3> _followedPoint;
};

}  // namespace Engine
