#pragma once

#include <string>

#include "engine/input/InputEvent.h"
#include "support/EngineTest.h"

namespace Testing {

/// Plays with the mouse and the keyboard. Each gesture runs the frames that it takes. Objects are named as for
/// `Scenes::FindObject`, and a name that is not on the screen throws.
class Hands {
public:
    explicit Hands(EngineTest& test) : _test(test) {}

    /// The first active UI object of that name on a canvas that the player sees, if any.
    static Engine::Ref<Engine::SceneObject> Find(const std::string& name);
    /// The middle of an active UI object, in screen pixels.
    static Engine::Vector2 PositionOf(const std::string& name);

    void Press(Engine::Vector2 point);
    void Release(Engine::Vector2 point);
    void Click(Engine::Vector2 point);
    void Click(const std::string& name) { Click(PositionOf(name)); }
    /// With a pause, the second press comes that long after the first click, when that click has done its work.
    void DoubleClick(const std::string& name, float pause = 0);
    /// Comes to a halt before it lets go, so that nothing glides on.
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    void Wheel(Engine::Vector2 point, float notches);
    void Type(const std::string& text);
    void Stroke(Engine::Key key, bool isCtrlHeld = false);

private:
    void Send(Engine::InputEvent event);

    EngineTest& _test;
};

}  // namespace Testing
