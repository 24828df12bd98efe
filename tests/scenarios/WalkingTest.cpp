/*
 * Plays short walks in the sample world by tapping the ground and objects, then checks where the
 * player stops, what is heard and shown, and how the camera follows. Each test starts with
 * EnterGame and then lets time run with RunFor, WaitFor or Step, since a tap only sets things
 * going and the result shows some frames later. Positions are compared with a tolerance, because
 * the player stops near a point and not exactly on it.
 */
#include <set>

#include "SampleWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/console/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/rigs/CameraRig.h"
#include "support/game/GameTest.h"
#include "world/api/IPlayerService.h"
#include "world/body/FadingFootprints.h"

namespace {

using namespace VEK::Pelora;

class WalkingTest : public Testing::GameTest {
protected:
    /// Taps the ground, and gives the names of the sounds that are heard on the way there.
    std::set<std::string> WalkTo(Vector3 point) {
        ClickWorld(point);
        std::set<std::string> heard;
        // The sounds are collected as a side effect of the arrival condition, so a sound is noted
        // only if it is playing at a moment when the condition is asked. The set keeps one entry
        // for a step that sounds many times.
        WaitFor(
            "the arrival",
            [&] {
                for (const auto& source : Scenes::Get().FindComponents<AudioSource>()) {
                    // The clip is read only from a source that is playing, so that of an idle
                    // source is left alone.
                    if (source->IsPlaying()) heard.insert(source->Clip()->Name());
                }
                return glm::distance(PlayerPosition(), point) < 0.5f;
            },
            10);
        // What plays during this last run is not added to the set, as only the condition above
        // inserts into it.
        RunFor(1);
        return heard;
    }
};

TEST_F(WalkingTest, ATapBehindTheBellTowerShowsTheMarkerAndThePlayerRunsRoundIt) {
    EnterGame();
    // The first walk fixes where the run begins, which the distance check further down relies on.
    WalkTo({3, 0, 0});
    const Vector3 behind{13, 0, 11};
    ClickWorld(behind);
    RunFor(0.8f);
    EXPECT_LT(glm::distance(WaitForObject("DestinationMarker", 0)->Position(), behind), 0.4f);
    EXPECT_TRUE(Scenes::Get().FindComponent<TrailFadeAwayOverTime>());
    Photograph("walking");
    const auto leg = WaitForObject("PlayerCharacter/LeftLeg", 0);
    // This pose is the reference for the swing. Comparing the two up axes measures how far the leg
    // has tilted and leaves out a twist about its own axis.
    const Quaternion stride = leg->LocalRotation();
    WaitFor("the leg's swing", [&] { return Angle(leg->LocalRotation() * kUp, stride * kUp) > 20; }, 0.5f);

    WaitFor(
        "the arrival",
        [&] {
            // Asked inside the condition, this holds for the whole way and not just for its end.
            // The straight line from (3, 0) to (13, 11) passes about 1.8 from (10, 5), which is
            // less than 2.2, so a player who ran straight on would fail here.
            EXPECT_GT(glm::distance(PlayerPosition(), {10, 0, 5}), 2.2f);
            return glm::distance(PlayerPosition(), behind) < 0.5f;
        },
        5);
    RunFor(3);
    EXPECT_FALSE(Scenes::Get().FindObject("DestinationMarker"));
    EXPECT_FALSE(Scenes::Get().FindComponent<TrailFadeAwayOverTime>());
}

TEST_F(WalkingTest, StepsSoundByTheGround) {
    EnterGame();
    std::set<std::string> heard = WalkTo({-6, 0, -11});
    // The merge makes one set of both walks. Other sounds may be in it as well, which is why the
    // test asks for the two names and not for an exact set.
    heard.merge(WalkTo({6, 0, -1}));
    EXPECT_TRUE(heard.contains("stepGrass"));
    EXPECT_TRUE(heard.contains("stepPath"));
}

TEST_F(WalkingTest, TheWheelZoomsAndTheCameraSpringsBack) {
    EnterGame();
    const float height = Camera::Main()->Position().y;
    // All four notches are turned before any time runs, so the height is measured after their
    // joint effect.
    for (int notch = 0; notch < 4; ++notch) hands.Wheel({640, 360}, 1);
    RunFor(0.2f);
    EXPECT_LT(Camera::Main()->Position().y, height - 5);
    RunFor(5);
    EXPECT_NEAR(Camera::Main()->Position().y, height, 0.1f);
}

TEST_F(WalkingTest, TheConsoleForcesARigAndReleasesIt) {
    EnterGame();
    // The order matters: the second command lets go of the rig that the first one forced, and the
    // lead falls back to PlayerRig. No frame is run in between, so the change must take effect
    // within Execute.
    for (const auto& [asked, leading] : {std::pair("OpeningRig", "OpeningRig"), std::pair("Nothing", "PlayerRig")}) {
        EXPECT_TRUE(Global<Console>().Execute(std::string("SetCamera ") + asked));
        EXPECT_EQ(CameraRig::Leading()->Name(), leading);
    }
}

TEST_F(WalkingTest, TheContextMenuShowsAButtonForEachActionAndRunsTheOneClicked) {
    EnterGame();
    // Builds the text of one child with an action. Both actions name the graph on Vanish, which
    // destroys itself, so a missing Vanish at the end shows that a graph has run.
    const auto action = [](const std::string& button, int priority) {
        return "{MonoRunGraphSpotAction: {_graphToRun: ^Vanish, _priority: " + std::to_string(priority) +
               ", _userInterfaceIconTemplate: \"" + GuidOf("farming/spots/buttons/" + button) + "\"}}";
    };
    // The description is one text, joined from raw strings and looked-up ids. The names after a
    // caret are those of the children listed at its end, so a child renamed there must be renamed
    // in the fields too.
    const auto spot = Spawn(R"(
        position: [0, 0, -3]
        rotation: [0, 120, 0]
        layer: Interactable
        ConvertToEntity:
        BoxCollider: {size: 3}
        MonoInteractableSpot:
          _spotId: {asset: InteractableId, _id: 77}
          _interactionDistance: 3
          _playerDestinationPoints: [^Stand]
          _useCustomWocMenuAnchor: true
          _customWocMenuAnchor: ^Anchor
          _WocMenuTemplate: ")" +
                            GuidOf("farming/spots/menu") + R"("
        children: [{name: Anchor, position: [0, 4, 0]}, {name: Stand, position: [2.4, 0, 0]},
                   {name: Vanish, BehaviourTreeOwner: [Call: Destroy]}, )" +
                            action("drawWater", 1) + ", " + action("upgrade", 2) + "]");
    Step();
    ClickWorld(spot->Position());
    WaitForText("Draw water");
    RunFor(0.4f);
    Photograph("context-menu");
    // The button of priority 2 stands to the left of the one of priority 1.
    EXPECT_LT(hands.PositionOf("UpgradeButton").x, hands.PositionOf("DrawWaterButton").x);

    hands.Click("DrawWaterButton");
    RunFor(0.2f);
    EXPECT_FALSE(spot->Find("Vanish"));
    EXPECT_FALSE(IsShown("Draw water"));
}

}  // namespace

namespace {

// Points on each, in its own space; the camera looks along +z.
TEST_F(WalkingTest, ATapOnAHouseOrTheStallLeadsUpToTheSideThatIsSeen) {
    // Indexing alone is the change here: in a map it adds the entry with default values when the
    // key is absent.
    EnterGame([](Player& player) { player.buildings[1]; });  // the farm, repaired
    const struct {
        std::string what, object;
        Vector3 point;
    } cases[] = {
        {"the blue house's roof", "HouseBlue1", {0, 8.5f, 0.17f}},
        {"the blue house's door", "HouseBlue1", {-1.6f, 1.6f, 5.2f}},
        {"the cottage's roof", "Cottage1", {0, 9, 0.15f}},
        {"the stall's awning", "Stall1", {-2, 5, 0.2f}},
        {"the repaired farmhouse's roof", "RepairedFarm", {-3.68f, 9.41f, -2.7f}},
    };
    for (const auto& [what, name, point] : cases) {
        SCOPED_TRACE(what);
        const auto object = WaitForObject(name, 0);
        const Vector3 center = object->Position();
        // The player starts 14 to the left of the object and 8 nearer to the camera, about 16 from
        // its center.
        Toolbox::Get<IPlayerService>()->Teleport(center + Vector3(-14, 0, -8));
        RunFor(2);
        // The points are given in the object's own space, so its place, turn and scale are applied
        // before the tap.
        const Vector3 seen = object->TransformPoint(point);
        ClickWorld(seen);
        RunFor(8);
        const Vector3 at = PlayerPosition();
        // A smaller z is the side towards the camera. The start already meets this check, so the
        // next one is what demands an approach: from 16 away the player must come within 10,
        // height left out.
        EXPECT_LT(at.z, center.z) << "the player went round to " << at.x << ", " << at.z;
        EXPECT_LT(glm::distance(Vector2(at.x, at.z), Vector2(center.x, center.z)), 10.0f)
            << "the player stopped short at " << at.x << ", " << at.z;
        // Only the door's point, at a height of 1.6, is below 2; the roof of the same house is at
        // 8.5.
        if (name == "HouseBlue1" && point.y < 2) Photograph("house-door");
    }
}

TEST_F(WalkingTest, NoWillowHidesThePlayerUnderItsCurtainOrBehindIt) {
    EnterGame();
    TravelTo(*this, {kLakeside});
    for (const std::string willow : {"Willow1", "Willow2", "Willow3"}) {
        const Vector3 trunk = WaitForObject(willow, 0)->Position();
        // The taps are at the trunk, straight behind it, and behind it to either side.
        for (const Vector3& tapped : {Vector3(0, 0, 0), Vector3(0, 0, 3), Vector3(3, 0, 3), Vector3(-3, 0, 3)}) {
            SCOPED_TRACE(testing::Message() << willow << " tapped at " << tapped.x << ", " << tapped.z);
            Toolbox::Get<IPlayerService>()->Teleport(trunk + Vector3(2, 0, -9));
            RunFor(2);
            ClickWorld(trunk + tapped);
            RunFor(6);
            const Vector3 at = PlayerPosition() - trunk;
            // The player may stand more than 3 in front of the trunk or more than 4 to its side. A
            // player who stopped at the tapped (3, 3) would meet neither condition.
            EXPECT_TRUE(at.z < -3 || std::abs(at.x) > 4) << "the player stands at " << at.x << ", " << at.z;
        }
    }
    Photograph("beside-the-willow");
}

}  // namespace
