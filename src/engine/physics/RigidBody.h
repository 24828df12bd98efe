#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Moves its object by a velocity, through anything, and makes the colliders on and below it set off triggers.
/// Disabling it brings it to rest.
class RigidBody : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    static constexpr Vector3 kGravity{0, -9.81f, 0};

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity) { _velocity = velocity; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }

private:
    friend class Physics;

    void OnEnabled() override;
    void OnDisabled() override;
    void Advance(float seconds);

    Vector3 _velocity;
    bool _useGravity = true;
    float _gravityScale = 1;
    /// Moved only by others, as a character is.
    bool _isKinematic = false;
};

}  // namespace Engine
