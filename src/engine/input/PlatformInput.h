#pragma once

#include <optional>

#include "engine/input/InputEvent.h"

union SDL_Event;

namespace Engine {

/// None for an event that is no input. `windowSize` is in the platform's points, `screenSize` in pixels.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vector2 windowSize, Vector2 screenSize);

}  // namespace Engine
