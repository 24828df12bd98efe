// A random player against a server that misbehaves. PELORA_SEEDS="1-100" and PELORA_FRAMES=10000 make it a long run.
#include <fmt/ranges.h>

#include <cstdlib>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"
#include "farming/api/MonoInteractableSpot.h"
#include "support/game/GameTest.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneService.h"

namespace {

using namespace VEK::Pelora;
using Protobuf::CommandCode;
using Protobuf::StatusCode;

constexpr float kSecondsToArrive = 8;

std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

// Turns "first-last" into a range. The end of testing::Range is exclusive, hence the + 1: "1-4"
// gives 1, 2, 3 and 4. A single number such as "7" is both front and back, and so runs that one
// seed.
auto Seeds() {
    const std::vector<std::string> ends = Split(Setting("PELORA_SEEDS", "1-4"), '-');
    return testing::Range(std::stoi(ends.front()), std::stoi(ends.back()) + 1);
}

// The random choices come from one generator seeded with the test parameter, so a seed stands for
// one sequence of draws. Adding, removing or reordering a draw changes what the existing seeds
// play.
class ShakenTest : public Testing::GameTest, public testing::WithParamInterface<int> {
protected:
    ShakenTest() {
        setenv("PATH", folder.Path().c_str(), 1);  // so that a pressed link finds no browser
        // Counts the frames as well as serving the network, since the test measures its length and
        // its phases in frames.
        beforeFrame = [this] {
            server.Poll();
            ++frames;
        };
    }
    ~ShakenTest() override { setenv("PATH", _path.c_str(), 1); }

    /// Each seed starts at another point of the chapter, most of them with enough to do anything.
    void Arrange(Player& player) const {
        player.name = "Robin";
        // Seeds 1 to 6 start at quests 2 to 7, and seed 7 gives 1 + 0, a player with nothing yet.
        // Seed 4 gives quest 5 with task 501 open and quests 1 to 4 finished.
        const int quest = 1 + GetParam() % 7;
        if (quest == 1) return;
        player.openQuests = {{quest, {.taskId = quest * 100 + 1}}};
        for (int earlier = 1; earlier < quest; ++earlier) player.finishedQuests.insert(earlier);
        for (int item = 1; item <= 11; ++item) player.items[item] = item == 1 ? 200 : 12;
        player.stickers.insert({2, 3, 4, 5});
        player.xp = 45;
        if (quest > 2) player.buildings[1];
    }

    void Restart() {
        StartClient();
        RunFor(kSecondsToArrive);
    }

    void ActAtRandom() {
        // Out of 100 draws about 70 go to controls and spots, 18 to a bare click, and 3 each to
        // dragging, the wheel, typing and a change of focus.
        const int roll = Below(100);
        if (roll < 70) {
            // A control goes first, because an open dialog covers the world. Spots are tried where
            // no control could be pressed and the player is free to act.
            if (!PressSomeControl()) CanAct() ? TapSomeSpot() : hands.Click(SomePoint());
        } else if (roll < 88) {
            hands.Click(SomePoint());
        } else if (roll < 91) {
            hands.Drag(SomePoint(), SomePoint());
        } else if (roll < 94) {
            hands.Wheel(SomePoint(), static_cast<float>(Below(7) - 3));
        } else if (roll < 97) {
            hands.Type(Pick<std::string>({"1", "-3", "99999999999", "{0}", "<b>ü", "\xff"}));
            hands.Stroke(Pick<Key>({Key::Backspace, Key::Enter, Key::Escape}));
        } else {
            Application::Get().NotifyFocus(Below(2) == 0);
        }
        Step(Pick<int>({0, 1, 3, 10, 30, 45}));
    }

    void MisbehaveAtRandom() {
        const auto command =
            static_cast<CommandCode>(Pick<int>({110, 200, 250, 402, 405, 406, 407, 408, 410, 411, 412, 413,
                                                415, 420, 421, 422, 423, 424, 425, 426, 427, 430, 431, 435}));
        // Three of the sixteen draws refuse the command with an error status, and the default
        // takes 12 to 15, so four of sixteen delay the answer.
        switch (Below(16)) {
            case 0: return server.ResetSockets();
            case 1: return server.CloseSockets();
            case 2: return server.SendBinary(Garbage());
            case 3: return server.SendText(Garbage());
            case 4: return server.Push(CommandCode::QuestTaskUpdate, Garbage());
            case 5: return server.WithholdAnswer(command);
            case 6: return server.IgnoreRequest(command);
            case 7: return server.ReleaseAnswers();
            case 8: return server.ForceStatus(command, StatusCode::Ok, Garbage());
            case 9:
            case 10:
            case 11: return server.ForceStatus(command, static_cast<StatusCode>(Pick<int>({400, 405, 420, 450, 500})));
            default: return server.DelayAnswer(command, Below(4000));
        }
    }

    /// Dismisses whatever is on the screen until the player walks or the client has ended with its fatal dialog.
    void Recover() {
        // The faults must end before the attempts begin, or an answer still held back could keep
        // the player stuck through no mistake of the client.
        server.ClearInterferences();
        server.ReleaseAnswers();
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (Application::Get().ExitCode() || (CanAct() && TryToWalk())) return;
            // A quarter of the attempts click at random whatever is open, which gets past screens
            // where pressing controls leads round in circles. A player who can act but did not get
            // away also clicks at random.
            if (Below(4) == 0 || CanAct() || !PressSomeControl()) hands.Click(SomePoint());
            RunFor(0.6f);
        }
        Photograph(fmt::format("stuck-{}", GetParam()));
        FAIL() << "The player is stuck. On the screen: " << Join(Ui::VisibleTexts(), " | ") << "\n" << TakeErrors();
    }

    // Gives 0 to count - 1, so count must be at least 1. Pick therefore needs a list that is not
    // empty.
    int Below(int count) { return static_cast<int>(_random() % static_cast<unsigned>(count)); }

    int frames = 0;

private:
    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices[Below(static_cast<int>(choices.size()))];
    }

    std::string Garbage() {
        // The length runs from 0 to 2 * 11 = 22 bytes, and 7 of 18 draws come out empty, since
        // either factor may be 0.
        std::string bytes(Below(3) * Below(12), '\0');
        for (char& byte : bytes) byte = static_cast<char>(Below(256));
        return bytes;
    }

    Vector2 SomePoint() { return {Below(Global<Screen>().Width()), Below(Global<Screen>().Height())}; }

    static bool CanAct() {
        return Camera::Current() && CanWalk() && Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform();
    }

    /// Rarely one of the HUD, whose dialogs would take up most of the run.
    bool PressSomeControl() {
        std::vector<Vector2> points;
        for (const Ref<Control>& control : Scenes::Get().FindComponents<Control>()) {
            const std::optional<Vector2> point = Ui::ScreenPositionOf(control->GetSceneObject());
            // Whatever lies in front at the control's position must belong to the control. One
            // that is covered by a dialog is passed over, as a player could not reach it.
            const Ref<SceneObject> front = point ? Ui::ObjectAt(*point) : nullptr;
            const bool isAtTheHud = point && point->x > 1100;
            if (front && front->IsInside(*control->GetSceneObject()) && control->IsUsable() &&
                (!isAtTheHud || Below(15) == 0)) {
                // A second entry doubles the odds of closing: with Close and two other controls,
                // Close is hit in 2 of 4 draws.
                points.insert(points.end(), control->Name() == "Close" ? 2 : 1, *point);
            }
        }
        if (!points.empty()) hands.Click(Pick(points));
        return !points.empty();
    }

    /// Skips the walk there, or most frames would be spent on the road.
    void TapSomeSpot() {
        const auto spots = Scenes::Get().FindComponents<MonoInteractableSpot>();
        if (spots.empty()) return;
        const Ref<MonoInteractableSpot> spot = Pick(spots);
        Toolbox::Get<IPlayerService>()->Teleport(Pick(spot->PlayerDestinationPoints()));
        RunFor(0.5f);
        // Half a second of play may have removed the spot or the camera, so both are checked again
        // before they are used.
        if (spot && CanAct())
            hands.Click(Vector2(Camera::Current()->WorldToScreenPoint(spot->Position() + kUp * 0.5f)));
        RunFor(0.4f);
    }

    bool TryToWalk() {
        const Vector3 start = PlayerPosition();
        // Aims 5 units away in a random direction. Covering more than 1 is enough to pass, as an
        // obstacle may cut the way short.
        const Vector3 goal = start + FromEuler({0, static_cast<float>(Below(360)), 0}) * kForward * 5.0f;
        hands.Click(Vector2(Camera::Current()->WorldToScreenPoint(goal)));
        RunFor(0.8f);
        return CanAct() && glm::distance(start, PlayerPosition()) > 1;
    }

    // Members are initialised before the constructor's body runs, so this holds the real PATH
    // before the body replaces it.
    std::string _path = Setting("PATH", "");
    std::mt19937 _random{static_cast<unsigned>(GetParam())};
};

TEST_P(ShakenTest, ThePlayerCanAlwaysWalkAgain) {
    constexpr int kFramesOfFaults = 1500;
    StartClientAs([this](Player& player) { Arrange(player); });
    RunFor(kSecondsToArrive);
    // Phases of 1500 frames start until the budget is spent, and the frames of Recover count too.
    // FAIL leaves Recover alone, so the loop has to ask for the fatal failure itself.
    for (const int end = frames + std::stoi(Setting("PELORA_FRAMES", "5000")); frames < end && !HasFatalFailure();) {
        for (const int calm = frames + kFramesOfFaults; frames < calm && !Application::Get().ExitCode();) {
            if (Below(8) == 0) MisbehaveAtRandom();
            ActAtRandom();
        }
        Recover();
        if (Application::Get().ExitCode()) Restart();
    }
    // Starts afresh once more, so that the comparison is made with a client that has loaded its
    // state from the server without faults.
    Restart();
    ExpectMirrorEqualsServer();
    ForgetLog();
    std::map<int, int> sent;
    for (const auto& request : server.Requests()) ++sent[static_cast<int>(request.command)];
    fmt::print("{} frames; commands sent: {}\n", frames, sent);
}

// The number becomes the end of the test's name, so seed 3 runs as
// Seeds/ShakenTest.ThePlayerCanAlwaysWalkAgain/3.
INSTANTIATE_TEST_SUITE_P(Seeds, ShakenTest, Seeds(), testing::PrintToStringParamName());

}  // namespace
