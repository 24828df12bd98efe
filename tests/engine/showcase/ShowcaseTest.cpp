/*
 * Plays a sample scene as a user would, with simulated mouse and keyboard, to see that controls,
 * sound, picking, navigation and animation work together. SetUp joins the scene's sources with
 * built media files, registers the Walker component and loads the scene. A click on the ground
 * then becomes a ray, its hit the agent's destination, and the agent's speed drives the figure's
 * animation.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/assets/SceneLoading.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "pack/Folders.h"
#include "support/EngineTest.h"
#include "support/Hands.h"

namespace Engine {
namespace {

/// Walks to where the ground is clicked.
class Walker : public Component {
public:
    static void Describe(Type<Walker>& type) { type.Property("pace", &Walker::pace); }

    // At zero the animation gets no speed, however fast the agent moves.
    float pace = 0;

private:
    void OnFrame() override {
        const Input& input = Global<Input>();
        const auto agent = GetComponent<NavigationAgent>();
        // Clicks on the interface must not send the figure walking as well.
        if (input.WentDown(MouseButton::Primary) && !Ui::IsOverUi(input.MousePosition())) {
            // A ray that meets nothing within 100 units leaves the old destination in force.
            if (const auto hit = Raycast(Camera::Current()->ScreenPointToRay(input.MousePosition()), 100))
                agent->SetDestination(hit->point);
        }
        // This runs in every frame, not just after a click, so the legs follow the agent when it
        // slows down.
        GetComponent<Animator>()->SetFloat(AnimatorHash("Speed"), glm::length(agent->Velocity()) * pace);
    }
};

class Showcase : public Testing::EngineTest {
protected:
    void SetUp() override {
        Pack::Files art;
        Pack::ReadFolder(Testing::BuildFolder() + "/sample/media", art);
        Pack::Files sources;
        Pack::ReadFolder(Testing::SourceFolder() + "/tests/engine/showcase/content", sources);
        // Only these four media files are taken; `at` throws if one of them has not been built.
        for (const char* file :
             {"art/models/player.glb", "art/models/well.glb", "art/models/oak.glb", "art/sounds/bell.wav"})
            sources[file] = art.at(file);
        Register<Walker>();
        AddContent(sources);
        LoadScene("showcase", LoadSceneMode::Single);
        Step(2);
    }

    static Ref<SceneObject> Find(const std::string& name) { return Scenes::Get().FindObject(name); }

    Testing::Hands hands{*this};
};

TEST_F(Showcase, TheControlsWorkTogetherAndTheFigureWalksRoundTheWell) {
    const auto figure = Find("Figure");
    const Vector3 start = figure->Position();

    hands.Click("Name");
    hands.Type("Rosalie");
    Step();
    EXPECT_THAT(Ui::VisibleTexts(), testing::Contains("Good day, Rosalie! Click on the meadow to go for a walk."));

    hands.Drag(hands.PositionOf("Pace"), hands.PositionOf("Pace") + Vector2(300, 0));
    Step();
    EXPECT_EQ(figure->GetComponent<Walker>()->pace, 1.5f);

    hands.Click("Bell");
    EXPECT_TRUE(Find("Bell")->GetComponent<AudioSource>()->IsPlaying());

    // The row's position is read before the wheel turns, and half a second passes before it is
    // compared.
    const float lastRow = hands.PositionOf("Last").y;
    hands.Wheel(hands.PositionOf("Crops"), -3);
    RunFor(0.5f);
    EXPECT_GT(hands.PositionOf("Last").y, lastRow + 20);
    EXPECT_EQ(figure->Position(), start) << "clicks on the board do not reach the meadow";

    const Vector3 goal{6, 0, -1};
    hands.Click(Camera::Current()->WorldToScreenPoint(goal));
    // Stops the figure halfway, where it must be more than 2 away from the line z = 0 to have gone
    // round the well.
    ASSERT_TRUE(RunUntil([&] { return figure->Position().x > 0; }));
    EXPECT_GT(std::abs(figure->Position().z), 2) << "the well is in the way";
    // The leg is measured twice in mid-walk, 0.2 seconds apart, to show that it really swings.
    const Quaternion stride = figure->FindDescendant("LeftLeg")->LocalRotation();
    Photograph("engine-showcase");
    RunFor(0.2f);
    EXPECT_GT(Angle(stride, figure->FindDescendant("LeftLeg")->LocalRotation()), 5);
    EXPECT_TRUE(RunUntil([&] { return glm::distance(figure->Position(), goal) < 0.3f; }));
}

}  // namespace
}  // namespace Engine
