#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// Base of the views that show a stretch of something longer. It clips, follows drags and the wheel, glides on after a
/// flick, and draws a thin bar that shows the position.
class ScrollArea : public Layout, public IDragHandler {
public:
    static void Describe(Type<ScrollArea>& type);

    Axis Direction() const { return _direction; }
    /// How far it is scrolled from the top or the left.
    float Offset() const { return _offset; }
    float MaxOffset() const;
    /// Jumps there, within the range.
    void SetOffset(float offset);
    void ScrollToStart() { SetOffset(0); }
    /// Room around the content, where the bar can go without covering it.
    void SetPadding(Insets padding);

    /// Raised when the player sets it moving and when it comes to rest.
    Signal<bool> scrollingChanged;

    void Affect(Placement& placement) const override;
    void Paint(Painter& painter) const override;
    bool PaintsOverChildren() const override { return true; }
    bool BlocksPointer() const override { return true; }
    bool OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(Vector2 notches) override;

protected:
    void OnFrame() override;
    void OnDisabled() override;

    /// Its rectangle without the padding.
    Rect Room() const { return _padding.Shrink(GetRect()->LocalRect()); }
    void SetContentLength(float length);
    /// Where a piece of the content lies now.
    Rect SlotAt(float start, float length) const;
    bool IsInSight(float start, float length) const;

private:
    void MoveTo(float offset);
    void SetScrolling(bool isScrolling);

    Axis _direction = Axis::Vertical;
    Insets _padding;

    float _contentLength = 0;
    float _offset = 0;
    /// Units a second.
    float _velocity = 0;
    bool _isDragged = false;
    bool _isScrolling = false;
};

}  // namespace Engine
