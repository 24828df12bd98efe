#pragma once

#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ObstacleShape { Capsule, Box };

/// Carves a hole into the navigation mesh while it is active. Its shape is centred on `center`.
class NavigationObstacle : public Component {
public:
    static void Describe(Type<NavigationObstacle>& type);

    void SetCapsule(float radius, float height);

private:
    friend class Navigation;

    void OnEnabled() override;
    void OnDisabled() override;
    NavigationMesh::Hole Hole() const;

    ObstacleShape _shape = ObstacleShape::Capsule;
    Vector3 _center;
    Vector3 _size{1};
    float _radius = 0.5f;
    float _height = 2;
};

}  // namespace Engine
