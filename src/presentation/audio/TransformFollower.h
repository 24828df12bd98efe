#pragma once

#include "app/api/IUpdateService.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// Keeps its object where another is, until the next scene switch.
class TransformFollower : public Component, public IUpdateCallback {
public:
    static void Describe(Type<TransformFollower>& type);

    void SetTransformToFollow(Ref<SceneObject> target, bool shouldCopyRotation);
    void OnUpdate(float deltaTime) override;

private:
    void OnStarted() override;
    void Register();
    void StopFollowing() { _transformToFollow = nullptr; }

    Ref<SceneObject> _transformToFollow;
    bool _shouldCopyRotationOfTarget = false;
    /// Euler angles, for following without the target's rotation.
    Vector3 _rotationWhenNotFollowing{0, 0, 1};
    bool _isRegistered = false;
};

}  // namespace VEK::Pelora
