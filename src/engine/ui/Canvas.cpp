/*
 * Fits root canvases to the screen or to a camera, converts points between screen and canvas, and
 * paints the objects below into one drawing. Painting relies on an earlier Fit, since outside
 * world mode the pixels per unit come from the size that Fit drove. Submit prepares the painter,
 * lets the elements paint into it from back to front, and hands the result to the draw list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Global.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/paint/Painter.h"

namespace Engine {
namespace {

/// Keeps a canvas from being cut by the camera's near plane.
constexpr float kNearPlaneMargin = 1.01f;

// Divides out the parent's scale on each axis: scale 2 under a parent of (4, 1, 0) gives local
// (0.5, 2, 2). An axis that the parent has collapsed to 0 is left undivided.
void SetWorldScale(SceneObject& object, float scale) {
    const Vector3 inherited = object.Parent() ? object.Parent()->WorldScale() : Vector3(1);
    Vector3 local(scale);
    for (int axis = 0; axis < 3; ++axis) {
        if (inherited[axis] != 0) local[axis] /= inherited[axis];
    }
    object.SetLocalScale(local);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("mode", &Canvas::_mode)
        .Field("camera", &Canvas::_camera)
        .Field("sortingOrder", &Canvas::_sortingOrder)
        .Field("planeDistance", &Canvas::_planeDistance)
        .Field("alwaysOnTop", &Canvas::_isAlwaysOnTop)
        .Shorthand("mode")
        .Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
        .Property("camera", &Canvas::GetCamera, &Canvas::SetCamera);
}

// Defined here, where Painter.h is included, because a unique_ptr needs the complete type to
// delete what it owns.
Canvas::Canvas() = default;
Canvas::~Canvas() = default;

Ref<Canvas> Canvas::RootOf(const Ref<SceneObject>& object) {
    Ref<Canvas> root;
    // Climbs to the very top instead of stopping at the first canvas, so each one found higher up
    // replaces the last.
    for (Ref<SceneObject> above = object; above; above = above->Parent()) {
        if (Ref<Canvas> canvas = above->GetComponent<Canvas>()) root = std::move(canvas);
    }
    return root;
}

void Canvas::SetMode(CanvasSpace mode) {
    _mode = mode;
    Fit();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = std::move(camera);
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    Fit();
}

void Canvas::OnEnabled() {
    Global<Canvases>().Add(this);
    Fit();
}

void Canvas::OnDisabled() {
    Global<Canvases>().Remove(this);
}

void Canvas::Fit() {
    const Owned<SceneObject> object(GetSceneObject());
    if (!object->GetScene()) return;
    if (_mode == CanvasSpace::World) {
        // There can be hundreds of these, so the search for the root comes last.
        if (GetRect()->IsDriven() && IsRoot()) GetRect()->Release();
        return;
    }
    // A nested canvas is left as it is, since it lives in the space of its root.
    if (!IsRoot()) return;

    const Vector2 screen = Global<Screen>().Size();
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const float pixelsPerUnit = scaler ? scaler->ScaleFor(screen) : CanvasScaler::DefaultScaleFor(screen);
    if (IsOverlay()) {
        object->SetPosition({screen / 2.0f, 0});
        object->SetRotation({});
        SetWorldScale(*object, pixelsPerUnit);
    } else {
        const SceneObject& eye = *_camera->GetSceneObject();
        // With a near plane at 0.3, a plane distance of 0.1 is raised to 0.303.
        const float distance = std::max(_planeDistance, _camera->NearPlane() * kNearPlaneMargin);
        object->SetPosition(eye.Position() + eye.Forward() * distance);
        object->SetRotation(eye.Rotation());
        // View height over screen height is the world size of one pixel. A view 12 high on a 1080
        // pixel screen, at one pixel per unit, gives scale 1/90, so 1080 units fill the 12.
        SetWorldScale(*object, pixelsPerUnit * _camera->ViewHeightAt(distance) / screen.y);
    }
    GetRect()->DriveSize(screen / pixelsPerUnit);
}

Ref<Camera> Canvas::Viewer() const {
    // Null in camera mode while no camera is set, which is why callers rule out IsOverlay first.
    return _mode == CanvasSpace::Camera ? _camera : Camera::Current();
}

bool Canvas::IsOnScreen() const {
    if (IsOverlay()) return true;
    const Ref<Camera> viewer = Viewer();
    return viewer && viewer == Camera::Current() && viewer->CullingMask().Contains(GetSceneObject()->Layer());
}

std::optional<Vector2> Canvas::WorldToScreen(Vector3 point) const {
    if (IsOverlay()) return point;
    const Ref<Camera> viewer = Viewer();
    const Vector3 projected = viewer ? viewer->WorldToScreenPoint(point) : Vector3();
    // Without a viewer the zero vector stays, and its z of 0 gives the empty result too.
    return projected.z > 0 ? std::optional<Vector2>(projected) : std::nullopt;
}

std::optional<Vector2> Canvas::ScreenToLocal(Vector2 screenPoint, const Matrix4& localToWorld) const {
    if (!IsOverlay() && !Viewer()) return std::nullopt;
    const Ray ray = IsOverlay() ? Ray{{screenPoint, 0}, kForward} : Viewer()->ScreenPointToRay(screenPoint);

    // Solves origin + x * right + y * up = a point of the ray. The local z axis plays no part and may be collapsed.
    const Vector3 right(localToWorld[0]);
    const Vector3 up(localToWorld[1]);
    const Vector3 offset = ray.origin - Vector3(localToWorld[3]);
    const Vector3 normal = glm::cross(right, up);
    const float slope = glm::dot(normal, ray.direction);
    // A slope of zero means that the ray runs along the plane or that an axis has collapsed;
    // isnormal also rejects NaN and infinity. A positive quotient puts the hit behind the ray's
    // start. Overlays skip that test, as their rays start at z = 0.
    if (!std::isnormal(slope) || (!IsOverlay() && glm::dot(normal, offset) / slope > 0)) return std::nullopt;
    // Cramer's rule. With right (2, 0, 0), up (0, 2, 0) and offset (10, 6, 0), a ray along z gives
    // (5, 3); the sign of its direction cancels out.
    return Vector2(glm::dot(glm::cross(offset, up), ray.direction),
                   glm::dot(glm::cross(right, offset), ray.direction)) /
           slope;
}

void Canvas::BeginPainting() {
    if (!_painter) _painter = std::make_unique<Painter>();
    const Vector2 screen = Global<Screen>().Size();
    if (_mode != CanvasSpace::World) {
        _painter->Begin(screen.y / GetRect()->Size().y, screen.y / 2);
        return;
    }
    const Ref<Camera> viewer = Viewer();
    // Raised to the near plane, so that a canvas at or behind the camera still gets a usable
    // distance.
    const float distance = viewer ? std::max(viewer->WorldToScreenPoint(Position()).z, viewer->NearPlane()) : 0;
    const float viewHeight = viewer ? viewer->ViewHeightAt(distance) : 0;
    // Pixels per world unit times world units per canvas unit: 1080 / 12 * 0.01 gives 0.9. Without
    // a view height it falls back to 1.
    _painter->Begin(viewHeight > 0 ? screen.y / viewHeight * std::abs(GetSceneObject()->WorldScale().y) : 1,
                    std::nullopt);
}

void Canvas::Submit(DrawList& list) {
    BeginPainting();
    for (const CanvasElement& element : ElementsToPaint(*this)) {
        _painter->Place(element.placement);
        element.component->Paint(*_painter);
    }
    // Camera mode without a camera is submitted as an overlay, in line with how Fit placed it.
    CanvasDrawing drawing{.space = IsOverlay() ? CanvasSpace::Overlay : _mode,
                          .camera = _camera,
                          .layer = GetSceneObject()->Layer(),
                          .sortingOrder = _sortingOrder,
                          .isAlwaysOnTop = _isAlwaysOnTop.value_or(_mode == CanvasSpace::World),
                          .localToWorld = GetSceneObject()->LocalToWorld()};
    _painter->WriteTo(drawing);
    if (!drawing.indices.empty()) list.AddCanvas(drawing);
}

}  // namespace Engine
