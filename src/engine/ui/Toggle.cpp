/*
 * Flips a switch on a click and paints it as a pill whose knob slides to the new side. The slide
 * keeps nothing but the time of the last click, from which Paint works out the knob's place and
 * the blend of colours.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Clock.h"
#include "engine/ui/paint/Knob.h"

namespace Engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>()
        .Field("on", &Toggle::_isOn)
        .Field("color", &Toggle::_color)
        .Property("isOn", &Toggle::IsOn, &Toggle::SetOn);
}

void Toggle::SetOn(bool isOn) {
    // The new value is stored before the signal, so handlers already read it from IsOn(); setting
    // the same value raises nothing.
    if (std::exchange(_isOn, isOn) != isOn) changed.Raise(isOn);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
    if (!IsUsable()) return;
    _clickedAt = Clock::Time();
    SetOn(!_isOn);
}

void Toggle::Paint(Painter& painter) const {
    constexpr float kSlideSeconds = 0.12f;
    // Without a click yet, the slide counts as finished. 0.03 s after a click slid is 0.25, so
    // onness is 0.25 when turning on and 0.75 when turning off.
    const float slid = _clickedAt ? Clamp01(static_cast<float>(Clock::Time() - *_clickedAt) / kSlideSeconds) : 1;
    const float onness = _isOn ? slid : 1 - slid;
    const Rect rect = GetRect()->LocalRect();
    const float radius = rect.height / 2;
    const Color color = Lerp(Theme::kTrack, _color, onness);
    PaintPill(painter, rect, color);
    PaintKnob(painter, {Lerp(rect.x + radius, rect.Max().x - radius, onness), rect.Center().y}, radius * 0.8f,
              Color::White());
}

}  // namespace Engine
