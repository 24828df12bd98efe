#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

/// The mouse with its primary button, or the first finger. Positions are screen pixels.
struct PointerEvent {
    Vector2 position;
    /// Where the previous event of the same drag was.
    Vector2 previousPosition;
    /// Of a press of the mouse: 2 for a double click. A finger's press is always 1.
    int clicks = 1;
};

/// A component with this interface makes its object's rectangle take the pointer. An event goes to the enabled handlers
/// of the nearest object, from the one under the pointer upwards, that has any.
class IPointerHandler : public Interface {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every press, wherever it ends, and also when a drag takes it over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, if the pointer is still on the object.
    virtual void OnClick(const PointerEvent& /*event*/) {}
    virtual void OnHoverChanged(bool /*isHovered*/) {}
};

/// Found like a pointer handler, but apart from it: a list can be dragged by the buttons in it.
class IDragHandler : public Interface {
public:
    /// False leaves the press to whatever was pressed.
    virtual bool OnDragBegin(const PointerEvent& /*event*/) { return true; }
    /// Every frame until the drag ends.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
    virtual void OnWheel(Vector2 /*notches*/) {}
};

}  // namespace Engine
