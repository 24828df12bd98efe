#pragma once

#include <vector>

#include "engine/ui/paint/Placement.h"

namespace Engine {

class Canvas;
class SceneObject;
class UiComponent;

/// Valid until the scene changes.
struct CanvasElement {
    const UiComponent* component = nullptr;
    Placement placement;
};

/// The components of a root canvas that can be seen, from back to front.
std::vector<CanvasElement> ElementsToPaint(const Canvas& canvas);

/// The frontmost object of a root canvas that stops the pointer at that screen point, or null.
SceneObject* FindPointerTarget(const Canvas& canvas, Vector2 screenPoint);

}  // namespace Engine
