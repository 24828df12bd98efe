/*
 * Translates a single SDL event into the engine's own input event, or into nothing when the engine
 * has no use for it. ToInputEvent picks the case by event type and leaves keys, buttons and finger
 * phases to small lookups. Mouse and touch positions meet in one conversion, which ends in screen
 * pixels counted from the bottom-left corner. Nothing is remembered between calls, so the window
 * and screen sizes handed in must be the current ones.
 */
#include "engine/input/PlatformInput.h"

#include <SDL_events.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

Key ToKey(const SDL_Keysym& key) {
    // By position, since layouts differ in what they print on it.
    if (key.scancode == SDL_SCANCODE_GRAVE) return Key::Backquote;

    using Entry = std::pair<SDL_Keycode, Key>;
    static constexpr auto kKeys = std::to_array<Entry>({
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_TAB, Key::Tab},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_F1, Key::F1},
        {SDLK_a, Key::A},
    });
    // A key missing from the table still makes an event, with Key::Other, rather than being
    // dropped.
    const auto entry = std::ranges::find(kKeys, key.sym, &Entry::first);
    return entry != kKeys.end() ? entry->second : Key::Other;
}

// Side buttons give none, which makes ToInputEvent drop both their press and their release.
std::optional<MouseButton> ToButton(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return MouseButton::Primary;
    if (button == SDL_BUTTON_RIGHT) return MouseButton::Secondary;
    if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return std::nullopt;
}

// Expects one of the three finger events; whatever is neither down nor up counts as movement.
TouchPhase ToPhase(Uint32 type) {
    if (type == SDL_FINGERDOWN) return TouchPhase::Began;
    return type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vector2 windowSize, Vector2 screenSize) {
    // SDL measures fractions down from the top, so y is flipped. On a 1000 by 800 screen, (0.25,
    // 0.25) becomes (250, 600).
    const auto fromFraction = [screenSize](Vector2 point) { return Vector2{point.x, 1 - point.y} * screenSize; };
    // The half moves the position from the corner of a point to its middle, so the flip stays
    // symmetric. With a 640 by 360 window on a 1280 by 720 screen, (0, 0) becomes (1, 719).
    const auto fromPoint = [&](int x, int y) { return fromFraction((Vector2{x, y} + 0.5f) / windowSize); };

    switch (event.type) {
        case SDL_MOUSEMOTION: return MouseMoveEvent{fromPoint(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ToButton(event.button.button)) {
                return MouseButtonEvent{fromPoint(event.button.x, event.button.y), event.type == SDL_MOUSEBUTTONDOWN,
                                        *button, event.button.clicks};
            }
            return std::nullopt;
        case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Fingers on a touchpad are not on the picture.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
            // SDL's finger id has 64 bits and is narrowed to int here.
            return TouchEvent{static_cast<int>(event.tfinger.fingerId), ToPhase(event.type),
                              fromFraction({event.tfinger.x, event.tfinger.y})};
        case SDL_KEYDOWN:
            return KeyDownEvent{ToKey(event.key.keysym), event.key.repeat != 0,
                                (event.key.keysym.mod & KMOD_CTRL) != 0};
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        default: return std::nullopt;
    }
}

}  // namespace Engine
