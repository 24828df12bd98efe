#include "engine/ui/Button.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Ui.h"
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

namespace {

/// Whether the canvas stops the pointer all over the screen, as a dialog does that the player must answer first.
bool CoversTheScreen(const Canvas& canvas) {
    const Vector2 size = Global<Screen>().Size();
    for (const Vector2& at : {Vector2{0.5f, 0.5f}, Vector2{0.01f, 0.01f}, Vector2{0.99f, 0.01f}, Vector2{0.01f, 0.99f},
                              Vector2{0.99f, 0.99f}}) {
        if (!FindPointerTarget(canvas, at * size)) return false;
    }
    return true;
}

/// What a click on a greyed button reaches instead: what the dialog lays over it to say why, if anything.
Ref<Button> ClickedInstead(const Canvas& canvas, const Button& button) {
    const std::optional<Vector2> middle = Ui::ScreenPositionOf(button.GetSceneObject());
    SceneObject* target = middle ? FindPointerTarget(canvas, *middle) : nullptr;
    for (Ref<SceneObject> at = target; at; at = at->Parent()) {
        if (const Ref<Button> cover = at->GetComponent<Button>()) return cover->IsUsable() ? cover : nullptr;
    }
    return nullptr;
}

}  // namespace

Ref<Canvas> Button::FrontDialog() {
    for (const Ref<Canvas>& canvas : Global<Canvases>().BackToFront() | std::views::reverse) {
        if (!canvas->IsActiveAndEnabled()) continue;
        // A button that is hidden for now, such as one that waits for a choice, still makes its dialog the front one.
        const std::vector<Ref<Button>> buttons =
            canvas->GetSceneObject()->GetComponentsInChildren<Button>(Search::IncludeInactive);
        if (std::ranges::any_of(buttons,
                                [](const Ref<Button>& button) { return button->_confirms || button->_cancels; }))
            return canvas;
        if (CoversTheScreen(*canvas)) return canvas;
    }
    return nullptr;
}

bool Button::IsBehindFrontDialog(const Ref<Canvas>& canvas) {
    const Ref<Canvas> front = FrontDialog();
    if (!front || !canvas || canvas == front) return false;
    const std::vector<Ref<Canvas>> canvases = Global<Canvases>().BackToFront();
    return std::ranges::find(canvases, canvas) < std::ranges::find(canvases, front);
}

void Button::DispatchKeys() {
    const Input& input = Global<Input>();
    const bool isEnter = input.WentDown(Key::Enter);
    if (!isEnter && !input.WentDown(Key::Escape)) return;
    const Ref<Canvas> canvas = FrontDialog();
    if (!canvas) return;
    // A field in front of the dialog, such as the console's, keeps the keys; one behind it waits until it is gone.
    const Ref<TextInput> typing = TextInput::Focused();
    if (typing) {
        const Ref<Canvas> field = Canvas::RootOf(typing->GetSceneObject());
        if (field != canvas && !IsBehindFrontDialog(field)) return;
    }
    std::vector<Ref<Button>> keyed = canvas->GetSceneObject()->GetComponentsInChildren<Button>(Search::IncludeInactive);
    std::erase_if(keyed, [isEnter](const Ref<Button>& button) {
        return !(isEnter ? button->_confirms : button->_cancels) || !button->IsActiveAndEnabled();
    });
    for (const Ref<Button>& button : keyed | std::views::reverse) {
        if (button->IsUsable()) return button->Click();
    }
    if (keyed.empty()) return;
    if (const Ref<Button> instead = ClickedInstead(*canvas, *keyed.back())) instead->Click();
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
