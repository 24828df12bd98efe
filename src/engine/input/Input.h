#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace Engine {

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0};
    /// Movement since the previous frame.
    Vector2 delta{0};

    bool HasEnded() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does in this frame; reached as `Global<Input>()`. Touches never pose as the mouse.
///
/// A frame's events act in the order in which they came. The UI takes a press or release before the typing of that
/// frame, and a text field takes the text before the keys, so a button or finger changes state at most once a frame,
/// never after keys or text, and text never comes after a key that edits. Whatever comes faster waits for the next
/// frame, so that nothing is lost or reordered: a quick click is a press in one frame and a release in the next.
class Input {
public:
    /// Queues an event for the next frame. The window calls this, and so do tests.
    void Push(InputEvent event);
    /// Makes the queued events this frame's state.
    void BeginFrame();

    Vector2 MousePosition() const { return _mousePosition; }
    bool IsHeld(MouseButton button) const { return StateOf(button).isHeld; }
    bool WentDown(MouseButton button) const { return StateOf(button).hasChanged && IsHeld(button); }
    bool WentUp(MouseButton button) const { return StateOf(button).hasChanged && !IsHeld(button); }
    /// Of the press in this frame: 2 for a double click. 0 when the button did not go down.
    int ClickCount(MouseButton button) const { return WentDown(button) ? StateOf(button).clicks : 0; }
    Vector2 Wheel() const { return _wheel; }

    /// In the order in which they began. A touch is listed for the last time in the frame in which it ends.
    std::span<const Touch> Touches() const { return _touches; }

    /// Key repeat is not a press.
    bool WentDown(Key key) const;
    /// Mouse buttons count as keys here.
    bool AnyKeyWentDown() const;
    /// This frame's presses and repeats in order, for text editing. They come after `TypedText()`.
    std::span<const KeyDownEvent> KeyStrokes() const { return _keyStrokes; }
    const std::string& TypedText() const { return _typedText; }
    /// For a key that is taken as a command: drops the character that this frame's press of it types. That is text of
    /// one character that comes right after the key, and so in a later frame.
    void DropCharacterOf(Key key);

private:
    struct ButtonState {
        bool isHeld = false;
        bool hasChanged = false;
        int clicks = 0;
    };

    const ButtonState& StateOf(MouseButton button) const { return _buttons.at(static_cast<size_t>(button)); }
    bool HasButtonChanged() const;
    bool HasKeyboardInput() const { return !_keyStrokes.empty() || !_typedText.empty(); }

    // Each answers false when the event has to wait for the next frame.
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const KeyDownEvent& event);
    bool Apply(const TextEvent& event);

    std::deque<InputEvent> _queue;
    Vector2 _mousePosition{0};
    Vector2 _wheel{0};
    std::array<ButtonState, 3> _buttons;
    std::vector<Touch> _touches;
    std::vector<KeyDownEvent> _keyStrokes;
    std::string _typedText;
    /// The latest event taken was a key stroke, so that what comes next in the queue is its character if it is text.
    bool _endsWithStroke = false;
    bool _dropsNextText = false;
};

}  // namespace Engine
