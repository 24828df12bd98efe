#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Camera;

/// What a camera sees in one picture. The default view has no camera and sees nothing.
struct View {
    View() = default;
    View(Engine::Camera& camera, float aspect, LayerMask layers);

    bool SeesLayer(int layer) const { return layers.Contains(layer); }
    /// May answer true for bounds just outside a corner.
    bool Sees(const Bounds& bounds) const;
    /// The distance in front of the camera.
    float DepthOf(Vector3 point) const { return glm::dot(point - position, forward); }
    /// How far the bounds reach toward the camera from their centre.
    float DepthExtentOf(const Bounds& bounds) const { return glm::dot(bounds.extents, glm::abs(forward)); }
    /// The ray through a point from (-1, -1) at the bottom left to (1, 1), starting on the near plane.
    Ray RayThrough(Vector2 point) const;

    Ref<Engine::Camera> camera;
    LayerMask layers{0};
    Vector3 position{0};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    Matrix4 worldToClip{1};
    Matrix4 clipToWorld{1};
    std::array<Vector4, 6> planes{};
};

}  // namespace Engine
