/*
 * Turns a pointer position along the track into a value, and the value back into a drawn handle.
 * Presses, drags and changes of the range all end in SetValue, which rounds, clamps and raises the
 * signal only on a real change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/paint/Knob.h"

namespace Engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>()
        .Field("value", &Slider::_value)
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("wholeNumbers", &Slider::_hasWholeNumbers)
        .Field("color", &Slider::_color)
        .Property("value", &Slider::GetValue, &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // Rounding comes first, so a fractional bound holds: with a maximum of 2.5, 2.5 rounds to 3
    // and is cut back to 2.5. If the bounds cross, the minimum wins.
    value = std::max(_min, std::min(_hasWholeNumbers ? std::round(value) : value, _max));
    if (std::exchange(_value, value) != value) changed.Raise(value);
}

void Slider::SetMinValue(float min) {
    _min = min;
    SetValue(_value);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    SetValue(_value);
}

Rect Slider::Travel() const {
    const Rect rect = GetRect()->LocalRect();
    // Half a height is kept free at each end for the handle: 200 by 20 gives a travel from 10 to
    // 190.
    return {rect.x + rect.height / 2, rect.Center().y, rect.width - rect.height, 0};
}

void Slider::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = GetRect()->ScreenToLocal(event.position);
    if (point && IsUsable()) SetValue(Lerp(_min, _max, InverseLerp(Travel().x, Travel().Max().x, point->x)));
}

void Slider::Paint(Painter& painter) const {
    const Rect travel = Travel();
    const float radius = GetRect()->Size().y / 2;
    const float thickness = radius * 0.8f;
    const float filled = travel.width * InverseLerp(_min, _max, _value);
    const auto track = [&](float length) {
        // Half a thickness is added at both ends, so the track's round ends are centred on the
        // ends of the travel.
        return Rect{travel.x - thickness / 2, travel.y - thickness / 2, length + thickness, thickness};
    };
    PaintPill(painter, track(travel.width), Theme::kTrack);
    PaintPill(painter, track(filled), _color);
    PaintKnob(painter, {travel.x + filled, travel.y}, radius, _color);
}

}  // namespace Engine
