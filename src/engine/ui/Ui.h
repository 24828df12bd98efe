#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

/// Questions about the UI as a whole, and its steps of the frame.
namespace Engine::Ui {

/// The frontmost object that stops the pointer there.
Ref<SceneObject> ObjectAt(Vector2 screenPoint);
bool IsOverUi(Vector2 screenPoint);
/// Whether a press there in this frame is the UI's: over it, or the second click of a double click whose first click
/// the UI took, when what took it has gone from under the pointer. The world leaves such a press alone.
bool TakesPress(Vector2 screenPoint);

/// The middle of the object's rectangle. Empty when it is on no canvas or behind the camera.
std::optional<Vector2> ScreenPositionOf(const Ref<SceneObject>& object);
/// What the labels and text inputs on the screen say, from back to front and without tags.
std::vector<std::string> VisibleTexts();

/// Turns this frame's input into pointer events, and Enter and Escape into clicks of the buttons that stand for them.
void DispatchPointerEvents();
/// Fits the canvases and runs the layouts that are due. Runs late in each frame; call it to measure something at once.
void UpdateLayout();

}  // namespace Engine::Ui
