#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Label;
class ScrollView;
class TextInput;
enum class Key;

/// Shows the developer console over everything. F1 or the backquote key opens and closes it, Tab completes, Up and Down
/// walk the history, and the wheel, Page Up and Page Down scroll the output. New output comes into view unless the
/// output is scrolled back.
class ConsoleView : public Component {
public:
    /// On an object of its own that is kept across loads. It starts closed.
    static Ref<ConsoleView> Create();

    bool IsOpen() const { return _window->IsActiveSelf(); }
    void SetOpen(bool isOpen);

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    void Stroke(Key key);
    void Complete();
    void Recall(int step);
    /// Scrolls to the newest line when there is a new one and the end is in sight, and when told to.
    void ShowOutput(bool showsEnd = false);
    void ScrollBy(float distance);

    Ref<SceneObject> _window;
    Ref<ScrollView> _scroller;
    Ref<Label> _output;
    Ref<TextInput> _input;
    /// How many lines back in the history it is.
    int _recalled = 0;
};

}  // namespace Engine
