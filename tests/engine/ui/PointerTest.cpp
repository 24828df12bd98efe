/*
 * Drives the user interface as a player would and checks which control reacts. Input comes from
 * the fixture's hands, or is pushed straight into Input where a test needs touches, click counts
 * or several events in one frame; Step then lets it act. Listeners note what they are told in a
 * vector or a counter. These are mostly compared after several actions, so their order and length
 * also prove that the other actions told nothing.
 */
#include <functional>
#include <span>

#include "UiTest.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST_F(UiTest, AButtonClicksOnlyWhileUsableAndReleasedOnIt) {
    Show("- {name: Ok, UiRect: [200, 100], CanvasGroup: 1, Button: , children: [{Panel: }]}");
    int clicks = 0;
    const auto button = Get<Button>("Ok");
    button->clicked.Add([&] { ++clicks; });
    hands.Click("Ok");
    // A tap of a finger counts like a click of the mouse: with the one before it, two.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        Global<Input>().Push(TouchEvent{7, phase, {960, 540}});
    Step(2);
    EXPECT_EQ(clicks, 2);

    // Let go outside the button, the press is no click. The ways of making the button unusable
    // that follow are each undone before the next, so that each is tried alone.
    hands.Drag({960, 540}, {100, 100});
    button->SetInteractable(false);
    hands.Click("Ok");
    button->SetInteractable(true);
    Get<CanvasGroup>("Ok")->SetInteractable(false);
    hands.Click("Ok");
    Get<CanvasGroup>("Ok")->SetInteractable(true);
    button->SetEnabled(false);
    hands.Click("Ok");
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, TheSecondClickOfADoubleClickReachesOnlyWhatTookTheFirst) {
    Show(R"(
- {name: Behind, UiRect: [400, 400], Button: }
- {name: Front, UiRect: [200, 200], Button: }
)");
    std::vector<std::string> clicked;
    for (const char* name : {"Behind", "Front"})
        Get<Button>(name)->clicked.Add([&clicked, name] { clicked.push_back(name); });
    // Sends a whole click and then a press that says it is the second of a double click. The
    // listeners run in between, so the first click can change what lies under the point.
    const auto doubleClick = [&](Vector2 point) {
        hands.Click(point);
        Global<Input>().Push(MouseButtonEvent{point, true, MouseButton::Primary, 2});
        Step();
        hands.Release(point);
    };

    doubleClick({960, 540});  // a stepper may be clicked twice
    // From here Front hides itself on the first click, and the second press falls on Behind, which
    // must ignore it: that adds one Front and nothing else.
    Get<Button>("Front")->clicked.Add([] { Named("Front")->SetActive(false); });
    doubleClick({960, 540});
    Named("Front")->SetActive(true);
    doubleClick({960, 700});  // the first click was on what is behind
    // Nothing took the first click, which brought up what is there for the second.
    hands.Click(Vector2{960, 960});
    Named("Behind")->SetLocalPosition({0, 400, 0});
    Global<Input>().Push(MouseButtonEvent{{960, 960}, true, MouseButton::Primary, 2});
    Step();
    hands.Release(Vector2{960, 960});
    // Two clicks on Front, one more as it hid, then two on Behind at (960, 700), which is above
    // Front's upper edge at 640. The last press adds none.
    EXPECT_THAT(clicked, ElementsAre("Front", "Front", "Front", "Behind", "Behind"));
}

/// A dialog at the back with a button for each key, under what a test puts in front.
class KeysTest : public UiTest {
protected:
    void SpawnBack() {
        Spawn(R"(
name: Back
Canvas:
children:
  - {name: BackOk, UiRect: [10, 10], Button: {confirms: true}}
  - {name: BackClose, UiRect: [10, 10], Button: {cancels: true}}
)");
    }

    /// Notes in `clicked` the clicks of those buttons.
    void Note(std::initializer_list<const char*> buttons) {
        // The lambda keeps the pointer, not a copy of the text, so the names have to be string
        // literals or live as long as the buttons.
        for (const char* name : buttons) Get<Button>(name)->clicked.Add([this, name] { clicked.push_back(name); });
    }

    std::vector<std::string> clicked;
};

TEST_F(KeysTest, EnterAndEscapeClickTheButtonsOfTheFrontmostCanvasThatHasAny) {
    SpawnBack();
    Spawn(R"(
name: Front
Canvas: {sortingOrder: 5}
children:
  - {name: FrontOk, UiRect: [10, 10], Button: {confirms: true}}
  - {name: Field, UiRect: [10, 10], TextInput: }
)");
    // The console is in front of the others but has no button for a key, so the keys pass on to
    // Front.
    Spawn("{name: Console, Canvas: {sortingOrder: 9}, children: [{name: Typing, UiRect: [10, 10], TextInput: }]}");
    Step();
    Note({"BackOk", "BackClose", "FrontOk"});

    hands.Stroke(Key::Escape);  // the front has no button for it, and stands before the back
    hands.Stroke(Key::Enter);
    Get<TextInput>("Field")->BeginEditing();
    hands.Stroke(Key::Enter);
    // A greyed FrontOk still keeps Enter from BackOk.
    Get<Button>("FrontOk")->SetInteractable(false);
    hands.Stroke(Key::Enter);
    Get<Button>("FrontOk")->SetInteractable(true);
    // The field being edited now stands in front of Front, so Enter ends there and clicks nothing.
    // Two of the four strokes of Enter count.
    Get<TextInput>("Typing")->BeginEditing();
    hands.Stroke(Key::Enter);
    EXPECT_THAT(clicked, ElementsAre("FrontOk", "FrontOk"));
}

/// A dialog in front takes Enter and Escape while its buttons for them are hidden, and so does one that stops the
/// pointer all over the screen with no button for them at all.
TEST_F(KeysTest, TheFrontmostDialogTakesTheKeysWithItsButtonsHiddenOrWithNone) {
    SpawnBack();
    Spawn(R"(
name: Choice
Canvas: {sortingOrder: 5}
children:
  - {name: Take, active: false, UiRect: [10, 10], Button: {confirms: true}}
)");
    Spawn("{name: Cover, Canvas: {sortingOrder: 9}, children: [{UiRect: {margin: 0}, Graphic: }]}");
    Step();
    Note({"BackOk", "BackClose", "Take"});
    const auto strokeBoth = [&] {
        hands.Stroke(Key::Enter);
        hands.Stroke(Key::Escape);
    };

    Named("Choice")->SetActive(false);
    strokeBoth();
    // Nothing is in front any more, so this is the one time the back's buttons click.
    Named("Cover")->SetActive(false);
    strokeBoth();
    // Choice is back with Take hidden and still holds both keys; once Take shows, Enter clicks it,
    // and Escape goes nowhere.
    Named("Choice")->SetActive(true);
    strokeBoth();
    Named("Take")->SetActive(true);
    strokeBoth();
    EXPECT_THAT(clicked, ElementsAre("BackOk", "BackClose", "Take"));
}

/// A dialog that comes up in front of a field that keeps the keyboard, as an error over the name screen does, takes
/// Enter and what is typed.
TEST_F(KeysTest, AFieldThatKeepsTheKeyboardLeavesTheKeysToADialogInFrontOfIt) {
    Spawn(R"(
name: Form
Canvas:
children:
  - {name: Name, UiRect: [400, 80], TextInput: {focusOnEnable: true}}
  - {name: Confirm, UiRect: {size: [200, 100], position: [0, -300]}, Button: {confirms: true}}
)");
    Spawn(R"(
name: Error
Canvas: {sortingOrder: 5}
children:
  - {UiRect: {margin: 0}, Graphic: }
  - {name: Reconnect, UiRect: [200, 100], Button: {confirms: true}}
)");
    Step();
    Note({"Confirm", "Reconnect"});
    // The error stands over the form, so the x is dropped although Name is set to take the focus.
    // After the error has gone, y arrives without a click on the field.
    hands.Type("x");
    hands.Stroke(Key::Enter);
    Named("Error")->SetActive(false);
    hands.Type("y");
    hands.Stroke(Key::Enter);
    EXPECT_THAT(clicked, ElementsAre("Reconnect", "Confirm"));
    EXPECT_EQ(Get<TextInput>("Name")->Text(), "y");
}

/// Enter on a greyed main button does what a click on it does: it reaches what lies over the button to say why.
TEST_F(KeysTest, EnterOnAGreyedButtonReachesWhatCoversIt) {
    Show(R"(
- {name: Ok, UiRect: [200, 100], Button: {confirms: true, interactable: false}}
- {name: WhyNot, UiRect: [200, 100], Button: {reacts: false}}
- {name: Elsewhere, UiRect: {size: [200, 100], position: [400, 0]}, Button: }
)");
    Note({"Ok", "WhyNot", "Elsewhere"});
    // WhyNot comes later among the siblings and has the same rectangle, so it lies over Ok.
    // Elsewhere shows that a button to the side is not reached.
    hands.Stroke(Key::Enter);
    Named("WhyNot")->SetActive(false);
    hands.Stroke(Key::Enter);  // nothing says why: the greyed button takes the press
    Get<Button>("Ok")->SetInteractable(true);
    hands.Stroke(Key::Enter);
    EXPECT_THAT(clicked, ElementsAre("WhyNot", "Ok"));
}

/// Enter and Escape leave a field that takes the keyboard as it is shown in the player's hands, Enter still ending the
/// edit; any other field lets go.
TEST_F(UiTest, EnterAndEscapeKeepTheFocusOfAFieldThatTakesItAsItIsShown) {
    Show(R"(
- {name: Name, UiRect: [400, 80], TextInput: {focusOnEnable: true}}
- {name: Amount, UiRect: {anchor: Top, size: [400, 80]}, TextInput: }
)");
    std::vector<std::string> ended;
    Get<TextInput>("Name")->editEnded.Add([&ended](const std::string& text) { ended.push_back(text); });
    // Escape has to leave the field focused, or Jo would be lost. The e typed after Enter makes
    // Joe without another click, while only the Enter has told an end, with Jo.
    hands.Stroke(Key::Escape);
    hands.Type("Jo");
    hands.Stroke(Key::Enter);
    hands.Type("e");
    EXPECT_EQ(Get<TextInput>("Name")->Text(), "Joe");
    EXPECT_THAT(ended, ElementsAre("Jo"));
    hands.Click("Amount");
    hands.Stroke(Key::Escape);
    EXPECT_FALSE(Get<TextInput>("Amount")->IsEditing());
}

/// A press on a dialog in front leaves the field behind it editing, so that the player types on; a press beside the
/// field on its own canvas ends the edit.
TEST_F(UiTest, APressOnADialogInFrontLeavesTheFieldBehindItEditing) {
    Show(R"(
- {name: Name, UiRect: [400, 80], TextInput: {focusOnEnable: false}}
- {name: Beside, UiRect: {size: [200, 100], position: [0, -300]}, Panel: }
)");
    Spawn(R"(
name: Notice
Canvas: {sortingOrder: 5}
children:
  - {name: Panel, UiRect: {size: [600, 200], position: [0, 300]}, Panel: }
  - {name: Ok, UiRect: {size: [100, 100], position: [200, 300]}, Button: }
)");
    Step();
    const auto name = Get<TextInput>("Name");
    int clicks = 0;
    Get<Button>("Ok")->clicked.Add([&] { ++clicks; });
    hands.Click("Name");
    hands.Type("Ro");
    for (const char* front : {"Ok", "Panel"}) {
        SCOPED_TRACE(front);
        hands.Click(front);
        EXPECT_TRUE(name->IsEditing());
    }
    // Goes on where Ro stopped: focus and caret have both outlived the clicks.
    hands.Type("wan");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(name->Text(), "Rowan");
    hands.Click("Beside");
    EXPECT_FALSE(name->IsEditing());
}

TEST_F(UiTest, AButtonCallsItsOperationAndMayDestroyItself) {
    Show(R"(
- {name: Field, UiRect: [10, 10], TextInput: }
- {name: Ok, UiRect: [200, 100], Button: ^Field:BeginEditing}
)");
    // The button is destroyed in the midst of its own click, which must still carry out the
    // operation on Field.
    Get<Button>("Ok")->clicked.Add([] { Named("Ok")->DestroyNow(); });
    hands.Click("Ok");
    EXPECT_TRUE(Get<TextInput>("Field")->IsEditing());
}

TEST_F(UiTest, TheFrontmostBlockingObjectTakesThePointer) {
    Show(R"(
- {name: Back, UiRect: [400, 400], Panel: }
- {name: Caption, Label: Hello}
- {name: Ghost, Panel: , CanvasGroup: {blocksPointer: false}}
- UiRect: [100, 100]
  ClipRect:
  children:
    - {name: Tip, UiRect: {size: 20, position: [100, 100]}, Canvas: , Panel: }
    - {name: Clipped, UiRect: [300, 300], Panel: }
)");
    // Clipped is 300 wide but shows only in the 100 around the centre, from 910 to 1010. At x =
    // 1060 it would be hit without the clip, so Back is the answer there. Tip lies outside the
    // clip too, yet its own canvas frees it.
    EXPECT_EQ(Ui::ObjectAt({960, 540}), Named("Clipped"));
    EXPECT_EQ(Ui::ObjectAt({1060, 540}), Named("Back"));
    EXPECT_EQ(Ui::ObjectAt({1060, 640}), Named("Tip"));
    EXPECT_FALSE(Ui::IsOverUi({10, 10}));

    // Order -1 puts the cover behind the canvas of the others, and 1 in front. Once its canvas is
    // disabled it takes no part, and the corner is free again.
    const auto cover = Spawn("{name: Cover, Canvas: {sortingOrder: -1}, Graphic: }")->GetComponent<Canvas>();
    EXPECT_EQ(Ui::ObjectAt({1060, 540}), Named("Back"));
    cover->SetSortingOrder(1);
    EXPECT_EQ(Ui::ObjectAt({1060, 540}), Named("Cover"));
    cover->SetEnabled(false);
    EXPECT_FALSE(Ui::IsOverUi({10, 10}));
}

TEST_F(UiTest, CameraAndWorldCanvasesAreHitThroughTheCamera) {
    Spawn(R"(
children:
  - {name: Eye, position: [3, 10, -10], rotation: [45, 20, 0], Camera: }
  - Canvas: {mode: Camera, camera: ^Eye}
    children: [{name: Corner, UiRect: {anchor: BottomLeft, size: 100}, Button: }]
  - {name: Sign, position: [6, 0, 0], scale: 0.01, UiRect: [200, 100], Canvas: World, Button: }
)");
    // The canvas follows the tilted camera, so its corner is where it would be on a flat screen:
    // the centre of 100 by 100 is (50, 50).
    EXPECT_LT(glm::distance(hands.PositionOf("Corner"), Vector2(50, 50)), 0.1f);
    for (const char* name : {"Corner", "Sign"}) EXPECT_EQ(Ui::ObjectAt(hands.PositionOf(name)), Named(name));
    EXPECT_FALSE(Ui::IsOverUi(hands.PositionOf("Sign") + Vector2(200, 0)));
    Named("Eye")->SetActive(false);
    EXPECT_FALSE(Ui::IsOverUi({50, 50}));
}

TEST_F(UiTest, SlidersAndTogglesNotifyForPlayerAndCodeAlike) {
    Show(R"(
- {name: Amount, UiRect: [440, 40], Slider: {min: 1, max: 5, value: 1, wholeNumbers: true}}
- {name: Skip, UiRect: {anchor: Top, size: [100, 50]}, Toggle: }
)");
    std::vector<float> values;
    Get<Slider>("Amount")->changed.Add([&](float value) { values.push_back(value); });
    // The slider runs from 740 to 1180. The press in the middle gives 3, and the drag goes by way
    // of 4 to 5, where it stays though the pointer leaves to the right and below.
    hands.Drag({960, 540}, {1400, 300});
    // The new maximum pulls 5 down to 2, which is told; the 9 is cut to 2 as well, which changes
    // nothing and is not told.
    Get<Slider>("Amount")->SetMaxValue(2);
    Get<Slider>("Amount")->SetValue(9);
    EXPECT_THAT(values, ElementsAre(3, 4, 5, 2));

    std::vector<bool> states;
    Get<Toggle>("Skip")->changed.Add([&](bool isOn) { states.push_back(isOn); });
    hands.Click("Skip");
    Get<Toggle>("Skip")->SetOn(true);
    Get<Toggle>("Skip")->SetOn(false);
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(UiTest, TextInputsEditWholeCharacters) {
    Show(R"(
- {name: Name, UiRect: [400, 80], TextInput: {maxLength: 4}}
- {name: Amount, UiRect: {anchor: Top, size: [400, 80]}, TextInput: {text: "1", digitsOnly: true}}
)");
    std::vector<std::string> ends;
    Get<TextInput>("Name")->editEnded.Add([&](const std::string& text) { ends.push_back(text); });
    hands.Type("unheard");
    hands.Click("Name");
    // Four characters fit: Jöür. Left and Backspace take out the whole ü, two bytes in UTF-8; End
    // and g then make Jörg.
    hands.Type("Jöürgen");
    hands.Stroke(Key::Left);
    hands.Stroke(Key::Backspace);
    hands.Stroke(Key::End);
    hands.Type("g");
    hands.Click("Amount");
    // The click has selected the 1 of this digits field, so 2 replaces it, x is refused and 5
    // follows.
    hands.Type("2x5");
    EXPECT_THAT(ends, ElementsAre("Jörg"));
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Jörg", "25"));
}

/// The window hands over a frame's events at once; each acts in the order in which it came.
TEST_F(UiTest, TypingAndClicksInOneFrameActInTheirOrder) {
    Show(R"(
- {name: Name, UiRect: [400, 80], TextInput: }
- {name: Amount, UiRect: {anchor: Top, size: [400, 80]}, TextInput: }
)");
    const auto name = Get<TextInput>("Name");
    const auto amount = Get<TextInput>("Amount");
    // Pushes all events before the first Step, so that they belong to one frame.
    const auto sendAtOnce = [&](const std::vector<InputEvent>& events) {
        for (const InputEvent& event : events) Global<Input>().Push(event);
        Step(4);
    };
    const auto clickOn = [&](const char* field) {
        // After the last character, where the caret goes.
        const Vector2 point = hands.PositionOf(field) + Vector2(170, 0);
        return std::vector<InputEvent>{MouseButtonEvent{point, true}, MouseButtonEvent{point, false}};
    };
    const auto then = [](std::vector<InputEvent> events, const std::vector<InputEvent>& more) {
        events.insert(events.end(), more.begin(), more.end());
        return events;
    };

    sendAtOnce(then(clickOn("Name"), {KeyDownEvent{}, TextEvent{"An"}, KeyDownEvent{}, TextEvent{"n"}}));
    EXPECT_EQ(name->Text(), "Ann") << "typed after the click";
    // The a and its Backspace belong to Name, still being edited, and cancel out; the click on
    // Amount comes after them.
    sendAtOnce(then({TextEvent{"a"}, KeyDownEvent{Key::Backspace}}, clickOn("Amount")));
    sendAtOnce(then({TextEvent{"e"}}, then(clickOn("Name"), {TextEvent{"!"}})));
    EXPECT_EQ(name->Text(), "Ann!");
    EXPECT_EQ(amount->Text(), "e");

    // A key that ends the editing ends that of the field it was typed into.
    std::vector<std::string> ends;
    name->editEnded.Add([&](const std::string& text) { ends.push_back("Name " + text); });
    amount->editEnded.Add([&](const std::string& text) { ends.push_back("Amount " + text); });
    // Enter ends Name before the click reaches Amount; taken out of order, it would end the edit
    // of Amount.
    sendAtOnce(then({KeyDownEvent{Key::Enter}}, then(clickOn("Amount"), {TextEvent{"2"}})));
    EXPECT_THAT(ends, ElementsAre("Name Ann!"));
    EXPECT_TRUE(amount->IsEditing());
    EXPECT_EQ(amount->Text(), "e2");
}

/// As the window hands them over, with a tap of a finger or the mouse between characters of one frame: what comes
/// before the tap goes to the field that was being edited, what comes after it to the one tapped.
TEST_F(UiTest, TextAroundATapInOneFrameGoesToTheFieldsInTheirOrder) {
    Show(R"(
- {name: Name, UiRect: [400, 80], TextInput: }
- {name: Amount, UiRect: {anchor: Top, size: [400, 80]}, TextInput: }
)");
    const auto tapOn = [&](const char* field, bool isTouch) {
        const Vector2 point = hands.PositionOf(field) + Vector2(170, 0);
        return isTouch ? std::vector<InputEvent>{TouchEvent{3, TouchPhase::Began, point},
                                                 TouchEvent{3, TouchPhase::Ended, point}}
                       : std::vector<InputEvent>{MouseButtonEvent{point, true}, MouseButtonEvent{point, false}};
    };
    for (const bool isTouch : {false, true}) {
        Get<TextInput>("Name")->SetText("");
        Get<TextInput>("Amount")->SetText("");
        hands.Click("Name");
        // Name gets a and b, the first tap moves to Amount for c, and the second returns to Name
        // for d: abd and c.
        std::vector<InputEvent> frame = {KeyDownEvent{}, TextEvent{"a"}, KeyDownEvent{}, TextEvent{"b"}};
        for (const InputEvent& event : tapOn("Amount", isTouch)) frame.push_back(event);
        for (const InputEvent& event : {InputEvent{KeyDownEvent{}}, InputEvent{TextEvent{"c"}}}) frame.push_back(event);
        for (const InputEvent& event : tapOn("Name", isTouch)) frame.push_back(event);
        frame.push_back(TextEvent{"d"});
        for (const InputEvent& event : frame) Global<Input>().Push(event);
        Step(8);
        EXPECT_EQ(Get<TextInput>("Name")->Text(), "abd") << (isTouch ? "touch" : "mouse");
        EXPECT_EQ(Get<TextInput>("Amount")->Text(), "c") << (isTouch ? "touch" : "mouse");
        hands.Stroke(Key::Enter);
    }
}

/// With no console to open, the backquote is a character like any other.
TEST_F(UiTest, TheBackquoteTypesItself) {
    Show("- {name: Name, UiRect: [400, 80], TextInput: {focusOnEnable: true}}");
    for (const InputEvent& event :
         std::vector<InputEvent>{KeyDownEvent{Key::Backquote}, TextEvent{"`"}, KeyDownEvent{}, TextEvent{"x"}})
        Global<Input>().Push(event);
    Step(2);
    EXPECT_EQ(Get<TextInput>("Name")->Text(), "`x");
}

/// A gesture on a field that holds "Jörg" (Name, at most five letters) or "1" (Amount, digits only), what is typed
/// next, and the text that results.
struct SelectionCase {
    const char* field;
    // What the player does before typing; it runs when the case's turn comes, not when the table
    // is built.
    std::function<void()> gesture;
    std::string typed;
    std::string result;
};

class TextSelectionTest : public UiTest {
protected:
    void ShowTwoFields() {
        Show(R"(
- {name: Name, UiRect: [400, 80], TextInput: {maxLength: 5}}
- {name: Amount, UiRect: {anchor: Top, size: [400, 80]}, TextInput: {digitsOnly: true}}
)");
    }

    void TypeAfterEach(std::span<const SelectionCase> cases) {
        for (const auto& [field, gesture, typed, result] : cases) {
            const auto input = Get<TextInput>(field);
            // The edit is ended first so that no caret or selection of the case before carries
            // over into this one.
            input->EndEditing();
            // The field's name is compared as text, since == on two char pointers would compare
            // addresses.
            input->SetText(std::string_view(field) == "Name" ? "Jörg" : "1");
            gesture();
            if (!typed.empty()) hands.Type(typed);
            EXPECT_EQ(input->Text(), result) << field << " typed " << typed;
        }
    }
};

TEST_F(TextSelectionTest, CtrlAAndADoubleClickSelectTheWholeTextForWhatComesNext) {
    ShowTwoFields();
    const auto ctrlA = [&] { hands.Stroke(Key::A, true); };
    // Two single clicks, not a double click. In Amount the first selects the text and the second
    // lifts that, so the selection under test comes from Ctrl+A.
    const auto clickTwice = [&](const char* field) {
        hands.Click(field);
        hands.Click(field);
    };
    // A selection makes room: Annabel replaces Jörg and is cut at five letters, Annab. End drops
    // the selection, so the ! is added at the end; A without Ctrl selects nothing.
    const SelectionCase cases[] = {
        {"Amount", [&] { clickTwice("Amount"), ctrlA(); }, "2", "2"},
        {"Amount", [&] { hands.Click("Amount"), hands.DoubleClick("Amount"); }, "2", "2"},
        {"Name", [&] { hands.DoubleClick("Name"); }, "Annabel", "Annab"},
        {"Name", [&] { clickTwice("Name"), ctrlA(), hands.Stroke(Key::Backspace); }, "", ""},
        {"Name", [&] { clickTwice("Name"), ctrlA(), hands.Stroke(Key::End); }, "!", "Jörg!"},
        {"Name", [&] { clickTwice("Name"), hands.Stroke(Key::End), hands.Stroke(Key::A); }, "a", "Jörga"},
    };
    TypeAfterEach(cases);
}

/// What ends a selection, and what does not.
TEST_F(TextSelectionTest, ATextSelectionLastsUntilTheCaretMovesOrTheTextChanges) {
    ShowTwoFields();
    const auto press = [&](const char* field, int clicks) {
        const Vector2 point = hands.PositionOf(field);
        Global<Input>().Push(MouseButtonEvent{point, true, MouseButton::Primary, clicks});
        Step();
        hands.Release(point);
    };
    const auto tripleClick = [&](const char* field) {
        for (const int clicks : {1, 2, 3}) press(field, clicks);
    };
    // Inside the padding, before the first character.
    const auto clickAtStart = [&](const char* field) { hands.Click(hands.PositionOf(field) - Vector2(190, 0)); };
    // A refused x leaves the selection of Amount in place, so 2 still replaces the 1. A second
    // click at the start puts the caret before the 1 instead, giving 21. Ctrl with another key
    // must not disturb the caret.
    const SelectionCase cases[] = {
        {"Name", [&] { tripleClick("Name"); }, "Ann", "Ann"},
        {"Name", [&] { hands.DoubleClick("Name"), clickAtStart("Name"); }, "x", "xJörg"},
        {"Name", [&] { hands.DoubleClick("Name"), hands.Stroke(Key::Enter), clickAtStart("Name"); }, "x", "xJörg"},
        {"Name", [&] { hands.DoubleClick("Name"), hands.Stroke(Key::Left); }, "x", "xJörg"},
        {"Name", [&] { hands.DoubleClick("Name"), hands.Stroke(Key::Delete); }, "", ""},
        {"Name", [&] { hands.Click("Name"), hands.Stroke(Key::End), hands.Stroke(Key::Other, true); }, "!", "Jörg!"},
        {"Amount", [&] { hands.DoubleClick("Amount"), hands.Type("x"); }, "2", "2"},
        {"Amount", [&] { hands.Click("Amount"), clickAtStart("Amount"); }, "2", "21"},
    };
    TypeAfterEach(cases);

    // Replacing a selection is one change, and a change made by code is told at once.
    std::vector<std::string> changes;
    const auto name = Get<TextInput>("Name");
    name->changed.Add([&](const std::string& text) { changes.push_back(text); });
    // The last case for Name has left "Jörg!", so this is a real change. Typing over the selection
    // later tells Ann, with no empty text before it.
    name->SetText("Jörg");
    EXPECT_THAT(changes, ElementsAre("Jörg"));
    hands.Click("Name");
    hands.Stroke(Key::A, true);
    hands.Type("Ann");
    hands.Stroke(Key::A, true);
    hands.Stroke(Key::Backspace);
    EXPECT_THAT(changes, ElementsAre("Jörg", "Ann", ""));
}

TEST_F(UiTest, DraggingAListByAButtonScrollsAndDoesNotClick) {
    Show(R"(
- name: List
  UiRect: [400, 200]
  ScrollView:
  children:
    - ColumnLayout:
      children:
        - {name: First, UiRect: [0, 300], Button: , Label: first}
        - {UiRect: [0, 100]}
        - {UiRect: [0, 200], Label: last}
)");
    int clicks = 0;
    std::vector<bool> notices;
    const auto list = Get<ScrollView>("List");
    Get<Button>("First")->clicked.Add([&] { ++clicks; });
    list->scrollingChanged.Add([&](bool isScrolling) { notices.push_back(isScrolling); });
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("first"));

    // The content is 300 + 100 + 200 = 600 high in a view of 200, so the offset can reach 400.
    // Pulling up by 120 scrolls by as much; the wheel then asks for more than is left and stops at
    // 400.
    hands.Drag({960, 460}, {960, 580});
    EXPECT_NEAR(list->Offset(), 120, 1);
    EXPECT_EQ(clicks, 0);
    hands.Wheel({960, 540}, -20);
    RunFor(1);
    EXPECT_EQ(list->Offset(), 400);
    EXPECT_THAT(notices, ElementsAre(true, false, true, false));
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("last"));
}

// A list source of equal rows, 100 each. The row has to be set before the list first loads, as
// cells are taken from it; a new count takes effect with ReloadData.
struct NumberedRows : Object, IListViewSource {
    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int) override { return 100; }
    Ref<ListCell> GetCellView(ListView& list, int index, int) override {
        const Ref<ListCell> cell = list.TakeCell(row);
        // A cell may have served another index before, so it is named anew each time.
        cell->GetSceneObject()->SetName("Row" + std::to_string(index));
        return cell;
    }

    Ref<ListCell> row;
    int count = 1000;
};

TEST_F(UiTest, AListViewKeepsOnlyTheRowsInSight) {
    AddContent({{"row.yaml", "template: {ListCell: }"}});
    Show("- {name: List, UiRect: {anchor: BottomLeft, size: [400, 250]}, ListView: }");
    const auto source = MakeOwned<NumberedRows>();
    source->row = Load("row")->GetComponent<ListCell>();
    const auto list = Get<ListView>("List");
    list->SetSource(source);
    list->ReloadData();
    // Steps of 40 let rows leave and enter one at a time. At 5000, Row51 starts 100 below the top
    // edge: 250 - 100 - 100 = 50.
    for (float offset = 0; offset <= 5000; offset += 40) list->SetOffset(offset);
    EXPECT_EQ(OnScreen("Row51"), (Rect{0, 50, 400, 100}));
    // A view of 250 touches at most four rows of 100, so the fifty rows passed by have to be
    // served by the same four objects.
    EXPECT_EQ(Named("List")->ChildCount(), 4);

    int recycled = 0;
    list->cellWillRecycle.Add([&] { ++recycled; });
    source->count = 1;
    list->ReloadData();
    // At 5000 rows 50 to 52 were in sight, and all three are given back. A single row leaves
    // nothing to scroll, so the offset falls to 0 and Row0 is at 250 - 100 = 150.
    EXPECT_EQ(recycled, 3);
    EXPECT_EQ(OnScreen("Row0"), (Rect{0, 150, 400, 100}));
    EXPECT_EQ(Named("List")->GetComponentsInChildren<ListCell>().size(), 1u);
}

}  // namespace
}  // namespace Engine
