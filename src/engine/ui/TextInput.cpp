/*
 * Edits one line of text from the keyboard and draws it with its caret. One global reference names
 * the input that has the keyboard, and editing means no more than being that reference. In a frame
 * its holder first inserts the typed characters and then runs the key strokes; both change the
 * text through Edit, as SetText does, which stores the text, places the caret and raises the
 * signal. Caret offsets count bytes of UTF-8, while the length limit counts characters. Drawing
 * and hit testing share a cached layout and the same left edge, so a press finds the character
 * that is seen there.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/text/DefaultTypefaces.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/TextPainting.h"

namespace Engine {
namespace {

// A whole cycle: the caret shows for the first 0.53 s and is hidden for the rest.
constexpr double kBlinkSeconds = 1.06;
constexpr float kCaretWidth = 3;

struct KeyboardFocus {
    Ref<TextInput> input;
};

}  // namespace

void TextInput::Describe(Type<TextInput>& type) {
    type.Base<Control>()
        .Field("text", &TextInput::_text)
        .Field("size", &TextInput::_fontSize)
        .Field("color", &TextInput::_color)
        .Field("align", &TextInput::_alignment)
        .Field("padding", &TextInput::_padding)
        .Field("maxLength", &TextInput::_maxLength)
        .Field("digitsOnly", &TextInput::_takesDigitsOnly)
        .Field("focusOnEnable", &TextInput::_focusesOnEnable)
        .Property("text", &TextInput::Text, &TextInput::SetText)
        .Operation("BeginEditing", &TextInput::BeginEditing);
}

Ref<TextInput> TextInput::Focused() {
    return Global<KeyboardFocus>().input;
}

void TextInput::SetText(std::string text) {
    const size_t end = text.size();
    // An equal text leaves the caret and the selection alone. The length limit and the digits rule
    // are not applied here; they filter typing in Insert.
    if (text != _text) Edit(std::move(text), end);
}

void TextInput::SetLook(float fontSize, Color color, Alignment alignment) {
    _fontSize = fontSize;
    _color = color;
    _alignment = alignment;
}

void TextInput::BeginEditing() {
    if (IsEditing() || !IsUsable()) return;
    // Held by an owning reference, because handlers of its editEnded run inside EndEditing and may
    // drop the object.
    const Owned<TextInput> previous(Focused());
    if (previous) previous->EndEditing();
    Global<KeyboardFocus>().input = this;
    _takesDigitsOnly ? SelectAll() : MoveCaret(_text.size());
}

void TextInput::EndEditing() {
    if (!IsEditing()) return;
    // The keyboard is given up before the signal, so a handler finds IsEditing() false and can
    // begin editing anew without this call undoing it.
    Global<KeyboardFocus>().input = nullptr;
    editEnded.Raise(_text);
}

void TextInput::OnEnabled() {
    if (_focusesOnEnable) BeginEditing();
}

void TextInput::OnDisabled() {
    // Unlike EndEditing, this raises no editEnded.
    if (IsEditing()) Global<KeyboardFocus>().input = nullptr;
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    const std::optional<Vector2> point = GetRect()->ScreenToLocal(event.position);
    // Read before BeginEditing makes IsEditing() true: the first press on a digits field selects
    // the number, and a later single press places the caret.
    const bool selectsAll = event.clicks > 1 || (_takesDigitsOnly && !IsEditing());
    // Measured before BeginEditing too, which moves the caret and may thereby shift a long text
    // away from where it was pressed.
    const size_t caret = point ? Line().OffsetNearest(point->x - TextLeft()) : _text.size();
    BeginEditing();
    selectsAll ? SelectAll() : MoveCaret(caret);
}

void TextInput::OnFrame() {
    if (!IsEditing() || !IsUsable()) return;
    // The caret stays for when the dialog in front is answered.
    if (Button::IsBehindFrontDialog(Canvas::RootOf(GetSceneObject()))) return;
    const Input& input = Global<Input>();
    Insert(input.TypedText());
    for (const KeyDownEvent& stroke : input.KeyStrokes()) {
        // Enter or Escape may end the editing, or a handler may pass the keyboard on; the strokes
        // left in this frame are then dropped.
        if (IsEditing()) Stroke(stroke);
    }
}

// Works on a copy and calls Edit once, so several characters typed in one frame raise one signal.
// If none is accepted, the text and the selection stay. With digits only, a limit of 3 and "12"
// before the caret, typing "3x4" gives "123": x is no digit, and 4 comes after the limit is
// reached.
void TextInput::Insert(std::string_view typed) {
    if (typed.empty()) return;
    std::string text = _isAllSelected ? "" : _text;
    // With all selected the text starts out empty, and this brings the caret from the old end down
    // to 0.
    size_t caret = std::min(_caret, text.size());
    bool hasTaken = false;
    for (size_t at = 0; at < typed.size(); at = Utf8::Next(typed, at)) {
        // Unsigned, because the lead byte of a character beyond ASCII could be negative as a plain
        // char and would then fail the comparison with the space.
        const auto lead = static_cast<unsigned char>(typed[at]);
        const bool isAllowed = _takesDigitsOnly ? lead >= '0' && lead <= '9' : lead >= ' ';
        if (!isAllowed || (_maxLength > 0 && std::cmp_greater_equal(Utf8::Length(text), _maxLength))) continue;
        const std::string_view character = typed.substr(at, Utf8::Next(typed, at) - at);
        text.insert(caret, character);
        caret += character.size();
        hasTaken = true;
    }
    if (hasTaken) Edit(std::move(text), caret);
}

void TextInput::Stroke(const KeyDownEvent& stroke) {
    if (stroke.key == Key::A && stroke.isCtrlHeld) return SelectAll();
    const size_t previous = Utf8::Previous(_text, _caret);
    const size_t next = Utf8::Next(_text, _caret);
    // A selection goes as a whole, whichever key it was. Otherwise, with the caret at 2 in "abcd",
    // Backspace erases 1 to 2 and leaves "acd" with the caret at 1; Delete erases 2 to 3 and
    // leaves "abd" with the caret at 2.
    const auto erase = [this](size_t from, size_t to) {
        _isAllSelected ? Edit("", 0) : Edit(_text.substr(0, from) + _text.substr(to), from);
    };
    switch (stroke.key) {
        case Key::Backspace: return erase(previous, _caret);
        case Key::Delete: return erase(_caret, next);
        // Left ends a selection at its start; Right at its end, where the caret already is.
        case Key::Left: return MoveCaret(_isAllSelected ? 0 : previous);
        case Key::Right: return MoveCaret(next);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(_text.size());
        // A field that takes the keyboard as it is shown is its dialog's point: it keeps it, or typing would go nowhere
        // after a name that was refused.
        case Key::Enter: return _focusesOnEnable ? editEnded.Raise(_text) : EndEditing();
        case Key::Escape: return _focusesOnEnable ? void() : EndEditing();
        default: return;
    }
}

void TextInput::SelectAll() {
    MoveCaret(_text.size());
    // Set last, since MoveCaret clears it.
    _isAllSelected = true;
}

void TextInput::Edit(std::string text, size_t caret) {
    // Typing 5 over a selected "5" ends the selection and moves the caret, but raises nothing.
    const bool differs = text != _text;
    _text = std::move(text);
    MoveCaret(caret);
    if (differs) changed.Raise(_text);
}

// Keeps the caret within the text, ends a selection, and restarts the blink so that the caret is
// visible right after a move.
void TextInput::MoveCaret(size_t caret) {
    _caret = std::min(caret, _text.size());
    _caretMovedAt = Clock::Time();
    _isAllSelected = false;
}

const TextLayout& TextInput::Line() const {
    // Laid out again when the text or the font size has changed, so the several calls within one
    // paint or press share the work.
    if (_line.Text().plain != _text || _line.Format().size != _fontSize) {
        const auto& typeface = Global<DefaultTypefaces>().bold;
        _line = TextLayout(RichText::Literal(_text), {typeface, typeface, _fontSize}, TextLayout::kUnlimited);
    }
    return _line;
}

// In a room 200 wide, a text of 120 leaves 80 to spare, and an alignment share of 0.5 starts it 40
// in. A text of 300 with the caret at 250 starts at -50 while editing, which puts the caret on the
// right edge; with the caret at 100 it is not shifted.
float TextInput::TextLeft() const {
    const Rect room = Room();
    const float spare = room.width - Line().CaretX(_text.size());
    if (spare >= 0) return room.x + spare * Fraction(_alignment).x;
    return room.x + (IsEditing() ? std::min(room.width - Line().CaretX(_caret), 0.0f) : 0);
}

void TextInput::Paint(Painter& painter) const {
    const Rect room = Room();
    const float left = TextLeft();
    // For a font size of 40 the band is 44 high and centred on the room.
    const auto band = [&](float x, float width) {
        return Rect{x, room.Center().y - _fontSize * 0.55f, width, _fontSize * 1.1f};
    };
    // Negative insets widen the clip by the caret's width, so that a caret at the edge of the room
    // is not cut off.
    painter.ClipTo(Insets{-kCaretWidth, 0, -kCaretWidth, 0}.Shrink(room));
    if (IsEditing() && _isAllSelected) painter.FillRect(band(left, Line().Width()), Theme::kAccent.WithAlpha(0.35f));
    PaintText(painter, Line(), {left, room.y, 0, room.height}, {0, 0.5f}, {.color = _color});
    if (IsEditing() && std::fmod(Clock::Time() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2) {
        painter.FillRect(band(left + Line().CaretX(_caret), kCaretWidth), _color);
    }
}

}  // namespace Engine
