/*
 * Pushes input events by hand and checks what each frame shows of them. Push queues, and
 * BeginFrame takes in only the events that can share a frame without hiding one another, leaving
 * the others for later frames. So a click that arrives in one go is still seen as a press, then a
 * release. Two more tests cover the conversion of SDL events and the error for a missing display.
 */
#include "engine/input/Input.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/Global.h"
#include "engine/input/PlatformInput.h"
#include "engine/input/Window.h"

namespace Engine {
namespace {

TEST(Input, AClickWithinOneFrameIsSeenAsPressThenReleaseWhereItHappened) {
    Input input;
    input.Push(MouseButtonEvent{{10, 20}, true});
    input.Push(MouseButtonEvent{{11, 20}, false});
    // Queued before the first frame, yet the position stays at the press and then at the release;
    // otherwise the click would seem to happen at (300, 300).
    input.Push(MouseMoveEvent{{300, 300}});

    input.BeginFrame();
    EXPECT_TRUE(input.WentDown(MouseButton::Primary));
    EXPECT_TRUE(input.AnyKeyWentDown());
    EXPECT_EQ(input.MousePosition(), Vector2(10, 20));
    input.BeginFrame();
    EXPECT_TRUE(input.WentUp(MouseButton::Primary));
    EXPECT_FALSE(input.AnyKeyWentDown());
    EXPECT_EQ(input.MousePosition(), Vector2(11, 20));
    input.BeginFrame();
    EXPECT_FALSE(input.WentUp(MouseButton::Primary));
    EXPECT_EQ(input.MousePosition(), Vector2(300, 300));
}

TEST(Input, TwoTouchesPassThroughTheirPhasesWithoutPosingAsTheMouse) {
    Input input;
    input.Push(TouchEvent{7, TouchPhase::Began, {0, 0}});
    input.Push(TouchEvent{3, TouchPhase::Began, {50, 0}});
    input.Push(TouchEvent{7, TouchPhase::Moved, {2, 0}});
    input.Push(TouchEvent{7, TouchPhase::Moved, {5, 1}});
    input.Push(TouchEvent{3, TouchPhase::Ended, {50, 0}});

    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 2);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    // A finger on the screen does not count as the primary mouse button.
    EXPECT_FALSE(input.IsHeld(MouseButton::Primary));
    input.BeginFrame();
    // Both moves fit into one frame, so delta covers the whole way from (0, 0) to (5, 1) and not
    // just the last part, (3, 1).
    EXPECT_EQ(input.Touches()[0].delta, Vector2(5, 1));
    EXPECT_TRUE(input.Touches()[1].HasEnded());
    input.BeginFrame();
    // An ended touch is listed for one frame and then dropped, while the finger still down becomes
    // stationary.
    ASSERT_EQ(input.Touches().size(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[0].delta, Vector2(0));
}

TEST(Input, TextTypedAfterAnEditingKeyWaitsForIt) {
    Input input;
    // The default key does not hold text back, so "a" and "ö" arrive together. Backspace does,
    // because a "c" shown in the same frame could not be told from text typed before the deletion.
    for (const InputEvent& event : std::vector<InputEvent>{TextEvent{"a"}, KeyDownEvent{}, TextEvent{"ö"},
                                                           KeyDownEvent{Key::Backspace, true}, TextEvent{"c"}}) {
        input.Push(event);
    }
    input.BeginFrame();
    EXPECT_EQ(input.TypedText(), "aö");
    EXPECT_EQ(input.KeyStrokes().back().key, Key::Backspace);
    // With its second field set, the event counts as a key stroke but not as the key going down.
    EXPECT_FALSE(input.WentDown(Key::Backspace));
    input.BeginFrame();
    EXPECT_EQ(input.TypedText(), "c");
}

TEST(Input, APressOrReleaseWaitsForTheKeysAndTextBeforeIt) {
    Input input;
    // Keys and text may follow a press or release within its frame, but a press or release that
    // comes after them opens a new one. The eight events therefore spread over four frames: press,
    // a and Enter; release and b; touch and Tab; end of the touch.
    for (const InputEvent& event : std::vector<InputEvent>{
             MouseButtonEvent{{1, 1}, true}, TextEvent{"a"}, KeyDownEvent{Key::Enter}, MouseButtonEvent{{2, 2}, false},
             TextEvent{"b"}, TouchEvent{7, TouchPhase::Began, {3, 3}}, KeyDownEvent{Key::Tab},
             TouchEvent{7, TouchPhase::Ended, {3, 3}}}) {
        input.Push(event);
    }
    input.BeginFrame();
    EXPECT_TRUE(input.WentDown(MouseButton::Primary));
    EXPECT_EQ(input.TypedText(), "a");
    EXPECT_TRUE(input.WentDown(Key::Enter));
    input.BeginFrame();
    EXPECT_TRUE(input.WentUp(MouseButton::Primary));
    EXPECT_EQ(input.TypedText(), "b");
    EXPECT_TRUE(input.Touches().empty());
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(input.WentDown(Key::Tab));
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 1);
    EXPECT_TRUE(input.Touches()[0].HasEnded());
}

TEST(Input, AKeyTakenAsACommandTypesNothing) {
    struct Case {
        std::vector<InputEvent> frame;
        bool isTaken;
        /// Pushed after the frame.
        std::vector<InputEvent> later;
        std::string typed;
    };
    // The character may already be in the frame or still to come. It is dropped only if it
    // directly follows its key, so another key between them ends the wait. "ping" is kept because
    // it is longer than one character, while "ö" is dropped although it takes two bytes in UTF-8.
    const Case cases[] = {
        {{KeyDownEvent{Key::Backquote}, TextEvent{"`"}, KeyDownEvent{}, TextEvent{"x"}}, true, {}, "x"},
        {{KeyDownEvent{Key::Backquote}}, true, {TextEvent{"`"}, TextEvent{"x"}}, "x"},
        {{KeyDownEvent{Key::Backquote}, TextEvent{"`"}, KeyDownEvent{}, TextEvent{"x"}}, false, {}, "`x"},
        // Only what comes right after the key is its character.
        {{KeyDownEvent{Key::Backquote}, KeyDownEvent{}, TextEvent{"x"}}, true, {}, "x"},
        {{KeyDownEvent{Key::Backquote}}, true, {KeyDownEvent{}, TextEvent{"x"}}, "x"},
        {{KeyDownEvent{Key::Backquote}}, true, {TextEvent{"ping"}}, "ping"},
        {{KeyDownEvent{Key::Backquote}}, true, {TextEvent{"ö"}}, ""},
    };
    for (const auto& [frame, isTaken, later, typed] : cases) {
        Input input;
        for (const InputEvent& event : frame) input.Push(event);
        input.BeginFrame();
        ASSERT_TRUE(input.WentDown(Key::Backquote));
        if (isTaken) input.DropCharacterOf(Key::Backquote);
        for (const InputEvent& event : later) input.Push(event);
        // Read before the next BeginFrame, which replaces the typed text; what was pushed late
        // shows up only in the second frame, so both parts are joined.
        std::string text = input.TypedText();
        input.BeginFrame();
        EXPECT_EQ(text + input.TypedText(), typed) << typed << (isTaken ? " taken" : "");
    }
}

TEST(PlatformInput, ReportsCtrlWithAKeyAndADoubleClickAsTwoClicks) {
    const auto convert = [](const SDL_Event& event) { return *ToInputEvent(event, {100, 100}, {200, 200}); };
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // The scancode says Q and the key symbol says a. The expected Key::A shows that the symbol
    // decides, so shortcuts follow the user's layout. The right Ctrl key alone is enough for
    // isCtrlHeld.
    key.key.keysym = {.scancode = SDL_SCANCODE_Q, .sym = SDLK_a, .mod = KMOD_RCTRL};  // a French layout
    const auto ctrlA = std::get<KeyDownEvent>(convert(key));
    EXPECT_EQ(ctrlA.key, Key::A);
    EXPECT_TRUE(ctrlA.isCtrlHeld);
    key.key.keysym.mod = KMOD_SHIFT;
    EXPECT_FALSE(std::get<KeyDownEvent>(convert(key)).isCtrlHeld);

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .clicks = 2};
    Input input;
    input.Push(convert(press));
    input.BeginFrame();
    // The count comes from the single press event and lasts for its frame only.
    EXPECT_EQ(input.ClickCount(MouseButton::Primary), 2);
    input.BeginFrame();
    EXPECT_EQ(input.ClickCount(MouseButton::Primary), 0);
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    // Makes the result independent of the machine that runs the test. The variables stay unset for
    // the rest of the process.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_THAT([] { Global<Window>().Open({}); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("no display"),
                                   testing::HasSubstr("(video driver offscreen, no DISPLAY, no WAYLAND_DISPLAY)"))));
    // The window was reached through Global, so it is cleared here instead of being left to later
    // tests.
    DestroyGlobals();
}

}  // namespace
}  // namespace Engine
