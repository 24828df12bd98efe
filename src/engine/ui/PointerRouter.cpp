/*
 * Turns the frame's input into calls on the handlers of the objects under the pointer. Touches and
 * the mouse share one _press, so whichever starts it keeps the other from pressing until End
 * clears it. Begin fixes which objects are pressed and may be dragged, Move can turn the press
 * into a drag, and End releases it and decides whether it was a click. Hover and the wheel follow
 * the mouse and need no press.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

constexpr float kDragThresholdPixels = 10;

template <class Handler>
bool IsListening(const Ref<Handler>& handler) {
    return handler && handler.template As<Component>()->IsActiveAndEnabled();
}

/// The nearest object, from this one upwards, with an enabled handler.
template <class Handler>
Ref<SceneObject> FindReceiver(Ref<SceneObject> object) {
    // An object without handlers passes none_of just like one whose handlers are all disabled, so
    // both are skipped; past the root the result is empty.
    while (object && std::ranges::none_of(object->GetComponents<Handler>(), IsListening<Handler>))
        object = object->Parent();
    return object;
}

/// The object that a press there belongs to: the one that handles it, else the UI object that stops it.
Ref<SceneObject> PressTargetAt(Vector2 position) {
    const Ref<SceneObject> object = Ui::ObjectAt(position);
    const Ref<SceneObject> receiver = FindReceiver<IPointerHandler>(object);
    return receiver ? receiver : object;
}

/// A press on another canvas, such as a dialog in front of the field's, is no press beside the field: the player
/// answers that dialog and goes on typing.
bool EndsEditing(const TextInput& field, const Ref<SceneObject>& target, const Ref<SceneObject>& pressed) {
    if (field.GetSceneObject() == pressed) return false;
    // A press on no UI object at all also ends the editing.
    return !target || Canvas::RootOf(target) == Canvas::RootOf(field.GetSceneObject());
}

// Whether a handler listens is checked right before its turn, so one that an earlier handler
// disabled is skipped. The pin holds the handler while its own callback runs.
template <class Handler, class Step>
void Tell(const Ref<SceneObject>& object, Step step) {
    if (!object) return;
    for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
        if (!IsListening(handler)) continue;
        const Owned<Handler> pin(handler);
        Guarded([&] { step(*pin); });
    }
}

}  // namespace

void PointerRouter::Dispatch() {
    DispatchTouches();
    DispatchMouse();
}

bool PointerRouter::SwallowsPress() const {
    const Input& input = Global<Input>();
    if (input.ClickCount(MouseButton::Primary) < 2) return false;
    const Ref<SceneObject> now = PressTargetAt(input.MousePosition());
    // A choice that the first click brought up under the pointer is not chosen by the second.
    if (!_firstClickTarget) return now != nullptr;
    const Ref<SceneObject>& first = *_firstClickTarget;
    // A first target that is gone or inactive counts as a miss too, for example a button whose
    // first click closed its dialog.
    return !first || !first->IsActiveInHierarchy() || now != first;
}

void PointerRouter::DispatchTouches() {
    const auto touches = Global<Input>().Touches();
    // Only the first touch in the list can start a press, and only in the frame in which it
    // begins.
    if (!_press && !touches.empty() && touches.front().phase == TouchPhase::Began) {
        Begin(touches.front().position, touches.front().finger);
    } else if (_press && _press->finger) {
        const auto touch = std::ranges::find(touches, *_press->finger, &Touch::finger);
        // A finger that vanished from the list is treated like a cancelled one: the press ends at
        // its last known position and cannot click.
        const bool isLost = touch == touches.end() || touch->phase == TouchPhase::Canceled;
        // Comes before End, so that a drag also receives the finger's final step.
        if (!isLost) Move(touch->position);
        if (isLost || touch->HasEnded()) End(_press->last, !isLost);
    }
}

void PointerRouter::DispatchMouse() {
    const Input& input = Global<Input>();
    const Vector2 position = input.MousePosition();
    bool isStirred = std::exchange(_mousePosition, position) != position;
    if (!_press && input.WentDown(MouseButton::Primary)) {
        Begin(position, std::nullopt);
    } else if (_press && !_press->finger) {
        Move(position);
        if (!input.IsHeld(MouseButton::Primary)) End(position, true);
        // While the button is held and on release, hover is looked up even if the mouse is still,
        // since the press may have changed what lies under it.
        isStirred = true;
    }
    if (input.Wheel() != Vector2(0)) {
        Tell<IDragHandler>(FindReceiver<IDragHandler>(Ui::ObjectAt(position)),
                           [&](IDragHandler& handler) { handler.OnWheel(input.Wheel()); });
    }
    if (isStirred) Hover(FindReceiver<IPointerHandler>(Ui::ObjectAt(position)));
}

void PointerRouter::Hover(const Ref<SceneObject>& object) {
    if (object == _hovered) return;
    // The old object hears that it lost the pointer before the new one hears that it has it.
    Tell<IPointerHandler>(std::exchange(_hovered, object),
                          [](IPointerHandler& handler) { handler.OnHoverChanged(false); });
    Tell<IPointerHandler>(object, [](IPointerHandler& handler) { handler.OnHoverChanged(true); });
}

void PointerRouter::Begin(Vector2 position, std::optional<int> finger) {
    const int clicks = finger ? 1 : Global<Input>().ClickCount(MouseButton::Primary);
    if (!finger && SwallowsPress()) {
        // A swallowed press is still recorded, but without targets: Move and End then tell nobody,
        // and holding the button cannot begin another press.
        _press = Press{finger, position, position};
        return;
    }
    const Ref<SceneObject> target = Ui::ObjectAt(position);
    // Further clicks leave this as it is, so a third click is compared with the first one, not the
    // second.
    if (clicks < 2) _firstClickTarget = target ? std::optional(PressTargetAt(position)) : std::nullopt;
    _press =
        Press{finger, position, position, FindReceiver<IPointerHandler>(target), FindReceiver<IDragHandler>(target)};
    // Runs before OnPointerDown, so the field has ended its editing by the time the pressed object
    // reacts.
    if (const Owned<TextInput> typing(TextInput::Focused()); typing && EndsEditing(*typing, target, _press->pressed)) {
        Guarded([&] { typing->EndEditing(); });
    }
    Tell<IPointerHandler>(_press->pressed,
                          [&](IPointerHandler& handler) { handler.OnPointerDown({position, position, clicks}); });
}

void PointerRouter::Move(Vector2 position) {
    Press& press = *_press;
    // The last position advances even before a drag starts, so the way to the threshold is not
    // made up later: after moves to 6 and then 12 pixels, the drag begins with the step from 6 to
    // 12.
    const PointerEvent event{position, std::exchange(press.last, position)};
    // An object that takes both the press and the drag, such as a slider, has no click to tell
    // apart from a drag, so it skips the threshold.
    const bool dragsItself = press.dragged == press.pressed;
    if (!press.isDragging && press.dragged &&
        (dragsItself || glm::distance(position, press.start) > kDragThresholdPixels)) {
        // One handler that accepts is enough. If all refuse, they are asked again on the next
        // move.
        Tell<IDragHandler>(press.dragged,
                           [&](IDragHandler& handler) { press.isDragging |= handler.OnDragBegin(event); });
        if (press.isDragging && !dragsItself) {
            // Emptying press.pressed means that End sends this object neither a second OnPointerUp
            // nor a click.
            Tell<IPointerHandler>(std::exchange(press.pressed, {}),
                                  [&](IPointerHandler& handler) { handler.OnPointerUp(event); });
        }
    }
    if (press.isDragging) Tell<IDragHandler>(press.dragged, [&](IDragHandler& handler) { handler.OnDrag(event); });
}

void PointerRouter::End(Vector2 position, bool mayClick) {
    // The press is taken out before any handler is told, so code called from here already finds
    // the router free.
    const Press press = *std::exchange(_press, {});
    const PointerEvent event{position, position};
    // Decided before the handlers run, since OnDragEnd or OnPointerUp may move or hide what is
    // under the pointer.
    const bool isClick = mayClick && FindReceiver<IPointerHandler>(Ui::ObjectAt(position)) == press.pressed;
    if (press.isDragging) Tell<IDragHandler>(press.dragged, [&](IDragHandler& handler) { handler.OnDragEnd(event); });
    Tell<IPointerHandler>(press.pressed, [&](IPointerHandler& handler) { handler.OnPointerUp(event); });
    if (isClick) Tell<IPointerHandler>(press.pressed, [&](IPointerHandler& handler) { handler.OnClick(event); });
}

}  // namespace Engine
