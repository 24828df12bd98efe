/*
 * Moves a body by its velocity and gravity, and keeps it in the body list of `Global<Physics>()`
 * between `OnEnabled` and `OnDisabled`. A kinematic body stays listed but `Advance` leaves it
 * alone.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Global.h"
#include "engine/physics/Physics.h"

namespace Engine {

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("useGravity", &RigidBody::_useGravity)
        .Field("gravityScale", &RigidBody::_gravityScale)
        .Field("isKinematic", &RigidBody::_isKinematic)
        .Property("Velocity", &RigidBody::_velocity)
        .Property("UseGravity", &RigidBody::_useGravity);
}

void RigidBody::OnEnabled() {
    Global<Physics>()._bodies.emplace_back(this);
}

void RigidBody::OnDisabled() {
    std::erase(Global<Physics>()._bodies, Ref(this));
    _velocity = {};
}

void RigidBody::Advance(float seconds) {
    if (_isKinematic) return;
    const Vector3 gain = _useGravity ? kGravity * _gravityScale * seconds : Vector3();
    // The mean velocity gives the same arc at any frame rate.
    const Vector3 step = (_velocity + gain / 2.0f) * seconds;
    // Follows the step, which needs the velocity from before the gain. From rest over 0.1 s the
    // gain is -0.981 and the step -0.04905, which is exactly half of g times the time squared.
    _velocity += gain;
    if (step != Vector3()) GetSceneObject()->SetPosition(Position() + step);
}

}  // namespace Engine
