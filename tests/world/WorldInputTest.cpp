#include "app/api/ISaveService.h"
#include "app/api/Initializers.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/rigs/CameraRig.h"
#include "engine/render/rigs/CameraRigBrain.h"
#include "farming/api/MonoInteractableSpot.h"
#include "support/game/MeadowTest.h"
#include "world/api/EntityTags.h"
#include "world/api/InputBlock.h"
#include "world/api/InputReadingSystem.h"
#include "world/api/NavAgent.h"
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

}  // namespace
}  // namespace VEK::Pelora
