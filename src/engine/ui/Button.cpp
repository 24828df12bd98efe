#include "engine/ui/Button.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/paint/Placement.h"

namespace Engine {
namespace {

constexpr float kHoverSwell = 0.4f;
constexpr float kReactionSeconds = 0.08f;
constexpr float kPressShrink = 0.07f;
/// A wide row would otherwise move its ends a long way.
constexpr float kMostShrinkUnits = 20;
constexpr float kPressDarkness = 0.1f;

}  // namespace

void Button::Describe(Type<Button>& type) {
    type.Base<Control>()
        .Field("onClick", &Button::_onClick)
        .Field("reacts", &Button::_reacts)
        .Field("confirms", &Button::_confirms)
        .Field("cancels", &Button::_cancels)
        .Shorthand("onClick")
        .Operation("Click", &Button::Click);
}

void Button::Click() {
    const Owned<Button> pin(this);
    _onClick();
    clicked.Raise();
}

void Button::DispatchKeys() {
    const Input& input = Global<Input>();
    const bool isEnter = input.WentDown(Key::Enter);
    if (!isEnter && !input.WentDown(Key::Escape)) return;
    const Ref<TextInput> typing = TextInput::Focused();
    const std::vector<Ref<Canvas>> canvases = Global<Canvases>().BackToFront();
    for (const Ref<Canvas>& canvas : canvases | std::views::reverse) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsOnScreen()) continue;
        std::vector<Ref<Button>> keyed = canvas->GetSceneObject()->GetComponentsInChildren<Button>();
        std::erase_if(keyed, [](const Ref<Button>& button) { return !button->_confirms && !button->_cancels; });
        if (keyed.empty()) continue;
        if (typing && Canvas::RootOf(typing->GetSceneObject()) != canvas) return;
        for (const Ref<Button>& button : keyed | std::views::reverse) {
            if ((isEnter ? button->_confirms : button->_cancels) && button->IsUsable()) return button->Click();
        }
        return;
    }
}

float Button::Swell() const {
    const float target = _isPressed ? -1 : _isHovered ? kHoverSwell : 0;
    return Lerp(_swellFrom, target, static_cast<float>(Clock::Time() - _swellSince) / kReactionSeconds);
}

void Button::Aim(bool isPressed, bool isHovered) {
    // A press shows at once, so that even the quickest tap is seen.
    _swellFrom = isPressed ? -1 : Swell();
    _swellSince = Clock::Time();
    _isPressed = isPressed;
    _isHovered = isHovered;
}

void Button::Decorate(Placement& placement) const {
    Control::Decorate(placement);
    const float swell = _reacts && IsInteractable() ? Swell() : 0;
    if (swell == 0) return;
    const Rect rect = GetRect()->LocalRect();
    const float scale =
        1 + swell * std::min(kPressShrink, kMostShrinkUnits / std::max({rect.width, rect.height, 1.0f}));
    placement.toCanvas *= ComposeMatrix({rect.Center() * (1 - scale), 0}, {}, {scale, scale, 1});
    const float light = 1 + std::min(swell, 0.0f) * kPressDarkness;
    placement.tint = placement.tint * Color{light, light, light};
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    Aim(IsUsable(), _isHovered);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    Aim(false, _isHovered);
}

void Button::OnClick(const PointerEvent& /*event*/) {
    if (IsUsable()) Click();
}

void Button::OnHoverChanged(bool isHovered) {
    Aim(_isPressed, isHovered);
}

void Button::OnDisabled() {
    _isPressed = _isHovered = false;
    _swellFrom = 0;
}

}  // namespace Engine
