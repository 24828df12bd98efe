#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Collider;
class RigidBody;
class TypeRegistry;

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// The nearest active collider on one of the layers that the ray enters within the distance.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());

/// The active colliders and bodies; reached as `Global<Physics>()`.
class Physics {
public:
    /// Moves the bodies, then reports who left and who entered a trigger.
    void Step(float seconds);

private:
    friend class Collider;
    friend class RigidBody;
    friend std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);

    using Overlap = std::pair<Ref<Collider>, Ref<Collider>>;

    std::vector<Overlap> FindOverlaps() const;

    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<Collider>> _triggers;
    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Overlap> _overlaps;
};

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace Engine
