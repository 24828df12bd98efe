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

    std::optional<Press> _press;
    Ref<SceneObject> _hovered;
    Vector2 _mousePosition{0};
};

}  // namespace Engine
