/*
 * Turns an obstacle's shape settings and its object's transform into a world-space hole. While
 * enabled, the obstacle is listed with the global Navigation, a friend that can call the private
 * Hole().
 */
#include "engine/navigation/NavigationObstacle.h"

#include "engine/core/Global.h"
#include "engine/navigation/Navigation.h"

namespace Engine {

void NavigationObstacle::Describe(Type<NavigationObstacle>& type) {
    type.Field("shape", &NavigationObstacle::_shape)
        .Field("center", &NavigationObstacle::_center)
        .Field("size", &NavigationObstacle::_size)
        .Field("radius", &NavigationObstacle::_radius)
        .Field("height", &NavigationObstacle::_height);
}

void NavigationObstacle::SetCapsule(float radius, float height) {
    _shape = ObstacleShape::Capsule;
    _radius = radius;
    _height = height;
}

void NavigationObstacle::OnEnabled() {
    Global<Navigation>()._obstacles.emplace_back(this);
}

void NavigationObstacle::OnDisabled() {
    std::erase(Global<Navigation>()._obstacles, Ref(this));
}

NavigationMesh::Hole NavigationObstacle::Hole() const {
    const SceneObject& object = *GetSceneObject();
    const Vector3 center = object.TransformPoint(_center);
    // A mirrored object has negative scale factors, and abs keeps the half sizes positive.
    const Vector3 scale = glm::abs(object.WorldScale());
    if (_shape == ObstacleShape::Box) {
        return {true, center, _size * scale / 2.0f, object.EulerAngles().y * kDegreesToRadians};
    }
    // The hole's cylinder is round, so the larger horizontal scale decides: radius 0.5 under scale
    // (2, 1, 3) gives 1.5.
    const float radius = _radius * std::max(scale.x, scale.z);
    return {false, center, {radius, _height * scale.y / 2, radius}};
}

}  // namespace Engine
