#include "app/api/ISaveService.h"
#include "app/api/Initializers.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/rigs/CameraRig.h"
#include "engine/render/rigs/CameraRigBrain.h"
#include "engine/ui/Ui.h"
#include "farming/api/MonoInteractableSpot.h"
#include "support/game/MeadowTest.h"
#include "world/api/EntityTags.h"
#include "world/api/InputBlock.h"
#include "world/api/InputReadingSystem.h"
#include "world/api/NavAgent.h"
#include "world/camera/PinchZoomReceiver.h"
#include "world/input/ClickSystems.h"
#include "world/input/InputDetection.h"

namespace VEK::Pelora {
namespace {

class WorldInputTest : public Testing::MeadowTest {
protected:
    bool IsInputOn() const { return world->System<InputReadingSystem>()->Enabled(); }

    /// The left half of the screen.
    void AddPanel() {
        Spawn("{Canvas: , children: [{UiRect: {anchorMin: [0, 0], anchorMax: [0.5, 1]}, Panel: }]}");
        Step();
    }

    Ref<CameraRig> AddPlayerRig() {
        const auto rig =
            Spawn(R"({CameraRig: {followOffset: [0, 30, -40]}, ConvertToEntity: , PlayerVirtualCameraConversion: ,
            PinchZoomReceiver: {_virtualCamera: ^self, _minDistance: 20, _maxDistance: 60, _zoomSpeedTouch: 6,
                                _zoomSpeedMouse: -600, _revertDuration: 1}})")
                ->GetComponent<CameraRig>();
        rig->SetFollowTarget(player);
        Step();
        return rig;
    }
};

TEST_F(WorldInputTest, TouchesTapHoldOrZoom) {
    AddPanel();
    // A frame is 0.04 s. a, b: a finger lands on the world; u: finger a lands on the UI; A, B: it lifts; '.': nothing
    // new. Reported are p: a point; z: zoom; '-': nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"aA.", "-p-"},           {"a....A.", "---ppp-"},     {"u....A.", "-------"}, {"ab.BA.", "-zzz--"},
        {"abB....A", "-zz---pp"}, {"a...bB.A.", "---pzz---"}, {"ub.B.A", "-zzz--"},
    };
    for (const auto& [gesture, expected] : cases) {
        TouchInputDetectionSubsystem touch;
        std::string reported;
        for (const char step : gesture) {
            const int finger = std::tolower(step) == 'b' ? 1 : 0;
            const Vector2 position = OnScreen({step == 'u' ? -10 : 10 + finger, 0, 0});
            if (step != '.')
                Global<Input>().Push(
                    TouchEvent{finger, std::isupper(step) ? TouchPhase::Ended : TouchPhase::Began, position});
            Global<Input>().BeginFrame();
            const InputDetected input = touch.EvaluateInputDetected(0.04f);
            reported += input.IsZooming ? 'z' : input.HasInputPoint ? 'p' : '-';
        }
        EXPECT_EQ(reported, expected) << gesture;
    }
}

TEST_F(WorldInputTest, APressThatBeginsOnTheUiNeverReachesTheWorld) {
    AddPanel();
    hands.Drag(OnScreen({-10, 0, 0}), OnScreen({5, 0, 10}));
    RunFor(0.5f);
    EXPECT_EQ(player->Position(), Vector3());
}

TEST_F(WorldInputTest, BlocksAreCountedBySource) {
    const auto input = world->System<InputReadingSystem>();
    {
        const InputBlock block{agent.Get()};
        input->BlockInput(typeid(int));
        input->BlockInput(typeid(int));
        input->UnBlockInput(typeid(float));
        input->UnBlockInput(typeid(int));
    }
    Tap({0, 0, 10});
    EXPECT_TRUE(agent->isStopped());
    input->UnBlockInput(typeid(int));
    Tap({0, 0, 10});
    EXPECT_FALSE(agent->isStopped());
}

TEST_F(WorldInputTest, ATapOnADisabledSpotReachesTheGroundBehindIt) {
    const auto spot = AddSpot(7, {-10, 5, 0});
    spot->GetComponent<MonoInteractableSpot>()->SetEnabled(false);
    Tap(spot->Position());
    EXPECT_FALSE(world->Has<Selected>(EntityOf(spot)));
    EXPECT_LT(glm::distance(agent->destination(), {-10, 0, 0}), 0.1f);
}

TEST_F(WorldInputTest, WheelAndPinchZoomWithinBoundsAndSpringBack) {
    const auto rig = AddPlayerRig();
    const Vector2 middle = OnScreen({0, 0, 0});
    hands.Wheel(middle, 1);
    EXPECT_NEAR(glm::length(rig->FollowOffset()), 40, 0.01f);
    hands.Wheel(middle, 9);
    EXPECT_LT(glm::distance(rig->FollowOffset(), {0, 12, -16}), 0.01f);
    RunFor(1.1f);
    EXPECT_EQ(rig->FollowOffset(), Vector3(0, 30, -40));

    Global<Input>().Push(TouchEvent{0, TouchPhase::Began, middle});
    Global<Input>().Push(TouchEvent{1, TouchPhase::Began, middle + Vector2(200, 0)});
    Step();
    Global<Input>().Push(TouchEvent{1, TouchPhase::Moved, middle + Vector2(150, 0)});
    RunFor(0.5f);
    EXPECT_NEAR(glm::length(rig->FollowOffset()), 55, 0.01f);
    EXPECT_TRUE(agent->isStopped());
}

TEST_F(WorldInputTest, AnOpeningFreesInputShortlyBeforeItEndsAndIsNotShownTwice) {
    const auto brain = Camera::Main()->GetSceneObject()->AddComponent<CameraRigBrain>();
    const auto openingRig = Spawn(
        "{position: [0, 40, 0], CameraRig: {priority: 0}, ConvertToEntity: , SceneOpeningVirtualCameraConversion: }");
    const auto playerRig = AddPlayerRig();
    const auto steps = Spawn("{ViewportInitializer: {_sceneOpeningInitializer: ^self}, SceneOpeningInitializer: }");
    const auto viewport = steps->GetComponent<ISyncInitializer>();
    const auto opening = steps->GetComponent<IAsyncInitializer>();

    // The first scene of a session opens even when it has been seen.
    Toolbox::Get<ISaveService>()->SetInt(Toolbox::Get<ISaveKeyService>()->KeyForAlreadySeenSceneOpening(), 1);
    viewport->Initialize();
    Step();
    EXPECT_EQ(brain->LiveRig()->GetSceneObject(), openingRig);
    opening->InitializeAsync();
    RunFor(3.4f);
    EXPECT_FALSE(IsInputOn());
    RunFor(0.2f);
    EXPECT_TRUE(IsInputOn());
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->LiveRig(), playerRig);

    viewport->Initialize();
    EXPECT_FALSE(opening->enabled());
    EXPECT_TRUE(IsInputOn());
}

/// Each of the gestures of a finger over a screen whose left half is UI, at 0.05 s a frame, so that the grace of
/// 0.1 s is over exactly in the third frame of a wait.
TEST_F(WorldInputTest, TouchesFollowTheGestureTableAtTheEdgeOfTheGrace) {
    AddPanel();
    // a, b, c: fingers 0, 1, 2 land on the world; u: finger 0 lands on the UI; A, B, C: they lift; x: finger 0 is
    // cancelled; <, >: finger 0 moves onto the UI or the world; '.': nothing new. Reported are p: a point; z: zoom.
    const std::pair<std::string, std::string> cases[] = {
        {"a...", "--pp"},            // a hold begins once the grace is over
        {"ax.", "-p-"},              // a cancelled touch ends like a lifted one
        {"a..<A", "--ppp"},          // a hold that began on the world goes on over the UI
        {"u>.U", "----"},            // one that began on the UI is ignored until lifted
        {"ab.B.A", "-zzz--"},        // the finger left after a pinch is lifted within the grace
        {"ab.B..A", "-zzz--p"},      // or after it, which is a tap
        {"ab<B...A", "-zzz----"},    // or after it over the UI
        {"ab.A.B", "-zzz-p"},        // the first finger lifts first: the other one taps
        {"ub>B..A", "-zzz---"},      // two fingers on a touch that began on the UI zoom and still ignore it
        {"ubc>CB..A", "-zzzzz--p"},  // a third one makes it a pinch, after which the last finger taps
    };
    const auto positionOf = [](char step) {
        const bool isOverUi = step == 'u' || step == '<';
        const int finger = std::tolower(step) == 'b' ? 1 : std::tolower(step) == 'c' ? 2 : 0;
        return OnScreen({isOverUi ? -10 : 10 + finger, 0, 0});
    };
    for (const auto& [gesture, expected] : cases) {
        TouchInputDetectionSubsystem touch;
        std::string reported;
        for (const char step : gesture) {
            const int finger = std::tolower(step) == 'b' ? 1 : std::tolower(step) == 'c' ? 2 : 0;
            const TouchPhase phase = step == 'x'                  ? TouchPhase::Canceled
                                     : step == '<' || step == '>' ? TouchPhase::Moved
                                     : std::isupper(step)         ? TouchPhase::Ended
                                                                  : TouchPhase::Began;
            if (step != '.') Global<Input>().Push(TouchEvent{finger, phase, positionOf(step)});
            Global<Input>().BeginFrame();
            const InputDetected input = touch.EvaluateInputDetected(0.05f);
            reported += input.IsZooming ? 'z' : input.HasInputPoint ? 'p' : '-';
        }
        EXPECT_EQ(reported, expected) << gesture;
    }
}

TEST_F(WorldInputTest, APinchReportsHowMuchCloserTheFingersCame) {
    const Vector2 middle = OnScreen({0, 0, 0});
    TouchInputDetectionSubsystem touch;
    const auto frame = [&](const std::vector<TouchEvent>& events) {
        for (const TouchEvent& event : events) Global<Input>().Push(event);
        Global<Input>().BeginFrame();
        return touch.EvaluateInputDetected(0.05f);
    };
    frame({{0, TouchPhase::Began, middle}, {1, TouchPhase::Began, middle + Vector2(200, 0)}});
    const std::pair<Vector2, float> moves[] = {
        {{150, 0}, 50}, {{150, 0}, 0}, {{0, 250}, -100}, {{300, 250}, 250 - 390.512f}};
    for (const auto& [position, zoom] : moves) {
        const InputDetected input = frame({{1, TouchPhase::Moved, middle + position}});
        EXPECT_TRUE(input.IsZooming);
        EXPECT_FALSE(input.HasInputPoint);
        EXPECT_NEAR(input.TouchZoom, zoom, 0.01f) << position.x << ", " << position.y;
        EXPECT_EQ(input.MouseZoom, 0);
    }
}

TEST_F(WorldInputTest, TheMouseReportsPointsOnlyForAPressThatBeganOnTheWorld) {
    AddPanel();
    // P, U: the button goes down over the world or the UI; R: it goes up; w: the wheel turns a notch away; > and <:
    // the mouse moves onto the world or the UI; '.': nothing new. Reported are p: a point; z: zoom; Z: both; '-'.
    const std::pair<std::string, std::string> cases[] = {
        {"PR.", "p--"}, {"P.<.R", "pppp-"}, {"U>.R", "----"}, {"w.", "z-"},
        {"PwR", "pZ-"}, {"UwR", "-z-"},     {"URP", "--p"},
    };
    for (const auto& [gesture, expected] : cases) {
        MouseInputDetectionSubsystem mouse;
        std::string reported;
        std::string detected;
        Vector2 at = OnScreen({10, 0, 0});
        for (const char step : gesture) {
            if (step == 'P' || step == '>') at = OnScreen({10, 0, 0});
            if (step == 'U' || step == '<') at = OnScreen({-10, 0, 0});
            if (step == 'P' || step == 'U' || step == 'R') Global<Input>().Push(MouseButtonEvent{at, step != 'R'});
            if (step == '<' || step == '>') Global<Input>().Push(MouseMoveEvent{at});
            if (step == 'w') Global<Input>().Push(WheelEvent{{0, 1}});
            Global<Input>().BeginFrame();
            detected += mouse.IsInputTypeDetected() ? 'd' : '-';
            const InputDetected input = mouse.EvaluateInputDetected(0.05f);
            reported += input.IsZooming ? (input.HasInputPoint ? 'Z' : 'z') : input.HasInputPoint ? 'p' : '-';
            if (input.IsZooming) EXPECT_EQ(input.MouseZoom, -1) << gesture;
            if (input.HasInputPoint) EXPECT_EQ(Vector2(input.InputPoint), at) << gesture;
        }
        EXPECT_EQ(reported, expected) << gesture;
        // Detected while the button is down or the wheel turns.
        std::string down;
        bool isHeld = false;
        for (const char step : gesture) {
            if (step == 'P' || step == 'U') isHeld = true;
            if (step == 'R') isHeld = false;
            down += isHeld || step == 'w' ? 'd' : '-';
        }
        EXPECT_EQ(detected, down) << gesture;
    }
}

TEST_F(WorldInputTest, TheWheelZoomsWhereverTheMouseIs) {
    AddPanel();
    // On the right half: a list in the upper quarter and a plain panel in the lower one.
    Spawn(R"({Canvas: , children: [
        {UiRect: {anchorMin: [0.5, 0.5], anchorMax: [1, 1]}, ScrollView: ,
         children: [{ColumnLayout: , children: [{UiRect: [0, 4000], Panel: }]}]},
        {UiRect: {anchorMin: [0.5, 0], anchorMax: [1, 0.25]}, Panel: }]})");
    Step();
    const Vector2 size = Camera::Main()->PixelSize();
    const Vector2 list = size * Vector2(0.75f, 0.75f), panel = size * Vector2(0.75f, 0.1f),
                  world = size * Vector2(0.75f, 0.375f);
    ASSERT_TRUE(Ui::IsOverUi(list));
    ASSERT_FALSE(Ui::IsOverUi(world));
    // Where the wheel turns; whether the button is held on the world meanwhile. Over the UI only a press is ignored.
    const std::tuple<std::string, Vector2, bool> cases[] = {
        {"the world", world, false},
        {"a panel", panel, false},
        {"the panel of the left half", OnScreen({-10, 0, 0}), false},
        {"a list", list, false},
        {"a list, during a hold", list, true},
    };
    for (const auto& [where, at, isHolding] : cases) {
        MouseInputDetectionSubsystem mouse;
        if (isHolding) {
            Global<Input>().Push(MouseButtonEvent{world, true});
            Global<Input>().BeginFrame();
            mouse.EvaluateInputDetected(0.05f);
        }
        Global<Input>().Push(MouseMoveEvent{at});
        Global<Input>().Push(WheelEvent{{0, 1}});
        Global<Input>().BeginFrame();
        EXPECT_TRUE(mouse.IsInputTypeDetected()) << where;
        const InputDetected input = mouse.EvaluateInputDetected(0.05f);
        EXPECT_TRUE(input.IsZooming) << where;
        EXPECT_EQ(input.MouseZoom, -1) << where;
        EXPECT_EQ(input.HasInputPoint, isHolding) << where;
        if (isHolding) Global<Input>().Push(MouseButtonEvent{at, false});
        Global<Input>().BeginFrame();
    }
}

/// The frames' click records, read in place of the systems that act on them.
class ClickRecordTest : public WorldInputTest {
protected:
    ClickRecordTest() {
        world->System<ProcessInteractableSpotClickSystem>()->SetEnabled(false);
        world->System<ProcessTerrainClickSystem>()->SetEnabled(false);
        world->System<InputCleaningSystem>()->SetEnabled(false);
    }

    /// B, M or E for a ground record, then the tapped spot's id or '-' for none; '.' when nothing was made.
    std::string RecordsOfAFrame(float deltaTime) {
        Step(1, deltaTime);
        std::string made;
        for (const InputClickedTerrain& ground : world->With<>().Records<InputClickedTerrain>()) {
            made += "BME"[static_cast<int>(ground.InputStatus)];
            grounds.push_back(ground);
        }
        for (const InputClickedInteractableSpot& spot : world->With<>().Records<InputClickedInteractableSpot>())
            made += spot.SpotId == InputClickedInteractableSpot::kNoSpot ? "-" : std::to_string(spot.SpotId);
        world->With<>().WithAny<InputClickedTerrain, InputClickedInteractableSpot>().DestroyAll();
        return made.empty() ? "." : made;
    }

    std::vector<InputClickedTerrain> grounds;
};

TEST_F(ClickRecordTest, AHoldIsCastAtMostEveryFifthOfASecondAndEndsOffTheGround) {
    AddSpot(7, {-10, 1, 10});
    const auto input = world->System<InputReadingSystem>();
    // At 1/16 s a frame. P: the button goes down on the ground; m: the mouse moves on the ground; s: onto the spot;
    // o: off the ground; R: the button goes up; X, Y: input is blocked, unblocked; C: code writes a tap of spot 3;
    // w: the wheel turns, which takes the frame but leaves the hold and its timing alone; '.': nothing new.
    const std::pair<std::string, std::string> cases[] = {
        {"PR.", "B- E ."},
        {"P........R.", "B- . . . M- . . . M- E ."},
        {"P...s....R", "B- . . . E7 . . . 7 ."},
        {"P...o....R", "B- . . . E- . . . - ."},
        {"PX.R.Y.", "B- . . . . E ."},
        {"PX...YR", "B- . . . . M- E"},
        {"C.R", "3 B- E"},
        {"P...w...R.", "B- . . . . M- . . E ."},
    };
    for (const auto& [gesture, expected] : cases) {
        std::string made;
        for (const char step : gesture) {
            const Vector3 at = step == 's' ? Vector3(-10, 1, 10) : step == 'o' ? Vector3(40, 0, 0) : Vector3(5, 0, 5);
            if (step == 'P' || step == 'C') Global<Input>().Push(MouseButtonEvent{OnScreen(at), true});
            if (step == 'R') Global<Input>().Push(MouseButtonEvent{OnScreen(at), false});
            if (step == 's' || step == 'o') Global<Input>().Push(MouseMoveEvent{OnScreen(at)});
            if (step == 'C') world->SetSingleton(InputClickedInteractableSpot{3});
            if (step == 'w') Global<Input>().Push(WheelEvent{{0, 1}});
            if (step == 'X') input->BlockInput(typeid(ClickRecordTest));
            if (step == 'Y') input->UnBlockInput(typeid(ClickRecordTest));
            made += (made.empty() ? "" : " ") + RecordsOfAFrame(1.0f / 16);
        }
        EXPECT_EQ(made, expected) << gesture;
        Step(2, 1);
    }
}

TEST_F(ClickRecordTest, AHoldKeepsWhereItBeganAndEndsWhereItWasLastCast) {
    const Vector3 start{5, 0, 5};
    const Vector3 middle{-5, 0, 5};
    const Vector3 end{-5, 0, -5};
    Global<Input>().Push(MouseButtonEvent{OnScreen(start), true});
    RecordsOfAFrame(0.25f);
    Global<Input>().Push(MouseMoveEvent{OnScreen(middle)});
    RecordsOfAFrame(0.25f);
    Global<Input>().Push(MouseMoveEvent{OnScreen(end)});
    RecordsOfAFrame(0.1f);
    Global<Input>().Push(MouseButtonEvent{OnScreen(end), false});
    RecordsOfAFrame(0.1f);
    using enum InputClickedTerrain::TapStatus;
    ASSERT_EQ(grounds.size(), 3u);
    const std::tuple<InputClickedTerrain::TapStatus, Vector3> expected[] = {
        {Begin, start}, {Maintained, middle}, {Ended, middle}};
    for (std::size_t i = 0; i < grounds.size(); ++i) {
        const auto& [status, current] = expected[i];
        EXPECT_EQ(grounds[i].InputStatus, status) << i;
        EXPECT_LT(glm::distance(grounds[i].CurrentWorldPosition, current), 0.1f) << i;
        EXPECT_LT(glm::distance(grounds[i].PreviousWorldPosition, start), 0.1f) << i;
        EXPECT_EQ(grounds[i].NavMovementType, NavMovementType::Default) << i;
    }
}

TEST_F(ClickRecordTest, ATouchTapsWhenLiftedWithinTheGraceAndHoldsAfterIt) {
    // At 1/16 s a frame. T: a finger lands on the ground; L: it lifts; t: a second finger lands; l: it lifts.
    const std::pair<std::string, std::string> cases[] = {
        {"TL.", ". B- E"},
        {"T.....L..", ". . B- . . . M- E ."},
        {"Tt.lL.", ". . . . . ."},
    };
    const Vector2 ground = OnScreen({5, 0, 5});
    for (const auto& [gesture, expected] : cases) {
        std::string made;
        for (const char step : gesture) {
            const int finger = std::islower(step) && step != '.' ? 1 : 0;
            if (step != '.')
                Global<Input>().Push(TouchEvent{finger,
                                                std::toupper(step) == 'L' ? TouchPhase::Ended : TouchPhase::Began,
                                                ground + Vector2(finger * 100, 0)});
            made += (made.empty() ? "" : " ") + RecordsOfAFrame(1.0f / 16);
        }
        EXPECT_EQ(made, expected) << gesture;
    }
}

TEST_F(WorldInputTest, BlockCountsFollowEachSource) {
    const auto input = world->System<InputReadingSystem>();
    // +a: a blocks; -a: a unblocks. Expected is whether input is on after each.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"+a", "+b", "-a", "-b"}, "0001"},
        {{"+a", "+a", "-a", "-a", "-a"}, "00011"},
        {{"+a", "-b", "-b", "-a"}, "0001"},
        {{"-a", "+b", "-a", "-b"}, "1001"},
        {{"+a", "+b", "+a", "-b", "-a", "-a"}, "000001"},
    };
    const std::map<char, std::type_index> sources = {{'a', typeid(int)}, {'b', typeid(float)}};
    for (const auto& [steps, expected] : cases) {
        std::string states;
        for (const std::string& step : steps) {
            step[0] == '+' ? input->BlockInput(sources.at(step[1])) : input->UnBlockInput(sources.at(step[1]));
            states += IsInputOn() ? '1' : '0';
        }
        EXPECT_EQ(states, expected) << testing::PrintToString(steps);
    }
}

TEST_F(WorldInputTest, ZoomSpringsBackOnlyAfterTheWaitWithoutZoom) {
    const auto rig = AddPlayerRig();
    const auto input = world->System<InputReadingSystem>();
    // At 1/8 s a frame: the wait is counted from the frame after the last zoom, and must be exceeded.
    const std::pair<float, int> cases[] = {{0, 2}, {0.5f, 6}};
    for (const auto& [wait, revertFrame] : cases) {
        input->TimeToWaitUntilRevertZoom = wait;
        Global<Input>().Push(WheelEvent{{0, 1}});
        Step(1, 0.125f);
        const Vector3 zoomed = rig->FollowOffset();
        ASSERT_NE(zoomed, Vector3(0, 30, -40));
        int frame = 0;
        while (rig->FollowOffset() == zoomed && frame < 20) {
            Step(1, 0.125f);
            ++frame;
        }
        EXPECT_EQ(frame, revertFrame) << "wait " << wait;
        RunFor(2);
        EXPECT_EQ(rig->FollowOffset(), Vector3(0, 30, -40));
    }
}

TEST_F(WorldInputTest, ZoomSlidesTowardTheFollowPointWithinTheBounds) {
    // 50 from the point 2 above the player, between 20 and 60; at 0.1 s a frame.
    const auto rig = Spawn(R"({CameraRig: {followOffset: [0, 32, -40]},
        PinchZoomReceiver: {_virtualCamera: ^self, _minDistance: 20, _maxDistance: 60, _zoomSpeedTouch: 6,
                            _zoomSpeedMouse: -600, _revertDuration: 1, _offsetToFollowerPoint: [0, 2, 0]}})");
    const auto camera = rig->GetComponent<CameraRig>();
    const auto zoom = rig->GetComponent<PinchZoomReceiver>();
    Step(1, 0.1f);
    zoom->Zoom(10, 0);
    EXPECT_EQ(camera->FollowOffset(), Vector3(0, 32, -40)) << "nothing before the rig follows the player";
    camera->SetFollowTarget(player);
    const std::tuple<float, float, float> cases[] = {
        {10, 0, 56}, {100, 0, 60}, {0, 1, 20}, {-5, 0.05f, 44}, {0, 0, 50},
    };
    for (const auto& [touch, mouse, distance] : cases) {
        camera->SetFollowOffset({0, 32, -40});
        Step(1, 0.1f);
        zoom->Zoom(touch, mouse);
        const Vector3 expected = Vector3(0, 2, 0) + Vector3(0, 0.6f, -0.8f) * distance;
        EXPECT_LT(glm::distance(camera->FollowOffset(), expected), 0.01f) << touch << ", " << mouse;
    }
    zoom->RevertZoom();
    RunFor(1.1f);
    EXPECT_EQ(camera->FollowOffset(), Vector3(0, 32, -40));
}

}  // namespace
}  // namespace VEK::Pelora
