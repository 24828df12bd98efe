/*
 * Turns gestures into input events. Send pushes each event and runs one frame, so the UI has
 * handled it before the next one comes. Named gestures look up a visible rect and update the
 * layout first, so they hit the object where it stands now.
 */
#include "support/Hands.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace Testing {

using namespace Engine;

namespace {

/// "A/B" is a B anywhere below an A.
bool HasPath(Ref<SceneObject> object, const std::string& path) {
    // Names are matched from the last to the first while walking up the parents, and parents in
    // between may have other names. For "Shop/Buy", a Buy inside a Row inside a Shop matches: Buy
    // is popped, Row is passed over, Shop is popped.
    std::vector<std::string> names = Split(path, '/');
    if (object->Name() != names.back()) return false;
    for (; object && !names.empty(); object = object->Parent()) {
        if (object->Name() == names.back()) names.pop_back();
    }
    return names.empty();
}

}  // namespace

Ref<SceneObject> Hands::Find(const std::string& name) {
    for (const Ref<UiRect>& rect : Scenes::Get().FindComponents<UiRect>()) {
        const Ref<Canvas> canvas =
            HasPath(rect->GetSceneObject(), name) ? Canvas::RootOf(rect->GetSceneObject()) : nullptr;
        if (canvas && canvas->IsEnabled() && canvas->IsOnScreen()) return rect->GetSceneObject();
    }
    return nullptr;
}

Vector2 Hands::PositionOf(const std::string& name) {
    Ui::UpdateLayout();
    const std::optional<Vector2> position = Ui::ScreenPositionOf(Find(name));
    if (!position) throw std::runtime_error("No UI object named " + name + " is on the screen");
    return *position;
}

void Hands::Press(Vector2 point) {
    Send(MouseButtonEvent{point, true});
}

void Hands::Release(Vector2 point) {
    Send(MouseButtonEvent{point, false});
}

void Hands::Click(Vector2 point) {
    Press(point);
    Release(point);
}

void Hands::DoubleClick(const std::string& name, float pause) {
    // The point is taken once, so both presses land on the same spot even if the first click moves
    // the object.
    const Vector2 point = PositionOf(name);
    Click(point);
    if (pause > 0) _test.RunFor(pause);
    Send(MouseButtonEvent{point, true, MouseButton::Primary, 2});
    Release(point);
}

void Hands::Drag(Vector2 from, Vector2 to) {
    constexpr int kSteps = 10;
    Press(from);
    // From 0 to 100 the pointer visits 10, 20 and so on up to 100, one frame each, and then rests
    // for ten frames. Without the cast, integer division would give 0 until the last step.
    for (int step = 1; step <= kSteps; ++step) Send(MouseMoveEvent{Lerp(from, to, static_cast<float>(step) / kSteps)});
    _test.Step(kSteps);
    Release(to);
}

void Hands::Wheel(Vector2 point, float notches) {
    // The wheel event carries no position, so the pointer has to be moved there first.
    Send(MouseMoveEvent{point});
    Send(WheelEvent{{0, notches}});
}

void Hands::Type(const std::string& text) {
    Send(TextEvent{text});
}

void Hands::Stroke(Key key, bool isCtrlHeld) {
    Send(KeyDownEvent{key, false, isCtrlHeld});
}

void Hands::Send(InputEvent event) {
    Global<Input>().Push(std::move(event));
    _test.Step();
}

}  // namespace Testing
