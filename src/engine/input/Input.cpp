/*
 * Turns a queue of window events into the input state of one frame. Push only collects; BeginFrame
 * clears what lasted for one frame and then applies events in order until an Apply overload
 * refuses one. The refused event and all behind it stay queued for the next frame. The overloads
 * decide this from the state gathered so far, so the clearing has to come before the loop.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

// Tells whether the text is one UTF-8 code point: every byte after the first must have the form
// 10xxxxxx. The bytes C3 A9 pass, since A9 & C0 is 80, while "ab" does not.
bool IsOneCharacter(std::string_view text) {
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    return !text.empty() && std::ranges::all_of(text.substr(1), isContinuation);
}

}  // namespace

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
    // Touches that ended were listed during the last frame and go now. The others become
    // stationary, which lets them take events again.
    std::erase_if(_touches, [](const Touch& touch) { return touch.HasEnded(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vector2{0};
    }

    _endsWithStroke = false;
    // The pop belongs to the loop's step, so a break keeps the refused event at the front, while
    // continue removes the dropped text.
    for (; !_queue.empty(); _queue.pop_front()) {
        const InputEvent& event = _queue.front();
        const auto* text = std::get_if<TextEvent>(&event);
        // The exchange clears the request at the first event of any type, so only text that comes
        // next can be dropped.
        if (std::exchange(_dropsNextText, false) && text && IsOneCharacter(text->text)) continue;
        if (!std::visit([this](const auto& each) { return Apply(each); }, event)) break;
        _endsWithStroke = std::holds_alternative<KeyDownEvent>(event);
    }
}

void Input::DropCharacterOf(Key key) {
    // The flag implies that there is at least one stroke, so back() has an element.
    if (_endsWithStroke && _keyStrokes.back().key == key) _dropsNextText = true;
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
    // Waits after any button's change, not only after one of the same button.
    if (HasButtonChanged() || HasKeyboardInput()) {
        return false;
    }
    _mousePosition = event.position;
    ButtonState& button = _buttons.at(static_cast<size_t>(event.button));
    // The right side is built before it is assigned, so hasChanged compares with the old state. A
    // second press of a held button is no change.
    button = {.isHeld = event.isDown, .hasChanged = button.isHeld != event.isDown, .clicks = event.clicks};
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    _wheel += event.notches;
    return true;
}

bool Input::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    const bool isMove = event.phase == TouchPhase::Moved || event.phase == TouchPhase::Stationary;
    // Only beginnings and ends wait for the keyboard; moves are taken at once.
    if (!isMove && HasKeyboardInput()) {
        return false;
    }
    if (touch == _touches.end()) {
        if (event.phase == TouchPhase::Began) {
            _touches.push_back({.finger = event.finger, .position = event.position});
        }
        // Moves and ends of an unknown finger are taken without effect, as refusing them would
        // block the queue.
        return true;
    }
    // Even a move waits here, so that the beginning or end stays visible for a whole frame.
    if (touch->phase == TouchPhase::Began || touch->HasEnded()) {
        return false;
    }
    // Adds up over the frame: moves from 10 to 12 to 15 give 5.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    // A second beginning of a listed finger counts as a move.
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    return true;
}

bool Input::Apply(const KeyDownEvent& event) {
    _keyStrokes.push_back(event);
    return true;
}

bool Input::Apply(const TextEvent& event) {
    // Strokes of Key::Other do not hold back text, so both can arrive in the same frame.
    if (std::ranges::any_of(_keyStrokes, [](const KeyDownEvent& stroke) { return stroke.key != Key::Other; })) {
        return false;
    }
    _typedText += event.text;
    return true;
}

}  // namespace Engine
