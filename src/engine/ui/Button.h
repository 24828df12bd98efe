#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Canvas;

/// Makes its rectangle clickable. It has no look of its own: what is on and below its object swells under the mouse and
/// gives way under a press.
class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    /// Calls the content's operation, then the listeners, whether or not the player could click it now.
    void Click();
    /// Enter clicks the frontmost view's button that `confirms`, and Escape the one that `cancels`; for a greyed one,
    /// what lies over it to say why. The frontmost view is the frontmost canvas that has either, shown or hidden, or
    /// that stops the pointer all over the screen: it takes both keys. A text field on another canvas that is being
    /// edited keeps the keys if its canvas is in front of that view; one behind it gets no keys while the view is up.
    static void DispatchKeys();
    /// The frontmost view that takes Enter and Escape, as `DispatchKeys` finds it; none when no canvas has such keys.
    static Ref<Canvas> FrontDialog();
    /// Whether the canvas lies behind the front view, so that the keyboard is not its own now.
    static bool IsBehindFrontDialog(const Ref<Canvas>& canvas);

    Signal<> clicked;

    void Decorate(Placement& placement) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    void OnHoverChanged(bool isHovered) override;

protected:
    void OnDisabled() override;

private:
    /// From -1, fully pressed, to a little above 0 when hovered.
    float Swell() const;
    void Aim(bool isPressed, bool isHovered);

    OperationCall _onClick;
    bool _reacts = true;
    bool _confirms = false;
    bool _cancels = false;

    bool _isPressed = false;
    bool _isHovered = false;
    float _swellFrom = 0;
    double _swellSince = 0;
};

}  // namespace Engine
