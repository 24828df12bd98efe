#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Theme.h"

namespace Engine {

/// A horizontal track with a handle as tall as its rectangle. It draws itself.
class Slider : public Control, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    float GetValue() const { return _value; }
    /// Kept within the range, also when the range changes.
    void SetValue(float value);
    void SetMinValue(float min);
    void SetMaxValue(float max);

    /// Raised inside every change, also one made by code.
    Signal<float> changed;

    void Paint(Painter& painter) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    /// The line on which the middle of the handle moves.
    Rect Travel() const;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _hasWholeNumbers = false;
    Color _color = Theme::kAccent;
};

}  // namespace Engine
