/*
 * Turns anchors, pivot, position and size delta into a rectangle in the object's own space, and
 * sets the object's local position to match. Setters go through Change, which first takes up a
 * move made directly on the object, and then Place, which writes the position and carries a
 * changed rectangle down to those below. A layout or canvas can override this with a driven slot,
 * which holds while the parent stays the same. Short forms from content are folded into the plain
 * settings after reading.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

struct AnchorSpan {
    Vector2 min;
    Vector2 max;
};

// Fractions of the parent, with y upwards. Where min and max are equal on an axis the rectangle
// hangs on a point; where they differ it stretches. TopEdge runs from (0, 1) to (1, 1): the full
// width, at the top.
AnchorSpan SpanOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::BottomEdge: return {{0, 0}, {1, 0}};
        case Anchor::TopEdge: return {{0, 1}, {1, 1}};
        case Anchor::LeftEdge: return {{0, 0}, {0, 1}};
        case Anchor::RightEdge: return {{1, 0}, {1, 1}};
        case Anchor::MiddleRow: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::MiddleColumn: return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        default: break;
    }
    const Vector2 point = Fraction(static_cast<Alignment>(anchor));  // the points are listed alike
    return {point, point};
}

}  // namespace

void UiRect::Describe(Type<UiRect>& type) {
    type.Field("anchor", &UiRect::_anchor)
        .Field("size", &UiRect::_size)
        .Field("margin", &UiRect::_margin)
        .Field("position", &UiRect::_position)
        .Field("pivot", &UiRect::_pivot, &UiRect::_hasPivot)
        .Field("anchorMin", &UiRect::_anchorMin, &UiRect::_hasAnchors)
        .Field("anchorMax", &UiRect::_anchorMax, &UiRect::_hasAnchors)
        .Field("sizeDelta", &UiRect::_sizeDelta)
        .Shorthand("size")
        .AfterRead(&UiRect::ApplyShorthands)
        .Property("size", &UiRect::Size, static_cast<void (UiRect::*)(Vector2)>(&UiRect::SetSize))
        .Property(
            "width", [](const UiRect& rect) { return rect.Size().x; },
            [](UiRect& rect, float width) { rect.SetSize(Axis::Horizontal, width); })
        .Property("sizeDelta", &UiRect::SizeDelta, &UiRect::SetSizeDelta)
        .Property("anchoredPosition", &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition)
        .Property("anchorMin", &UiRect::AnchorMin, &UiRect::SetAnchorMin)
        .Property("anchorMax", &UiRect::AnchorMax, &UiRect::SetAnchorMax);
}

void UiRect::ApplyShorthands() {
    // Without this, a lone size would meet the default anchors, which stretch on both axes, and
    // the loop below would ignore it.
    if (!_anchor && _size && !_hasAnchors) _anchor = Anchor::Center;
    if (const auto anchor = std::exchange(_anchor, {})) {
        const AnchorSpan span = SpanOf(*anchor);
        _anchorMin = span.min;
        _anchorMax = span.max;
        // The middle of the span, so TopEdge gets the pivot (0.5, 1), unless content gave a pivot.
        if (!_hasPivot) _pivot = (span.min + span.max) / 2.0f;
    }
    const Insets margin = std::exchange(_margin, {}).value_or(Insets());
    const std::optional<Vector2> size = std::exchange(_size, {});
    const Vector2 low(margin.left, margin.bottom);
    const Vector2 high(margin.right, margin.top);
    // On a stretched axis margins shrink the rectangle and shift the pivot. Margins of 10 and 30
    // with pivot 0.5 give a size delta of -40 and a position of -10; in a parent 200 wide that
    // spans 10 to 170. On a point the anchor decides which margin counts: the low one at 0, the
    // high one at 1, half of each at 0.5.
    for (int axis = 0; axis < 2; ++axis) {
        const bool stretches = _anchorMin[axis] != _anchorMax[axis];
        if (stretches) {
            _sizeDelta[axis] -= low[axis] + high[axis];
        } else if (size) {
            _sizeDelta[axis] = (*size)[axis];
        }
        const float share = stretches ? _pivot[axis] : _anchorMin[axis];
        _position[axis] += low[axis] * (1 - share) - high[axis] * share;
    }
}

Ref<UiRect> UiRect::Of(const Ref<SceneObject>& object) {
    const Ref<UiRect> rect = object->GetComponent<UiRect>();
    return rect ? rect : object->AddComponent<UiRect>();
}

Rect UiRect::ParentRect() const {
    const Ref<SceneObject> parent = GetSceneObject()->Parent();
    // The search starts at the parent and passes over objects that have no rectangle.
    const Ref<UiRect> rect = parent ? parent->GetComponentInParent<UiRect>() : nullptr;
    return rect ? rect->LocalRect() : Rect();
}

// The point in the parent's space from which the position is counted. For a parent from -100 to
// 100, anchors 0 and 1 and pivot 0.25 it is -100 + 200 * 0.25 = -50.
Vector2 UiRect::AnchorPoint(const Rect& parent) const {
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Rect UiRect::Resolve(const Rect& parent) const {
    const bool isDriven = IsDriven();
    // Driven by size alone: the slot is already centred on the object, and the pivot plays no
    // part.
    if (isDriven && !_driven->hasPosition) return _driven->slot;
    const Vector2 size = isDriven ? _driven->slot.Size() : parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // The pivot is the origin, so a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Rect UiRect::LocalRect() const {
    // While disabled or not yet placed, the rectangle is worked out afresh from the parent, which
    // may in turn have to do the same.
    return _placedRect && IsActiveAndEnabled() ? *_placedRect : Resolve(ParentRect());
}

void UiRect::SetSize(Vector2 size) {
    // In a parent 200 wide with anchors 0 and 1, a width of 150 becomes a delta of -50, so it
    // keeps following the parent. With equal anchors the delta is the size itself.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void UiRect::SetSize(Axis axis, float size) {
    const int index = static_cast<int>(axis);
    Vector2 delta = _sizeDelta;
    delta[index] = size - (ParentRect().Size() * (_anchorMax - _anchorMin))[index];
    SetSizeDelta(delta);
}

float UiRect::OwnSize(Axis axis) const {
    const int index = static_cast<int>(axis);
    // On a stretched axis the delta is relative to the parent and says nothing about a size of its
    // own.
    return _anchorMin[index] == _anchorMax[index] && _sizeDelta[index] > 0 ? _sizeDelta[index] : 0;
}

void UiRect::SetSizeDelta(Vector2 delta) {
    if (delta == _sizeDelta) return;
    Change(&UiRect::_sizeDelta, delta);
    // Needed even though Place marks changes: a driven rectangle stays the same here, while the
    // size it asks for has changed.
    MarkLayoutDirty(GetSceneObject());
}

void UiRect::SetAnchorMin(Vector2 anchor) {
    Change(&UiRect::_anchorMin, anchor);
}

void UiRect::SetAnchorMax(Vector2 anchor) {
    Change(&UiRect::_anchorMax, anchor);
}

void UiRect::SetPivot(Vector2 pivot) {
    Change(&UiRect::_pivot, pivot);
}

// The position and size delta stay as they are, so the rectangle itself may move and change size.
void UiRect::SetAnchor(Anchor anchor) {
    const AnchorSpan span = SpanOf(anchor);
    SetAnchorMin(span.min);
    SetAnchorMax(span.max);
    SetPivot((span.min + span.max) / 2.0f);
}

bool UiRect::WasMoved() const {
    // While driven, the local position comes from the layout and must not be taken for a move.
    return !IsDriven() && Vector2(GetSceneObject()->LocalPosition()) != _placedAt;
}

Vector2 UiRect::AnchoredPosition() const {
    // With the anchor point at 100 and a position of 10, the object was placed at 110; if it has
    // since been moved to 130, the answer is 30.
    return WasMoved() ? Vector2(GetSceneObject()->LocalPosition()) - AnchorPoint(ParentRect()) : _position;
}

void UiRect::SetAnchoredPosition(Vector2 position) {
    Change(&UiRect::_position, position);
}

Vector3 UiRect::AnchoredPosition3D() const {
    return {AnchoredPosition(), GetSceneObject()->LocalPosition().z};
}

void UiRect::SetAnchoredPosition3D(Vector3 position) {
    const Ref<SceneObject>& object = GetSceneObject();
    // Keeps x and y, so that only z changes here; Place later preserves that z.
    object->SetLocalPosition({Vector2(object->LocalPosition()), position.z});
    SetAnchoredPosition(position);
}

void UiRect::Change(Vector2 UiRect::* setting, Vector2 value) {
    // A move must be read with the old settings, since new anchors or a new pivot shift the anchor
    // point. Recording the current place afterwards stops Place from counting the same move again.
    _position = AnchoredPosition();
    _placedAt = GetSceneObject()->LocalPosition();
    this->*setting = value;
    Place();
}

void UiRect::ResetTo(const UiRect& other) {
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _sizeDelta = other._sizeDelta;
    // Replaces whatever position Change derives from the fields just overwritten, so writing those
    // directly does no harm.
    SetAnchoredPosition(other.AnchoredPosition());
    MarkLayoutDirty(GetSceneObject());
}

std::array<Vector3, 4> UiRect::LocalCorners() const {
    const Rect rect = LocalRect();
    const Vector2 max = rect.Max();
    return {{{rect.x, rect.y, 0}, {rect.x, max.y, 0}, {max.x, max.y, 0}, {max.x, rect.y, 0}}};
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& corner : corners) corner = GetSceneObject()->TransformPoint(corner);
    return corners;
}

std::optional<Vector2> UiRect::ScreenToLocal(Vector2 screenPoint) const {
    const Ref<Canvas> canvas = Canvas::RootOf(GetSceneObject());
    return canvas ? canvas->ScreenToLocal(screenPoint, GetSceneObject()->LocalToWorld()) : std::nullopt;
}

std::optional<Vector2> UiRect::LocalToScreen(Vector2 localPoint) const {
    const Ref<Canvas> canvas = Canvas::RootOf(GetSceneObject());
    return canvas ? canvas->WorldToScreen(GetSceneObject()->TransformPoint({localPoint, 0})) : std::nullopt;
}

void UiRect::Drive(const Rect& slot) {
    _driven = Driven{slot, true, GetSceneObject()->Parent()};
    Place();
}

void UiRect::DriveSize(Vector2 size) {
    const Rect slot{-size.x / 2, -size.y / 2, size.x, size.y};
    if (IsDriven() && _driven->slot == slot) return;
    _driven = Driven{slot, false, GetSceneObject()->Parent()};
    Place();
}

void UiRect::Release() {
    if (!std::exchange(_driven, {})) return;
    // The place the layout gave must not count as a move, so that Place returns the object to the
    // position it had kept.
    _placedAt = GetSceneObject()->LocalPosition();
    Place();
}

void UiRect::OnEnabled() {
    Place();
}

void UiRect::OnParentChanged() {
    // IsDriven() is already false under another parent, but the slot would come back to life if
    // the object returned to the old one.
    if (!IsDriven()) _driven.reset();
    Place();
}

void UiRect::Place() {
    // Handlers of sizeChanged, here or further down, may drop this component while it is still at
    // work.
    const Owned<UiRect> pin(this);
    const Ref<SceneObject> object = GetSceneObject();
    if (!object->GetScene()) return;  // a position written into a template would count as a move in its copies

    const Rect parent = ParentRect();
    const Rect rect = Resolve(parent);
    // When the size alone is driven, the object's position is left untouched.
    if (!IsDriven() || _driven->hasPosition) {
        _position = AnchoredPosition();
        // A slot that starts at 10 and is 100 wide, with pivot 0.5, has a rectangle from -50, so
        // the object goes to 60.
        _placedAt = IsDriven() ? _driven->slot.Min() - rect.Min() : AnchorPoint(parent) + _position;
        object->SetLocalPosition({_placedAt, object->LocalPosition().z});
    }

    // Stored before the children are placed, because they read it through ParentRect().
    const std::optional<Rect> before = std::exchange(_placedRect, rect);
    // A mere move ends here: children are placed relative to this object and come along with it.
    if (before == rect) return;
    PlaceChildren(*object);
    MarkLayoutDirty(object);
    if (!before || before->Size() != rect.Size()) sizeChanged.Raise();
}

void UiRect::PlaceChildren(const SceneObject& object) {
    for (const Ref<SceneObject>& child : object.Children()) {
        if (!child) continue;
        if (const Ref<UiRect> rect = child->GetComponent<UiRect>()) {
            rect->Place();
        } else {
            // ParentRect() looks past objects without a rectangle, so those further down depend on
            // this one as well.
            PlaceChildren(*child);
        }
    }
}

}  // namespace Engine
