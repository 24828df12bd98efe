/*
 * Builds the console window and, late in each frame, feeds key strokes to the `Console` and shows
 * its output. `OnCreated` makes the window as a hidden child. `OnLateFrame` first handles the keys
 * that open and close it, then passes the frame's strokes to `Stroke`, and last lets `ShowOutput`
 * pick up whatever was printed since, by a command or by other code. Commands, output and history
 * stay in the `Console`; the view keeps only its widgets and its place in the history.
 */
#include "engine/console/ConsoleView.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

constexpr int kSortingOrder = 30000;
constexpr float kFontSize = 28;
constexpr float kMargin = 20;
constexpr float kInputHeight = 56;
constexpr float kOutputHeight = 500;
/// A page less about a line, so that the line at the edge stays in sight.
constexpr float kPageDistance = kOutputHeight - 2 * kFontSize;
constexpr Color kBackground{0.09f, 0.08f, 0.1f, 0.92f};
constexpr Color kForeground{0.95f, 0.93f, 0.87f};

/// A new object across the top of its parent.
Ref<SceneObject> AddBand(std::string name, const Ref<SceneObject>& parent, float top, float height, float margin = 0) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    const Ref<UiRect> rect = UiRect::Of(object);
    rect->SetAnchor(Anchor::TopEdge);
    // The width is relative to the parent's: a margin of 20 gives -40, which leaves 20 free on
    // either side.
    rect->SetSizeDelta({-2 * margin, height});
    rect->SetAnchoredPosition({0, -top});
    return object;
}

// Needs at least one line. For give and Giant it shortens give to giv and then gi, which matches
// without regard to case; the spelling is the first line's. With nothing in common it ends empty,
// which matches any line.
std::string CommonStart(const std::vector<std::string>& lines) {
    std::string start = lines.front();
    for (const std::string& line : lines) {
        while (!EqualsIgnoringCase(std::string_view(line).substr(0, start.size()), start)) start.pop_back();
    }
    return start;
}

}  // namespace

Ref<ConsoleView> ConsoleView::Create() {
    const Ref<SceneObject> object = SceneObject::Create("Console");
    Scenes::Get().KeepAcrossLoads(object);
    return object->AddComponent<ConsoleView>();
}

void ConsoleView::OnCreated() {
    _window = SceneObject::Create("ConsoleWindow", GetSceneObject());
    // Only this child is switched off. The view's own object stays active, so `OnLateFrame` still
    // runs and can see the key that opens the window.
    _window->SetActive(false);
    _window->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
    UiRect::Of(_window);

    const Ref<SceneObject> backdrop = AddBand("Backdrop", _window, 0, kOutputHeight + kMargin);
    backdrop->AddComponent<Panel>()->SetColor(kBackground);
    backdrop->AddComponent<ClipRect>();
    // The backdrop is 520 tall and this band 500, set 10 down, so 10 stays free above and below.
    // The command line then begins at 520, right under the backdrop.
    const Ref<SceneObject> scroller = AddBand("Output", backdrop, kMargin / 2, kOutputHeight, kMargin);
    _scroller = scroller->AddComponent<ScrollView>();
    _scroller->SetPadding({0, 0, kMargin, 0});  // where the bar goes, so that it never covers a wrapped line's end
    // Sized by the scroller to its wrapped lines, and at least as tall as the view, where few lines sit at the bottom.
    _output = SceneObject::Create("Lines", scroller)->AddComponent<Label>();
    _output->SetFontSize(kFontSize);
    _output->SetColor(kForeground);
    _output->SetAlignment(Alignment::BottomLeft);
    _output->SetRichText(false);
    _output->SetShrinks(false);

    const Ref<SceneObject> line = AddBand("CommandLine", _window, kOutputHeight + kMargin, kInputHeight);
    line->AddComponent<Panel>()->SetColor(Color::Black());
    _input = line->AddComponent<TextInput>();
    _input->SetLook(kFontSize, kForeground, Alignment::Left);
    Global<Console>().Print("Type help to list the commands; Tab completes.");
}

void ConsoleView::SetOpen(bool isOpen) {
    _window->SetActive(isOpen);
    // A half-typed command is dropped both on opening and on closing.
    _input->SetText("");
    _input->BeginEditing();
}

void ConsoleView::OnLateFrame() {
    Input& input = Global<Input>();
    // The backquote's character, pressed or repeated while held, is no part of a command.
    const auto isBackquote = [](const KeyDownEvent& stroke) { return stroke.key == Key::Backquote; };
    if (std::ranges::any_of(input.KeyStrokes(), isBackquote)) input.DropCharacterOf(Key::Backquote);
    // Comes before the strokes are handled, so those of the frame that opens the window already
    // reach it, and those of the frame that closes it do not.
    if (input.WentDown(Key::F1) || input.WentDown(Key::Backquote)) SetOpen(!IsOpen());
    if (!IsOpen()) return;
    for (const KeyDownEvent& stroke : input.KeyStrokes()) Stroke(stroke.key);
    // Closed by one of them: a closed window is not laid out, so new output waits until it opens.
    if (!IsOpen()) return;
    _input->BeginEditing();
    ShowOutput();
}

void ConsoleView::Stroke(Key key) {
    switch (key) {
        case Key::Enter:
            Global<Console>().Execute(_input->Text());
            _input->SetText("");
            // Back to the newest end, so the next Up recalls the line just run.
            _recalled = 0;
            // Goes to the end even when the output was scrolled back, so that the command's result
            // is seen.
            return ShowOutput(true);
        case Key::Escape: return SetOpen(false);
        case Key::Tab: return Complete();
        case Key::Up: return Recall(1);
        case Key::Down: return Recall(-1);
        case Key::PageUp: return ScrollBy(-kPageDistance);
        case Key::PageDown: return ScrollBy(kPageDistance);
        default: return;
    }
}

void ConsoleView::Complete() {
    const std::vector<std::string> lines = Global<Console>().Complete(_input->Text());
    if (lines.empty()) return;
    if (lines.size() > 1) Global<Console>().Print(Join(lines, ",  "));
    // A single match gets a space after it, which ends the word, so that the next Tab after a
    // command's name completes its argument. Several matches leave the part they share, to be
    // typed on from.
    _input->SetText(lines.size() == 1 ? lines.front() + " " : CommonStart(lines));
}

void ConsoleView::Recall(int step) {
    const std::vector<std::string>& history = Global<Console>().History();
    // With three lines of history, the first Up gives 1 and shows index 2, the newest; the third
    // gives 3 and shows index 0, where further Ups stay. Down to 0 empties the line. With no
    // history the range is 0 to 0, so nothing is indexed.
    _recalled = std::clamp(_recalled + step, 0, static_cast<int>(history.size()));
    _input->SetText(_recalled == 0 ? "" : history[history.size() - _recalled]);
}

void ConsoleView::ShowOutput(bool showsEnd) {
    std::string text = Join(Global<Console>().Output(), "\n");
    // The whole text is compared, not the number of lines, which stops growing once the console
    // drops old ones.
    if (text == _output->Text() && !showsEnd) return;
    // Asked before the text changes: longer text moves the end, and a view that was at the bottom
    // would no longer seem to be.
    showsEnd |= _scroller->Offset() >= _scroller->MaxOffset();
    _output->SetText(std::move(text));
    // Without this, `MaxOffset` below could still be that of the old text, and the newest line
    // would stay out of sight.
    Ui::UpdateLayout();
    if (showsEnd) _scroller->SetOffset(_scroller->MaxOffset());
}

void ConsoleView::ScrollBy(float distance) {
    _scroller->SetOffset(_scroller->Offset() + distance);
}

}  // namespace Engine
