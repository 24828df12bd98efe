/*
 * Keeps an offset into content of a given length. SetOffset, drags and the glide in OnFrame all
 * move it through MoveTo, which clamps it and calls Arrange if it changed. Derived layouts report
 * their length with SetContentLength, on which the range depends, and then place their content
 * with SlotAt. Drags and the wheel set the velocity that the glide uses up.
 */
#include "engine/ui/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/ui/paint/Knob.h"

namespace Engine {
namespace {

/// A glide loses speed at this rate, and so covers its speed divided by it.
constexpr float kFriction = 8;
constexpr float kRestSpeed = 10;
constexpr float kUnitsPerNotch = 140;
constexpr float kBarThickness = 8;
constexpr float kShortestBar = 48;

}  // namespace

void ScrollArea::Describe(Type<ScrollArea>& type) {
    type.Field("direction", &ScrollArea::_direction)
        .Field("padding", &ScrollArea::_padding)
        .Shorthand("direction")
        .Property("offset", &ScrollArea::Offset, &ScrollArea::SetOffset)
        .Operation("ScrollToStart", &ScrollArea::ScrollToStart);
}

float ScrollArea::MaxOffset() const {
    // Content shorter than the room gives 0, which keeps the bounds of the clamp in MoveTo in
    // order.
    return std::max(_contentLength - Room().Size()[static_cast<int>(_direction)], 0.0f);
}

void ScrollArea::SetOffset(float offset) {
    _velocity = 0;
    MoveTo(offset);
}

void ScrollArea::SetPadding(Insets padding) {
    _padding = padding;
    MarkLayoutDirty(GetSceneObject());
}

void ScrollArea::MoveTo(float offset) {
    const float within = std::clamp(offset, 0.0f, MaxOffset());
    // Reaching either end stops the glide.
    if (within != offset) _velocity = 0;
    if (std::exchange(_offset, within) != within) Arrange();
}

void ScrollArea::SetContentLength(float length) {
    _contentLength = length;
    // Does not call Arrange, so an Arrange can call this without recursing.
    _offset = std::min(_offset, MaxOffset());
}

Rect ScrollArea::SlotAt(float start, float length) const {
    const Rect room = Room();
    if (_direction == Axis::Horizontal) return {room.x + start - _offset, room.y, length, room.height};
    // Content runs down while y points up. In a room from 0 to 400 scrolled by 50, a piece at 100
    // of length 40 gets y = 400 - 100 + 50 - 40 = 310.
    return {room.x, room.Max().y - start + _offset - length, room.width, length};
}

bool ScrollArea::IsInSight(float start, float length) const {
    const int axis = static_cast<int>(_direction);
    const Rect slot = SlotAt(start, length);
    const Rect view = GetRect()->LocalRect();
    // Compared with the whole rectangle, padding included, as that is what clips. A piece that
    // only touches the edge is out of sight.
    return slot.Max()[axis] > view.Min()[axis] && slot.Min()[axis] < view.Max()[axis];
}

bool ScrollArea::OnDragBegin(const PointerEvent& /*event*/) {
    // Content that fits refuses the drag, which leaves the press to the object under the pointer.
    _isDragged = MaxOffset() > 0;
    _velocity = 0;
    if (_isDragged) SetScrolling(true);
    return _isDragged;
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    const auto from = GetRect()->ScreenToLocal(event.previousPosition);
    const auto to = GetRect()->ScreenToLocal(event.position);
    if (!from || !to) return;
    // The content follows the pointer, so moving left or up raises the offset.
    const float distance = _direction == Axis::Horizontal ? from->x - to->x : to->y - from->y;
    // Averaging with the previous speed evens out jerky frames; a frame of no duration would
    // divide by zero.
    if (Clock::DeltaTime() > 0) _velocity = Lerp(_velocity, distance / Clock::DeltaTime(), 0.5f);
    MoveTo(_offset + distance);
}

void ScrollArea::OnDragEnd(const PointerEvent& /*event*/) {
    _isDragged = false;
}

void ScrollArea::OnWheel(Vector2 notches) {
    if (MaxOffset() <= 0 || _isDragged) return;
    // A glide covers its speed divided by the friction, so one notch adds 140 * 8 = 1120 and
    // travels about 140 units.
    _velocity += (notches.x - notches.y) * kUnitsPerNotch * kFriction;
    SetScrolling(true);
}

void ScrollArea::OnFrame() {
    if (_isDragged || !_isScrolling) return;
    // Exponential decay makes the glide cover the same way at any frame rate: the speed lost
    // divided by the friction is exactly the distance of this frame.
    const float lost = _velocity * (1 - std::exp(-kFriction * Clock::DeltaTime()));
    _velocity -= lost;
    // At an end of the range this zeroes the velocity, so the scrolling finishes in this same
    // frame.
    MoveTo(_offset + lost / kFriction);
    if (std::abs(_velocity) >= kRestSpeed) return;
    _velocity = 0;
    SetScrolling(false);
}

void ScrollArea::OnDisabled() {
    _isDragged = false;
    _velocity = 0;
    SetScrolling(false);
}

void ScrollArea::SetScrolling(bool isScrolling) {
    if (std::exchange(_isScrolling, isScrolling) != isScrolling) scrollingChanged.Raise(isScrolling);
}

void ScrollArea::Affect(Placement& placement) const {
    placement.ClipTo(GetRect()->LocalRect());
}

void ScrollArea::Paint(Painter& painter) const {
    // Also keeps the division by MaxOffset below away from zero.
    if (MaxOffset() < 1) return;
    const Rect view = Insets{4, 4, 4, 4}.Shrink(GetRect()->LocalRect());
    const float track = view.Size()[static_cast<int>(_direction)];
    // The bar's share of the track is the track's share of the whole: a track of 400 with 400 to
    // scroll gives 400 * 400 / 800 = 200.
    const float length = std::max(track * track / (track + MaxOffset()), kShortestBar);
    const float start = (track - length) * _offset / MaxOffset();
    const Rect bar = _direction == Axis::Horizontal
                         ? Rect{view.x + start, view.y, length, kBarThickness}
                         : Rect{view.Max().x - kBarThickness, view.Max().y - start - length, kBarThickness, length};
    PaintPill(painter, bar, Theme::kInk.WithAlpha(_isScrolling ? 0.55f : 0.3f));
}

}  // namespace Engine
