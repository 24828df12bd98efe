/*
 * Turns collider components into the bounds and shapes that the physics tests work on. Enabling a
 * collider lists it in the global Physics, where rays and overlap tests look, and disabling takes
 * it out. WorldBounds and WorldShape are worked out from the object's transform at each call, so a
 * moved object needs no update; only the triangles of a MeshCollider are kept between calls.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Global.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::_isTrigger);
}

void Collider::OnEnabled() {
    Physics& physics = Global<Physics>();
    physics._colliders.emplace_back(this);
    if (_isTrigger) physics._triggers.emplace_back(this);
}

void Collider::OnDisabled() {
    Physics& physics = Global<Physics>();
    std::erase(physics._colliders, Ref(this));
    // Erasing one that is not listed does nothing, so `_isTrigger` need not be asked.
    std::erase(physics._triggers, Ref(this));
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::_center).Field("size", &BoxCollider::_size);
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds{_center, glm::abs(_size) / 2.0f}.Transformed(GetSceneObject()->LocalToWorld());
}

CollisionShape BoxCollider::WorldShape() const {
    const SceneObject& object = *GetSceneObject();
    return {CollisionShape::Kind::Box, object.TransformPoint(_center), object.Rotation(),
            glm::abs(_size * object.WorldScale()) / 2.0f};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("center", &CapsuleCollider::_center)
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height);
}

Bounds CapsuleCollider::WorldBounds() const {
    const CollisionShape shape = WorldShape();
    // A capsule is a line between the centres of its caps, widened by the radius. With radius 0.5
    // and half height 1, a tilt of 45 degrees reaches 0.71 * 0.5 + 0.5 = 0.85 up and to the side.
    return {shape.center, glm::abs(shape.rotation * kUp) * (shape.size.y - shape.size.x) + shape.size.x};
}

CollisionShape CapsuleCollider::WorldShape() const {
    const SceneObject& object = *GetSceneObject();
    const Vector3 scale = glm::abs(object.WorldScale());
    const float radius = std::abs(_radius) * std::max(scale.x, scale.z);
    // Half the height never falls below the radius, which makes a height of 0 a sphere.
    return {CollisionShape::Kind::Capsule, object.TransformPoint(_center), object.Rotation(),
            Vector3(radius, std::max(_height * scale.y / 2, radius), radius)};
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>().Field("mesh", &MeshCollider::_mesh).Check([](MeshCollider& collider, ContentCheck& check) {
        if (!collider.FindMesh()) check.Fail("a MeshCollider needs a mesh, or a MeshRenderer with one");
    });
}

Ref<Mesh> MeshCollider::FindMesh() const {
    if (_mesh) return _mesh;
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->Mesh() : nullptr;
}

Bounds MeshCollider::WorldBounds() const {
    const Ref<Mesh> mesh = FindMesh();
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(GetSceneObject()->LocalToWorld());
}

CollisionShape MeshCollider::WorldShape() const {
    // Nothing meets it while its mesh is empty, or in a bundle that is not open yet.
    if (const Ref<Mesh> mesh = FindMesh(); !_triangles && mesh && !mesh->Indices().empty())
        _triangles = std::make_unique<TriangleSet>(mesh->Positions(), mesh->Indices());
    const SceneObject& object = *GetSceneObject();
    // The triangles stay unscaled and the scale goes along as the size, so moving or resizing the
    // object rebuilds nothing. The shape only borrows them and must not outlive the collider.
    return {CollisionShape::Kind::Triangles, object.Position(), object.Rotation(), object.WorldScale(),
            _triangles.get()};
}

}  // namespace Engine
