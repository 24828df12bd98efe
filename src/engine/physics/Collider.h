#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mesh;

/// A shape that rays hit and triggers notice while it is active. It follows its object with no delay.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// A trigger reports what it overlaps and is left out of navigation meshes. Rays hit it all the same.
    bool IsTrigger() const { return _isTrigger; }

    /// Also valid on an inactive object and in a template.
    virtual Bounds WorldBounds() const = 0;
    virtual CollisionShape WorldShape() const = 0;

    /// Raised on both colliders, with the other one, when one is a trigger and either belongs to a RigidBody.
    /// Disabling a collider counts as leaving; a destroyed one is not reported.
    Signal<Ref<Collider>> triggerEntered;
    Signal<Ref<Collider>> triggerExited;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool _isTrigger = false;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Bounds WorldBounds() const override;
    CollisionShape WorldShape() const override;

private:
    Vector3 _center;
    Vector3 _size{1};
};

/// Upright in its object. With a height of no more than twice the radius it is a sphere.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Bounds WorldBounds() const override;
    CollisionShape WorldShape() const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 0;
};

class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    /// The mesh named, or else the one that its object shows.
    Ref<Mesh> FindMesh() const;

    Bounds WorldBounds() const override;
    CollisionShape WorldShape() const override;

private:
    Ref<Mesh> _mesh;
    mutable std::unique_ptr<TriangleSet> _triangles;
};

}  // namespace Engine
