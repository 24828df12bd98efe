/*
 * Walking is tested from input to arrival: taps, holds and graph nodes set a destination, the
 * agent searches for a path and follows it, and components on the player's entity mark the stages.
 * The meadow fixture supplies the player, the agent and the simulated hands. The tests mostly step
 * a few frames to let a request take hold, then run until the agent reports arrival. One test
 * leaves the walking out and compares path lengths alone.
 */
#include "app/api/AnimatorIds.h"
#include "engine/animation/Animator.h"
#include "engine/graphs/GraphOwner.h"
#include "support/game/MeadowTest.h"
#include "world/api/EntityTags.h"
#include "world/api/NavAgent.h"
#include "world/movement/MovementRecords.h"
#include "world/movement/PathUtils.h"
#include "world/terrain/TerrainSample.h"

namespace VEK::Pelora {
namespace {

class WalkingTest : public Testing::MeadowTest {
protected:
    float DistanceTo(Vector3 point) const { return glm::distance(player->Position(), point); }
    int MovementState() const { return player->GetComponent<Animator>()->GetInteger(AnimatorIds::MovementState); }
};

TEST_F(WalkingTest, ThePlayerWalksToANearTapAndRunsRoundTheHouseToAFarOne) {
    Tap({0, 0, 4});
    Step(3);
    EXPECT_NEAR(glm::length(agent->velocity()), 5, 0.01f);
    EXPECT_EQ(MovementState(), AnimatorIds::kMovementStateWalk);
    WaitUntilThePlayerStands();

    Tap({24, 0, 1});
    Step(3);
    // The goal is about 24 away instead of 4, which doubles the speed from 5 to 10. At 10 a second
    // the trip takes around 2.4 seconds, well inside the limit of 4 below.
    EXPECT_NEAR(glm::length(agent->velocity()), 10, 0.01f);
    EXPECT_EQ(MovementState(), AnimatorIds::kMovementStateRun);
    EXPECT_TRUE(world->Get<Destination>(EntityOf(player)).ShouldDisplayTarget);
    EXPECT_TRUE(world->Has<TerrainSample>(EntityOf(player)));
    EXPECT_TRUE(RunUntil(
        [&] {
            // The condition runs again as the walk goes on, so these expectations hold along the
            // way and not just at its end.
            EXPECT_FALSE((Bounds{{15, 0, 0}, Vector3(4)}).Contains(player->Position()));
            // The destination has to be gone from the entity by the time the player is within 4.5
            // of it, before the walk itself is over.
            EXPECT_TRUE(DistanceTo({24, 0, 1}) > 4.5f || !world->Has<Destination>(EntityOf(player)));
            return agent->isDestinationReached;
        },
        4));
    EXPECT_LT(DistanceTo({24, 0, 1}), 0.4f);
    EXPECT_EQ(MovementState(), AnimatorIds::kMovementStateIdle);
    EXPECT_FALSE(world->Has<TerrainSample>(EntityOf(player)));
}

TEST_F(WalkingTest, AHoldSteersOnceItHasMovedFarEnoughAndShowsItsMarkerOnRelease) {
    const auto holdAt = [&](Vector3 point) {
        hands.Press(OnScreen(point));
        RunFor(0.25f);
        return agent->destination();
    };
    EXPECT_NEAR(holdAt({-25, 0, 0}).z, 0, 0.01f);
    EXPECT_NEAR(holdAt({-25, 0, 3}).z, 0, 0.01f);
    // The distance is measured from the last destination taken, at z 0, and not from the previous
    // hold. A move of 3 is too short and 3.3 is enough, while the 0.3 since the last hold would
    // not be.
    EXPECT_NEAR(holdAt({-25, 0, 3.3f}).z, 3.3f, 0.01f);
    EXPECT_FALSE(world->Get<Destination>(EntityOf(player)).ShouldDisplayTarget);
    hands.Release(OnScreen({-25, 0, 3.3f}));
    EXPECT_TRUE(world->Get<Destination>(EntityOf(player)).ShouldDisplayTarget);
}

TEST_F(WalkingTest, ATappedSpotIsSelectedApproachedAtItsNearestPointAndFaced) {
    const auto spot = AddSpot(7, {-20, 0, 0}, "_interactionDistance: 0, _playerDestinationPoints: [^Far, ^Near]",
                              "children: [{name: Far, position: [-3, 0, 0]}, {name: Near, position: [0, 0, 3]}]");
    Tap(spot->Position());
    WaitUntilThePlayerStands();
    EXPECT_TRUE(world->Has<Selected>(EntityOf(spot)));
    // From around the origin, Far at (-23, 0, 0) is 23 away and Near at (-20, 0, 3) about 20.2, so
    // Near is chosen although it is listed second.
    EXPECT_LT(DistanceTo({-20, 0, 3}), 0.4f);
    // The turn goes on after the walk has ended, and its component leaves the entity once the
    // player faces the spot.
    EXPECT_TRUE(RunUntil([&] { return !world->Has<TurnToTarget>(EntityOf(player)); }, 2));
    EXPECT_LT(Angle(player->Forward(), spot->Position() - player->Position()), 1);

    Tap({0, 0, 0});
    EXPECT_FALSE(world->Has<Selected>(EntityOf(spot)));
}

TEST_F(WalkingTest, ADestinationEqualToTheLastStartsNoWalk) {
    Tap({0, 0, 4});
    WaitUntilThePlayerStands();
    // Moves the player away without telling the agent, so that a second walk to the same point
    // would show up as a change of position.
    player->SetPosition({-20, 0, 0});
    Tap({0, 0, 4});
    Step(3);
    EXPECT_EQ(player->Position(), Vector3(-20, 0, 0));
}

TEST_F(WalkingTest, ASearchThatSpansFramesIsWalkedAfterAnEarlierPath) {
    // One iteration per update spreads a search over many frames. The second target lies in the
    // opposite corner, so its search starts while the first path is still stored.
    const auto slow =
        Spawn(R"({PathCalculationSystem: {_sourceTransform: ^self, _iterationsPerUpdate: 1, _pathUpdateFrequency: 9},
                               NavAgent: {_pathCalculationSystem: ^self}})")
            ->GetComponent<NavAgent>();
    for (const Vector3& target : {Vector3(-25, 0, -25), Vector3(25, 0, 25)}) {
        slow->SetDestination(target);
        // The flag may still be true from the previous leg, so the new destination gets a frame to
        // take hold before anyone waits on it.
        Step();
        EXPECT_TRUE(RunUntil([&] { return slow->isDestinationReached; }));
        EXPECT_LT(glm::distance(slow->Position(), target), 0.4f);
    }
}

TEST_F(WalkingTest, AFailedSearchCountsAsArrival) {
    agent->SetDestination({500, 0, 0});
    Step(2);
    EXPECT_TRUE(agent->isStopped());
    EXPECT_TRUE(agent->isDestinationReached);
    // The path stays pending after the failure, so code that waits for the end of a walk has to
    // read isDestinationReached instead.
    EXPECT_TRUE(agent->pathPending);
}

TEST_F(WalkingTest, TheStringIsAsShortAsTheNavigationServicesOwn) {
    const auto lengthOf = [](const std::vector<Vector3>& path) {
        float length = 0;
        for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
        return length;
    };
    const Vector3 points[] = {{0, 0, 0},   {0.5f, 0, 0}, {25, 0, 1}, {15, 0, 9},
                              {15, 0, -6}, {-28, 0, 28}, {14, 0, 1}, {35, 0, 35}};
    for (const Vector3& from : points) {
        for (const Vector3& to : points) {
            NavigationQuery query(100);
            int iterations = 0;
            // Points off the mesh are moved to a place on it within the given extent, so they can
            // serve as ends too.
            query.BeginFindPath(query.MapLocation(from, Vector3(10)), query.MapLocation(to, Vector3(10)));
            query.UpdateFindPath(1000, iterations);
            std::vector<Vector3> corners;
            for (const PathCorner& corner : PathUtils::FindStraightPath(query, from, to, query.EndFindPath(100), 100)) {
                corners.push_back(corner.location.position);
            }
            // Lengths are compared and not corners, since two equally short paths may list
            // different points. The 64 pairs include both directions and a point with itself.
            EXPECT_NEAR(lengthOf(corners), lengthOf(NavigationQuery::CalculatePath(from, to)), 0.2f)
                << from.x << ", " << from.z << " to " << to.x << ", " << to.z;
        }
    }
}

TEST_F(WalkingTest, TheMoveNodeEndsOnlyOnceThePlayerHasArrived) {
    const auto owner =
        Spawn("BehaviourTreeOwner: [MovePlayerToPositionNode: {InPosition: [-10, 0, 0], InMovementType: Walk}]")
            ->GetComponent<GraphOwner>();
    owner->StartBehaviour();
    // The way is 10 long and walking covers 5 a second, so it takes about 2 seconds: the node
    // still runs at 1.5 and is done by 2.2.
    RunFor(1.5f);
    EXPECT_TRUE(owner->IsRunning());
    RunFor(0.7f);
    EXPECT_FALSE(owner->IsRunning());
    EXPECT_LT(DistanceTo({-10, 0, 0}), 0.4f);

    Tap({-10, 0, 20});
    // The node's Walk does not stick, and a far tap runs again.
    EXPECT_EQ(agent->MovementType(), NavMovementType::Run);
}

TEST_F(WalkingTest, TheSelectNodeDropsAPendingTapOnTheGround) {
    const auto spot = AddSpot(7, {-20, 0, 0});
    // Leaves a tap waiting as if the ground had just been clicked. If the node did not drop it,
    // the next step would send the player to (0, 0, 20) instead of the spot.
    world->SetSingleton(InputClickedTerrain{{0, 0, 20}});
    Spawn("BehaviourTreeOwner: [PlayerSelectInteractableNode: {InInteractableId: {asset: InteractableId, _id: 7}}]")
        ->GetComponent<GraphOwner>()
        ->StartBehaviour();
    Step();
    EXPECT_TRUE(world->Has<Selected>(EntityOf(spot)));
    EXPECT_EQ(agent->destination(), spot->Position());
}

}  // namespace
}  // namespace VEK::Pelora
