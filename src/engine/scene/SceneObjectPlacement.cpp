/*
 * Stores placement as local values and derives world values from the ancestors. Setters mark the
 * cached matrices of the subtree stale, and `LocalToWorld` rebuilds one when it is next read.
 */
#include "engine/scene/Component.h"

namespace Engine {

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) MarkWorldStale();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    // Keeps the stored rotation at unit length, however the caller computed it.
    rotation = glm::normalize(rotation);
    if (std::exchange(_localRotation, rotation) != rotation) MarkWorldStale();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkWorldStale();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void SceneObject::SetRotation(Quaternion rotation) {
    // Undoes the parent's turn first: 120 degrees in the world under a parent turned 90 about the
    // same axis gives 30.
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vector3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    // A point at the object itself gives no direction, so the rotation stays.
    if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

void SceneObject::MarkWorldStale() {
    if (std::exchange(_isWorldStale, true)) return;  // the descendants of a stale object are stale already
    for (const Owned<SceneObject>& child : _children) child->MarkWorldStale();
}

void SceneObject::UpdateWorld() const {
    _localToWorld = ComposeMatrix(_localPosition, _localRotation, _localScale);
    // Brings stale ancestors up to date first, so a fresh object never has a stale ancestor; the
    // early return in `MarkWorldStale` depends on that.
    if (_parent) _localToWorld = _parent->LocalToWorld() * _localToWorld;
    _isWorldStale = false;
}

}  // namespace Engine
