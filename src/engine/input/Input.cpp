#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

void Input::Push(InputEvent event) {
    _queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    _wheel = Vector2{0};
    _keyStrokes.clear();
    _typedText.clear();
    for (ButtonState& button : _buttons) {
        button.hasChanged = false;
    }
    std::erase_if(_touches, [](const Touch& touch) { return touch.HasEnded(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vector2{0};
    }

    while (!_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, _queue.front())) {
        _queue.pop_front();
    }
}

bool Input::WentDown(Key key) const {
    return std::ranges::any_of(_keyStrokes,
                               [key](const KeyDownEvent& stroke) { return stroke.key == key && !stroke.isRepeat; });
}

bool Input::AnyKeyWentDown() const {
    return std::ranges::any_of(_keyStrokes, [](const KeyDownEvent& stroke) { return !stroke.isRepeat; }) ||
           std::ranges::any_of(_buttons, [](const ButtonState& button) { return button.hasChanged && button.isHeld; });
}

bool Input::HasButtonChanged() const {
    return std::ranges::any_of(_buttons, &ButtonState::hasChanged);
}

bool Input::Apply(const MouseMoveEvent& event) {
    // A press or release is seen where it happened, not where the mouse went afterwards.
    if (HasButtonChanged()) {
        return false;
    }
    _mousePosition = event.position;
    return true;
}

bool Input::Apply(const MouseButtonEvent& event) {
    if (HasButtonChanged()) {
        return false;
    }
    _mousePosition = event.position;
    ButtonState& button = _buttons.at(static_cast<size_t>(event.button));
    button = {.isHeld = event.isDown, .hasChanged = button.isHeld != event.isDown, .clicks = event.clicks};
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    _wheel += event.notches;
    return true;
}

bool Input::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    if (touch == _touches.end()) {
        if (event.phase == TouchPhase::Began) {
            _touches.push_back({.finger = event.finger, .position = event.position});
        }
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->HasEnded()) {
        return false;
    }
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    return true;
}

bool Input::Apply(const KeyDownEvent& event) {
    _keyStrokes.push_back(event);
    return true;
}

bool Input::Apply(const TextEvent& event) {
    if (std::ranges::any_of(_keyStrokes, [](const KeyDownEvent& stroke) { return stroke.key != Key::Other; })) {
        return false;
    }
    _typedText += event.text;
    return true;
}

}  // namespace Engine
