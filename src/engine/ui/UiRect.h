#pragma once

#include <array>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace Engine {

/// Anchors and pivot in one word: a point of the parent, one of its edges or middle lines, or all of it.
enum class Anchor {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    BottomEdge,
    TopEdge,
    LeftEdge,
    RightEdge,
    MiddleRow,
    MiddleColumn,
    Fill,
};

/// The rectangle of a UI object, placed within the nearest rectangle above it; by default it fills that. The object's
/// local position is the pivot, and moving the object moves the rectangle.
class UiRect : public Component {
public:
    static void Describe(Type<UiRect>& type);

    /// The object's rectangle, which is added if it has none.
    static Ref<UiRect> Of(const Ref<SceneObject>& object);

    /// In the object's own space.
    Rect LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }
    /// These keep the anchors: the difference goes into the size delta.
    void SetSize(Vector2 size);
    void SetSize(Axis axis, float size);

    /// The size beyond the span of the anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    /// Sets the anchors and the pivot.
    void SetAnchor(Anchor anchor);

    /// The pivot relative to the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// The same with the object's local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    /// The bottom-left corner relative to the lower anchor, and the top-right one relative to the upper.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;

    /// Through the canvas that it is on. Empty when there is none, or the point misses its plane.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    std::optional<Vector2> LocalToScreen(Vector2 localPoint) const;

    /// Takes over the anchors, position and size of another, as a pooled object does from its template.
    void ResetTo(const UiRect& other);

    // For layouts and canvases.

    /// The size that it asks for on an axis; 0 leaves it to the layout.
    float OwnSize(Axis axis) const;
    /// Puts it at `slot`, in its parent's space, whatever its anchors say. Holds until released or re-parented.
    void Drive(const Rect& slot);
    /// The same for the size alone, centred on the object.
    void DriveSize(Vector2 size);
    void Release();
    bool IsDriven() const { return _driven && _driven->parent == GetSceneObject()->Parent(); }

    Signal<> sizeChanged;

protected:
    void OnEnabled() override;
    void OnParentChanged() override;

private:
    struct Driven {
        Rect slot;
        bool hasPosition = false;
        Ref<SceneObject> parent;
    };

    void ApplyShorthands();
    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parent) const;
    Rect Resolve(const Rect& parent) const;
    bool WasMoved() const;
    void Change(Vector2 UiRect::* setting, Vector2 value);
    /// Writes the object's position, and passes a new rectangle on to those below.
    void Place();
    static void PlaceChildren(const SceneObject& object);

    Vector2 _anchorMin{0};
    Vector2 _anchorMax{1};
    Vector2 _pivot{0.5f};
    Vector2 _position{0};
    Vector2 _sizeDelta{0};

    // What content may write instead; used up when it is read.
    std::optional<Anchor> _anchor;
    std::optional<Vector2> _size;
    std::optional<Insets> _margin;
    bool _hasAnchors = false;
    bool _hasPivot = false;

    std::optional<Driven> _driven;
    std::optional<Rect> _placedRect;
    /// The local position last written. Any other was set by someone else, and then counts.
    Vector2 _placedAt{0};
};

}  // namespace Engine
