#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Theme.h"

namespace Engine {

/// An on-off switch that draws itself in its rectangle.
class Toggle : public Control {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    /// Raised inside every change, also one made by code.
    Signal<bool> changed;

    void Paint(Painter& painter) const override;
    void OnClick(const PointerEvent& event) override;

private:
    bool _isOn = false;
    Color _color = Theme::kAccent;
    std::optional<double> _clickedAt;
};

}  // namespace Engine
