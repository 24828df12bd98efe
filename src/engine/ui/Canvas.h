#pragma once

#include <memory>

#include "engine/render/CanvasDrawing.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

class DrawList;

/// Draws the UI objects below it, in hierarchy order.
///
/// In overlay mode its world space is screen pixels; in camera mode it fills the view at the plane distance, or acts
/// as an overlay while it has no camera; in world mode it stays where its object is. A canvas below another takes that
/// one's mode, is drawn over the rest of it and escapes its clipping and layouts, as a tooltip must.
class Canvas : public UiComponent {
public:
    static void Describe(Type<Canvas>& type);

    Canvas();
    ~Canvas() override;

    /// The topmost canvas at or above the object.
    static Ref<Canvas> RootOf(const Ref<SceneObject>& object);
    bool IsRoot() const { return RootOf(GetSceneObject()) == this; }

    CanvasSpace Mode() const { return _mode; }
    void SetMode(CanvasSpace mode);
    const Ref<Camera>& GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    /// Follows the screen and the camera. Happens by itself each frame.
    void Fit();

    bool IsOverlay() const { return _mode == CanvasSpace::Overlay || (_mode == CanvasSpace::Camera && !_camera); }
    /// Whether the camera that fills the screen, if it needs one, shows it.
    bool IsOnScreen() const;
    /// Empty behind the camera.
    std::optional<Vector2> WorldToScreen(Vector3 point) const;
    /// Where a screen point meets the plane z = 0 of some space on this canvas.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Matrix4& localToWorld) const;

    void Submit(DrawList& list);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<Camera> Viewer() const;
    void BeginPainting();

    CanvasSpace _mode = CanvasSpace::Overlay;
    Ref<Camera> _camera;
    int _sortingOrder = 0;
    float _planeDistance = 10;
    /// Whether models never hide it; by default only in world mode.
    std::optional<bool> _isAlwaysOnTop;
    std::unique_ptr<Painter> _painter;
};

}  // namespace Engine
