#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Control.h"
#include "engine/ui/Theme.h"

namespace Engine {

struct KeyDownEvent;

/// One line of text that the player types. It draws the text and the caret; a panel on the same object is its box.
/// Ctrl+A and a double click select the whole text, which what is typed then replaces.
class TextInput : public Control {
public:
    static void Describe(Type<TextInput>& type);

    /// The input that typing goes to, if any.
    static Ref<TextInput> Focused();

    const std::string& Text() const { return _text; }
    /// Puts the caret at the end.
    void SetText(std::string text);
    void SetLook(float fontSize, Color color, Alignment alignment);

    void BeginEditing();
    void EndEditing();
    bool IsEditing() const { return Focused() == this; }

    /// Raised inside every change, also one made by code.
    Signal<std::string> changed;
    /// On Enter, on a press elsewhere, and on Escape unless it begins editing as it is shown. Such a field keeps the
    /// keyboard on Enter and Escape.
    Signal<std::string> editEnded;

    void Paint(Painter& painter) const override;
    std::string ShownText() const override { return _text; }
    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Insert(std::string_view typed);
    void Stroke(const KeyDownEvent& stroke);
    void SelectAll();
    void Edit(std::string text, size_t caret);
    void MoveCaret(size_t caret);
    const TextLayout& Line() const;
    Rect Room() const { return _padding.Shrink(GetRect()->LocalRect()); }
    /// Where the text starts; a long one is shifted so that the caret shows.
    float TextLeft() const;

    std::string _text;
    float _fontSize = 40;
    Color _color = Theme::kInk;
    Alignment _alignment = Alignment::Center;
    Insets _padding{20, 0, 20, 0};
    /// In characters; 0 for no limit.
    int _maxLength = 0;
    bool _takesDigitsOnly = false;
    bool _focusesOnEnable = false;

    size_t _caret = 0;
    double _caretMovedAt = 0;
    /// Then the caret is at the end. A number is selected when editing begins, so that it is replaced, not added to.
    bool _isAllSelected = false;
    mutable TextLayout _line;
};

}  // namespace Engine
