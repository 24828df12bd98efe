/*
 * Picks which active camera draws and converts between world units and screen pixels.
 * `ViewHeightAt` is the shared measure: the point conversions and the projection matrix all take
 * their scale from it, so picking agrees with the picture. Enabling and disabling a camera moves
 * it in and out of the `ActiveList` that `Current` and `Main` search.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/input/Screen.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

/// Keeps sizes and distances that are divided by away from zero.
constexpr float kTiny = 1e-4f;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("isOrthographic", &Camera::_isOrthographic)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("nearPlane", &Camera::_nearPlane)
        .Field("farPlane", &Camera::_farPlane)
        .Field("cullingMask", &Camera::_cullingMask)
        .Field("background", &Camera::_background)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Field("showsFog", &Camera::_showsFog)
        .Field("order", &Camera::_order)
        .Property("FieldOfView", &Camera::_fieldOfView);
}

Ref<Camera> Camera::Current() {
    Ref<Camera> current;
    for (const Ref<Camera>& camera : ActiveList<Camera>::Items()) {
        // The list is in enabling order, so `>=` lets a later camera win a tie. With orders 0, 2,
        // 2 the third is chosen.
        if (!current || camera->_order >= current->_order) current = camera;
    }
    return current;
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : ActiveList<Camera>::Items()) {
        if (camera->GetSceneObject()->Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

Vector2 Camera::PixelSize() const {
    return Global<Screen>().Size();
}

float Camera::ViewHeightAt(float distance) const {
    if (_isOrthographic) return 2 * std::max(_orthographicSize, kTiny);
    // The clamp keeps the tangent finite and positive. At 90 degrees and distance 10 this gives 2
    // * 10 * tan(45°) = 20 units.
    return 2 * distance * std::tan(std::clamp(_fieldOfView, 1.0f, 179.0f) / 2 * kDegreesToRadians);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 seen = TransformPoint(ViewMatrix(), point);
    // A 1080 pixel screen that shows 20 units gives 54 pixels per unit. In perspective, a point
    // behind the camera gets a negative scale and lands mirrored about the screen's centre, so
    // callers must look at the sign of z.
    const float pixelsPerUnit = PixelSize().y / ViewHeightAt(std::abs(seen.z) < kTiny ? kTiny : seen.z);
    return {PixelSize() / 2.0f + Vector2{seen} * pixelsPerUnit, seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    // Undoes `WorldToScreenPoint`: pixels from the centre become units at depth `point.z`.
    const Vector2 offset = (Vector2{point} - PixelSize() / 2.0f) * ViewHeightAt(point.z) / PixelSize().y;
    return Position() + GetSceneObject()->Rotation() * Vector3{offset, point.z};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, _nearPlane});
    // An orthographic camera has the same offset at both depths, so its rays run parallel; in
    // perspective they spread out.
    return {origin, Normalized(ScreenToWorldPoint({point, _nearPlane + _farPlane}) - origin)};
}

Matrix4 Camera::ViewMatrix() const {
    // Uses a scale of one, so scaling the camera's object does not stretch the picture.
    return Inverse(ComposeMatrix(Position(), GetSceneObject()->Rotation(), Vector3{1}));
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    const float near = std::max(_nearPlane, kTiny);
    // Keeps the depth range from being empty or reversed, whatever the fields hold.
    const float far = std::max(_farPlane, near * 2);
    const Vector2 half = Vector2{aspect, 1} * ViewHeightAt(near) / 2.0f;
    return _isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                           : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
}

Owned<Texture> Camera::RenderToTexture(int width, int height, LayerMask layers) {
    return Global<Graphics>().Capture(*this, width, height, layers);
}

void Camera::OnEnabled() {
    ActiveList<Camera>::Add(this);
}

void Camera::OnDisabled() {
    ActiveList<Camera>::Remove(this);
}

}  // namespace Engine
