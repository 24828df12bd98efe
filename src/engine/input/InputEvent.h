#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace Engine {

enum class MouseButton { Primary, Secondary, Middle };

/// The keys that mean something to the engine. Characters arrive as typed text; every other key is `Other`. A letter
/// is here for its shortcut with Ctrl.
enum class Key {
    Other,
    A,
    Enter,
    Escape,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Backquote,
    F1
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the bottom-left corner.
struct MouseMoveEvent {
    Vector2 position;
};

struct MouseButtonEvent {
    Vector2 position;
    bool isDown = true;
    MouseButton button = MouseButton::Primary;
    /// Of a press, as the system counts presses in quick succession at one place: 2 for a double click.
    int clicks = 1;
};

/// Notches of the wheel; positive y is away from the player.
struct WheelEvent {
    Vector2 notches;
};

struct TouchEvent {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

struct KeyDownEvent {
    Key key = Key::Other;
    bool isRepeat = false;
    bool isCtrlHeld = false;
};

/// UTF-8.
struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent, KeyDownEvent, TextEvent>;

}  // namespace Engine
