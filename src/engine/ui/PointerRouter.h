#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class SceneObject;

/// Follows one pointer at a time and tells the objects under it what it does; reached as `Global<PointerRouter>()`.
class PointerRouter {
public:
    void Dispatch();
    /// Whether this frame's press of the mouse is a further click of a double click that lands elsewhere than its first
    /// click: the UI took that, and what took it is no longer under the pointer (it closed, or whatever was behind it
    /// is there now), or the world took it, and the UI is under the pointer now. Such a press reaches nothing, neither
    /// the UI nor the world. Valid from the start of the frame.
    bool SwallowsPress() const;

private:
    struct Press {
        /// None for the mouse.
        std::optional<int> finger;
        Vector2 start;
        Vector2 last;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    void DispatchMouse();
    void DispatchTouches();
    void Hover(const Ref<SceneObject>& object);
    void Begin(Vector2 position, std::optional<int> finger);
    void Move(Vector2 position);
    void End(Vector2 position, bool mayClick);

    /// What the first click of the latest run of quick clicks was on: the UI object that took it, or empty when it was
    /// not on the UI.
    std::optional<Ref<SceneObject>> _firstClickTarget;
    std::optional<Press> _press;
    Ref<SceneObject> _hovered;
    Vector2 _mousePosition{0};
};

}  // namespace Engine
