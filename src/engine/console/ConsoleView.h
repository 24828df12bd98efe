#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Label;
class TextInput;
enum class Key;

/// Shows the developer console over everything. F1 or the backquote key opens and closes it, Tab completes, Up and Down
/// walk the history, and Page Up and Page Down the output.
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
    void ShowOutput();

    Ref<SceneObject> _window;
    Ref<Label> _output;
    Ref<TextInput> _input;
    /// How many lines back in the history and the output it is.
    int _recalled = 0;
    int _scrolledBack = 0;
};

}  // namespace Engine
