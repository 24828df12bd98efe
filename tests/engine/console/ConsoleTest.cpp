/*
 * Drives the console in two ways: directly through Execute, Complete and Print, and through its
 * view by feeding it keys and text while frames step on. The fixture registers commands that write
 * into one Cheats component, so a test reads what a command did from that component and what the
 * console said from its output. The view tests go on to check which characters reach the command
 * line, and how the output scrolls and wraps. Those that measure scrolling or pixels set the
 * screen size first, since the wrapping depends on it.
 */
#include "engine/console/Console.h"

#include <gmock/gmock.h>

#include "engine/console/ConsoleView.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "support/Hands.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Cheats : Component {
    // Has nothing to wait for, so it has run to its end when Execute returns and the record can be
    // read at once.
    Task<> Give(std::string name, int amount, bool keep) {
        given.push_back(name + " " + std::to_string(amount) + (keep ? " kept" : ""));
        co_return;
    }
    void Fail() const { throw std::runtime_error("out of luck"); }
    // Two names share a beginning and one of them holds a space, so a completion has to offer
    // several matches and put quotes around one.
    std::vector<std::string> Names() const { return {"Carrot", "Carrot seeds", "Wood"}; }
    void Ping() { ++pings; }

    std::vector<std::string> given;
    int pings = 0;
};

class ConsoleTest : public Testing::EngineTest {
protected:
    ConsoleTest() {
        console.Register("Give", cheats.Get(), &Cheats::Give, "Adds items").CompleteWith({cheats, &Cheats::Names});
        console.Register("Fail", cheats.Get(), &Cheats::Fail);
        console.Register("ping", cheats.Get(), &Cheats::Ping);
    }

    // Both members are initialized before the constructor's body runs, which already registers
    // commands on them.
    Console& console = Global<Console>();
    Ref<Cheats> cheats = SceneObject::Create("Cheats")->AddComponent<Cheats>();
};

TEST_F(ConsoleTest, ConvertsArgumentsAndExplainsMistakes) {
    // Two blanks separate like one, the quotes keep the space inside the first argument, and TRUE
    // counts in capitals.
    EXPECT_TRUE(console.Execute("give  \"Carrot seeds\" -3 TRUE"));
    // Each line fails at another point: too few arguments, a number above 2147483647, a word that
    // is no boolean, an unknown name, and an exception out of the command itself.
    const std::pair<const char*, const char*> mistakes[] = {
        {"Give Wood", "usage: Give <text> <integer> <true|false>"},
        {"Give Wood 9999999999 true", "not a 32-bit integer"},
        {"Give Wood 1 maybe", "not true or false"},
        {"Gife", "did you mean 'Give'"},
        {"Fail", "out of luck"},
    };
    for (const auto& [line, message] : mistakes) {
        EXPECT_FALSE(console.Execute(line));
        // The reason has to be the last line of output, whatever was printed before it.
        EXPECT_THAT(console.Output().back(), HasSubstr(message));
    }
    // A line with a bad argument must not reach the method at all, so only the first call is on
    // record.
    EXPECT_THAT(cheats->given, ElementsAre("Carrot seeds -3 kept"));
    // Case is ignored in what was typed, and the answer takes the registered spelling. Only the
    // name with a space is quoted, so that the completed line can be executed as it stands.
    EXPECT_THAT(console.Complete("give car"), ElementsAre("Give Carrot", "Give \"Carrot seeds\""));

    cheats->DestroyNow();
    EXPECT_FALSE(console.Execute("Give Wood 1 true"));
}

TEST_F(ConsoleTest, IsPlayedWithTheKeyboard) {
    Testing::Hands hands(*this);
    ConsoleView::Create();
    hands.Stroke(Key::Backquote);
    // The character of the opening key must not land in the command line, or the first Tab would
    // have "`g" to complete.
    hands.Type("`");
    // Tab turns "g" into "Give" and "w" into "Wood". No blank is typed between the parts, so the
    // completion has to leave one behind for "Give Wood 2 false" to come out.
    for (const char* start : {"g", "w"}) {
        hands.Type(start);
        hands.Stroke(Key::Tab);
    }
    hands.Type("2 false");
    // Up brings back the line just executed, so the second Enter gives the same item again. This
    // also needs the console to stay open after a command.
    for (const Key key : {Key::Enter, Key::Up, Key::Enter}) hands.Stroke(key);
    EXPECT_THAT(cheats->given, ElementsAre("Wood 2", "Wood 2"));

    hands.Type("help");
    hands.Stroke(Key::Enter);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre(HasSubstr("<true|false> - Adds items")));
    Photograph("console");
    hands.Stroke(Key::Escape);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre());
}

/// As the window hands them over: the opening key, the character that it types, and what follows at once.
TEST_F(ConsoleTest, WhatIsTypedRightAfterTheOpeningKeyIsTheCommand) {
    ConsoleView::Create();
    Step();
    const InputEvent backquote = KeyDownEvent{Key::Backquote};
    const InputEvent enter = KeyDownEvent{Key::Enter};
    const std::vector<InputEvent> ping = {KeyDownEvent{}, TextEvent{"p"}, KeyDownEvent{}, TextEvent{"i"},
                                          KeyDownEvent{}, TextEvent{"n"}, KeyDownEvent{}, TextEvent{"g"}};
    // Takes the first list by value and appends to that copy, so ping can be used again in each
    // delivery.
    const auto with = [](std::vector<InputEvent> events, const std::vector<InputEvent>& more) {
        events.insert(events.end(), more.begin(), more.end());
        return events;
    };
    // Each is a list of frames.
    const std::vector<std::vector<InputEvent>> deliveries[] = {
        {with({backquote, TextEvent{"`"}}, with(ping, {enter}))},
        {{backquote}, with({TextEvent{"`"}}, with(ping, {enter}))},
        {{backquote, TextEvent{"`"}}, with(ping, {enter})},
        {with({KeyDownEvent{Key::F1}}, with(ping, {enter}))},
    };
    int expected = 0;
    for (const auto& frames : deliveries) {
        // One inner list is pushed before one Step. The opening key, its character and the command
        // thus share a frame in the first delivery and are split at different points in the next
        // two. F1 in the last one brings no character to drop.
        for (const std::vector<InputEvent>& frame : frames) {
            for (const InputEvent& event : frame) Global<Input>().Push(event);
            Step();
        }
        Step(3);
        // Counts 1, 2, 3, 4: a delivery that loses a letter or runs the command twice breaks the
        // count.
        EXPECT_EQ(cheats->pings, ++expected) << "delivery " << expected;
        EXPECT_THAT(console.History().back(), "ping");
        // Closes the console again, so that the next delivery starts with an opening key and not a
        // closing one.
        Global<Input>().Push(backquote);
        Global<Input>().Push(TextEvent{"`"});
        Step(2);
    }
    EXPECT_THAT(console.Output(), Not(Contains(HasSubstr("unknown"))));
}

/// The window repeats a key that is held down, with its character each time.
TEST_F(ConsoleTest, HoldingTheOpeningKeyTypesNothingIntoTheCommandLine) {
    ConsoleView::Create();
    Step();
    for (const InputEvent& event : std::vector<InputEvent>{KeyDownEvent{Key::Backquote}, TextEvent{"`"}})
        Global<Input>().Push(event);
    Step(2);
    // Starts with the console open. If a repeat toggled it, three of them would leave it closed,
    // and if their characters were kept, the command would read "```ping".
    for (int repeat = 0; repeat < 3; ++repeat) {
        Global<Input>().Push(KeyDownEvent{Key::Backquote, true});
        Global<Input>().Push(TextEvent{"`"});
    }
    for (const InputEvent& event : std::vector<InputEvent>{KeyDownEvent{}, TextEvent{"ping"}, KeyDownEvent{Key::Enter}})
        Global<Input>().Push(event);
    Step(10);
    EXPECT_EQ(cheats->pings, 1);
    EXPECT_THAT(console.Output(), Not(Contains(HasSubstr("unknown"))));
}

TEST_F(ConsoleTest, TheOutputScrollsAndFollowsTheNewestLineUnlessScrolledBack) {
    Global<Screen>().SetSize(1920, 1080);
    // Numbers divisible by 3 get the long help, so ten of the thirty entries wrap and the offsets
    // have to account for lines of unequal height.
    for (int number = 1; number <= 30; ++number) {
        const std::string help = number % 3 ? "Does a thing"
                                            : "Does a thing that takes so many words to say that its "
                                              "line is wider than the console and wraps";
        console.Register("Cheat" + std::to_string(number), cheats.Get(), &Cheats::Fail, help);
    }
    Testing::Hands hands(*this);
    ConsoleView::Create();
    hands.Stroke(Key::F1);
    hands.Type("help");
    hands.Stroke(Key::Enter);
    const auto output = Testing::Hands::Find("Output")->GetComponent<ScrollView>();
    // Without the first condition, output that fits the view would pass with both offsets at 0.
    const auto isAtEnd = [&] { return output->MaxOffset() > 0 && output->Offset() == output->MaxOffset(); };
    EXPECT_TRUE(isAtEnd()) << "the newest line is in sight";
    Photograph("console-help");

    hands.Wheel(Testing::Hands::PositionOf("Output"), 1);
    RunFor(1);
    const float wheeled = output->Offset();
    EXPECT_LT(wheeled, output->MaxOffset());
    // Ten pages are more than the output holds, so the offset has to stop at exactly 0.
    for (int page = 0; page < 10; ++page) hands.Stroke(Key::PageUp);
    EXPECT_EQ(output->Offset(), 0) << "the first line can be reached";
    Photograph("console-help-top");

    console.Print("news");
    Step();
    EXPECT_EQ(output->Offset(), 0) << "what the reader scrolled back to stays";
    hands.Stroke(Key::PageDown);
    EXPECT_GT(output->Offset(), 0);
    // Cheat1 calls Fail, so the output to be shown is an error. Running it takes the view back to
    // the end, and from there it follows printed lines again.
    hands.Type("Cheat1");
    hands.Stroke(Key::Enter);
    EXPECT_TRUE(isAtEnd()) << "a command's output is shown";
    console.Print("more news");
    Step();
    EXPECT_TRUE(isAtEnd());
}

TEST_F(ConsoleTest, AWordLongerThanALineIsBrokenAtFullSizeAndClearOfTheBar) {
    Global<Screen>().SetSize(1920, 1080);
    Testing::Hands hands(*this);
    ConsoleView::Create();
    hands.Stroke(Key::F1);
    for (int line = 0; line < 30; ++line) console.Print("line " + std::to_string(line));
    // Corner 0 gives the bottom edge, corner 2 the right and top ones. Rows count upwards, so the
    // 30 above the bottom hold the newest line.
    const auto corners = Testing::Hands::Find("Output")->GetComponent<UiRect>()->WorldCorners();
    const int bottom = static_cast<int>(corners[0].y);
    const int right = static_cast<int>(corners[2].x);
    // The rightmost pixel of text in those rows of the output, or -1.
    const auto rightmostInk = [&](int fromY, int toY) {
        // Captures anew on each call, so a Step has to come between a Print and the measurement.
        const Owned<Texture> picture = Global<Graphics>().CaptureScreen();
        int rightmost = -1;
        for (int y = fromY; y < toY; ++y) {
            for (int x = 0; x < right; ++x) {
                if (picture->Pixel(x, y).r > 150) rightmost = std::max(rightmost, x);
            }
        }
        return rightmost;
    };
    console.Print("WWWWWWWWWW");
    Step();
    const int lastLineEnd = rightmostInk(bottom, bottom + 30);
    // Had no text been found, -1 would later equal -1 and the comparison would prove nothing.
    ASSERT_GT(lastLineEnd, 0);

    // Broken only where the line is full, so that it reaches the edge.
    for (int line = 0; line < 3; ++line) console.Print(std::string(1000, 'l'));
    // The same word as before serves as the ruler: if the long lines had made the output shrink,
    // it would end at another pixel.
    console.Print("WWWWWWWWWW");
    Step();
    Photograph("console-long-word");
    EXPECT_EQ(rightmostInk(bottom, bottom + 30), lastLineEnd) << "the output is drawn at the same size";
    // The bar runs down the right edge, a little more than 10 pixels wide.
    EXPECT_LT(rightmostInk(bottom, static_cast<int>(corners[2].y)), right - 12);
}

/// Such as the answer to a command, in the frame in which the player closes the console.
TEST_F(ConsoleTest, OutputThatArrivesAsTheConsoleClosesIsInSightWhenItOpens) {
    Global<Screen>().SetSize(1920, 1080);
    for (int line = 0; line < 30; ++line) console.Print("line " + std::to_string(line));
    Testing::Hands hands(*this);
    ConsoleView::Create();
    hands.Stroke(Key::F1);
    // Printed with no Step of its own before Escape, so the view may not have laid the line out
    // when it closes.
    console.Print("news");
    hands.Stroke(Key::Escape);
    hands.Stroke(Key::F1);
    const auto output = Testing::Hands::Find("Output")->GetComponent<ScrollView>();
    EXPECT_GT(output->MaxOffset(), 0);
    EXPECT_EQ(output->Offset(), output->MaxOffset());
}

}  // namespace
}  // namespace Engine
