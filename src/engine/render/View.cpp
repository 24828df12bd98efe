/*
 * Derives a picture's axes, matrices and clip planes from a camera, and uses them to test bounds
 * and cast rays.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/render/Camera.h"

namespace Engine {

View::View(Engine::Camera& camera, float aspect, LayerMask layers) : camera(&camera), layers(layers) {
    const Matrix4 worldToView = camera.ViewMatrix();
    const Matrix4 viewToWorld = Inverse(worldToView);
    // The columns of the inverse are the camera's axes and position in the world.
    right = viewToWorld[0];
    up = viewToWorld[1];
    forward = viewToWorld[2];
    position = viewToWorld[3];
    worldToClip = camera.ProjectionMatrix(aspect) * worldToView;
    clipToWorld = viewToWorld * Inverse(camera.ProjectionMatrix(aspect));

    // glm indexes columns, so the transpose gives access to rows. A point is inside where -w <= x
    // <= w, and row 3 plus row 0 gives w + x >= 0; y and z work alike.
    const Matrix4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&bounds](const Vector4& plane) {
        const Vector3 normal{plane};
        // Only the sign counts, so the planes need no normalizing.
        return glm::dot(normal, bounds.center) + glm::dot(glm::abs(normal), bounds.extents) + plane.w >= 0;
    });
}

Ray View::RayThrough(Vector2 point) const {
    const Vector4 near = clipToWorld * Vector4{point, -1, 1};
    const Vector4 far = clipToWorld * Vector4{point, 1, 1};
    const Vector3 origin = Vector3{near} / near.w;
    return {origin, Normalized(Vector3{far} / far.w - origin)};
}

}  // namespace Engine
