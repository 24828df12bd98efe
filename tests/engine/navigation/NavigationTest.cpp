/*
 * Bakes small navigation meshes from YAML scenes and checks searches, obstacles and a walking
 * agent against distances known from the layout. Bake lays flat ground with objects on it, and the
 * helpers then reduce a question to something easy to compare: the gap between a point and the
 * mesh, the extra length of a path, or the polygons a search passes. Baked edges are only
 * approximate, so positions are compared with a tolerance. A query uses the surfaces in the scene
 * unless it is given a mesh.
 */
#include <gmock/gmock.h>

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationData.h"
#include "engine/navigation/NavigationQuery.h"
#include "engine/navigation/NavigationSurface.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

const Vector3 kReach{10};

// Adds up the distances between neighbouring points; a path of no points or one has length 0.
float LengthOf(const std::vector<Vector3>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

class NavigationTest : public Testing::EngineTest {
protected:
    /// Bakes level ground of 60 by 60 around the origin, with the objects on it.
    Ref<NavigationSurface> Bake(const std::string& objects, const std::string& name = "field") {
        // The ground box is 1 high with its centre at -0.5, so its top lies at y = 0, where the
        // tests put their points. The template names the mesh, and the mesh names the template as
        // the scene to bake, so both must be added together.
        AddContent({{name + ".yaml", "template: {NavigationSurface: " + name + "-mesh, children: [" +
                                         "{BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}}, " + objects + "]}"},
                    {name + "-mesh.yaml", "{asset: NavigationData, bake: {scene: " + name + "}}"}});
        return Load(name)->Instantiate()->GetComponent<NavigationSurface>();
    }

    // A value near 0 means a straight way. Without a path the result is minus the straight
    // distance.
    static float Detour(Vector3 from, Vector3 to) {
        return LengthOf(NavigationQuery::CalculatePath(from, to)) - glm::distance(from, to);
    }

    /// How far the point is from the mesh.
    static float Gap(Vector3 point) {
        return glm::distance(NavigationQuery(10).MapLocation(point, kReach).position, point);
    }

    static std::vector<PolygonId> Corridor(NavigationQuery& query, Vector3 from, Vector3 to) {
        PathStatus status = query.BeginFindPath(query.MapLocation(from, kReach), query.MapLocation(to, kReach));
        // Advances in the smallest portions, so that the search is really interrupted and resumed
        // between calls. A search that gets only near its goal counts as a success too, as the
        // test with the small node pool needs.
        for (int done = 0; status == PathStatus::InProgress;) status = query.UpdateFindPath(1, done);
        EXPECT_EQ(status, PathStatus::Success);
        return query.EndFindPath(100);
    }

    // Stands on the ground from y = 0 to 8 and covers x and z from -5 to 5.
    static constexpr const char* kHouse = "{position: [0, 4, 0], BoxCollider: {size: [10, 8, 10]}}";
};

TEST_F(NavigationTest, OnlyWhatStandsInTheWayIsBaked) {
    // The box 0.2 high rises just 0.1 above the ground and is walked over, unless a
    // NavigationModifier makes it count. The box of size 4 at y = 6 begins at 4, which leaves room
    // to walk below it.
    const struct {
        const char* object;
        bool blocks;
    } cases[] = {
        {kHouse, true},
        {"{CapsuleCollider: {radius: 2, height: 9}}", true},
        {"{BoxCollider: {size: [4, 0.2, 4]}, NavigationModifier: }", true},
        {"{NavigationVolume: {size: 4}}", true},
        {"{BoxCollider: {size: [4, 0.2, 4]}}", false},
        {"{position: [0, 6, 0], BoxCollider: {size: 4}}", false},
        {"{BoxCollider: {size: 4, isTrigger: true}}", false},
        {"{active: false, BoxCollider: {size: 4}}", false},
        {"{NavigationModifier: {ignore: true}, children: [{BoxCollider: {size: 4}}]}", false},
        {"{RigidBody: , BoxCollider: {size: 4}}", false},
    };
    int number = 0;
    for (const auto& [object, blocks] : cases) {
        Bake(object, "case" + std::to_string(++number));
        EXPECT_EQ(Gap({0, 0, 0}) > 1, blocks) << object;
        // A point away from the object must stay on the mesh, so a bake that blocks everything
        // cannot pass.
        EXPECT_LT(Gap({20, 0, 0}), 0.06f) << object;
    }
}

TEST_F(NavigationTest, ASlicedSearchGivesACorridorOfNeighbours) {
    Bake(kHouse);
    NavigationQuery query(100);
    const auto corridor = Corridor(query, {-25, 0, -25}, {25, 0, 25});
    ASSERT_GT(corridor.size(), 2u);
    EXPECT_EQ(corridor.back(), query.MapLocation({25, 0, 25}, kReach).polygon);
    for (std::size_t i = 1; i < corridor.size(); ++i) {
        // Neighbours in the corridor must share an edge, and both of its ends have to lie on
        // either polygon. Calling value() throws if there is no such edge.
        const auto portal = query.GetPortalPoints(corridor[i - 1], corridor[i]).value();
        for (const Vector3& end : {portal.left, portal.right}) {
            EXPECT_LT(glm::distance(query.CreateLocation(end, corridor[i - 1]).position, end), 0.15f);
            EXPECT_LT(glm::distance(query.CreateLocation(end, corridor[i]).position, end), 0.15f);
        }
    }
    // Holds because the corridor has more than two polygons, so its ends are not neighbours.
    EXPECT_FALSE(query.GetPortalPoints(corridor.front(), corridor.back()));
    EXPECT_NEAR(query.CreateLocation({25, 7, 25}, corridor.back()).position.y, 0, 0.06f);
    EXPECT_EQ(Corridor(query, {-25, 0, -25}, {-25, 0, -25}).size(), 1u);
}

TEST_F(NavigationTest, AnUnreachableGoalAndAFullNodePoolEndNearestTheGoal) {
    // The wall is 70 long on ground of 60, so there is no way round it. Its near face is at x =
    // 19, and the mesh stops about 1 before that, hence the expected 18.
    Bake("{BoxCollider: {size: [2, 8, 70]}, position: [20, 0, 0]}, " + std::string(kHouse));
    EXPECT_NEAR(NavigationQuery::CalculatePath({-20, 0, 0}, {26, 0, 0}).back().x, 18, 0.6f);

    NavigationQuery wide(100);
    // With 4 nodes the search runs out before it reaches the goal and gives a shorter corridor,
    // but not an empty one.
    NavigationQuery narrow(4);
    const auto whole = Corridor(wide, {-25, 0, -25}, {26, 0, 25});
    EXPECT_THAT(Corridor(narrow, {-25, 0, -25}, {26, 0, 25}).size(),
                testing::AllOf(testing::Gt(0u), testing::Lt(whole.size())));
}

TEST_F(NavigationTest, AQueryOfAGivenMeshFindsTheReachablePointNearestAGoal) {
    const auto walled = Bake("{BoxCollider: {size: [2, 8, 70]}, position: [20, 0, 0]}", "walled");
    Bake(kHouse, "open");  // active, but not asked
    NavigationQuery query(walled->Mesh(), 1000);
    // On the open mesh this goal could be reached, and the origin below would lie under the house,
    // so both answers show which mesh was asked.
    EXPECT_NEAR(query.FindReachablePoint({-20, 0, 0}, {26, 0, 0}, kReach).value().x, 18, 0.6f);
    EXPECT_LT(glm::distance(query.FindReachablePoint({-20, 0, 0}, {0, 0, 0}, kReach).value(), Vector3(0)), 0.1f);
    // The goal is 70 beyond the edge of the ground, and in the next check the start is 30 above
    // it; the reach is 10.
    EXPECT_FALSE(query.FindReachablePoint({-20, 0, 0}, {100, 0, 0}, kReach));
    EXPECT_FALSE(query.FindReachablePoint({-20, 30, 0}, {0, 0, 0}, kReach));
}

TEST_F(NavigationTest, SearchesFailOffTheMeshAndWithoutOne) {
    const auto surface = Bake(kHouse);
    EXPECT_TRUE(NavigationQuery::CalculatePath({20, 0, 0}, {100, 0, 0}).empty());

    NavigationQuery begun(100);
    // No step of the search is made before the surface is destroyed, so ending it gives just one
    // polygon, and it must still end in order without its surface.
    begun.BeginFindPath(begun.MapLocation({-20, 0, 0}, kReach), begun.MapLocation({20, 0, 0}, kReach));
    surface->GetSceneObject()->DestroyNow();
    EXPECT_EQ(begun.EndFindPath(100).size(), 1u);

    NavigationQuery query(100);
    int done = 0;
    EXPECT_EQ(query.BeginFindPath(query.MapLocation({}, kReach), query.MapLocation({}, kReach)), PathStatus::Failure);
    EXPECT_EQ(query.UpdateFindPath(10, done), PathStatus::Failure);
    EXPECT_TRUE(query.EndFindPath(100).empty());
}

TEST_F(NavigationTest, ACostlyAreaIsWalkedAround) {
    const auto surface = Bake("{position: [-17, 0, -17], NavigationVolume: {area: 4, size: 8}}");
    EXPECT_LT(Detour({-24, 0, -17}, {-10, 0, -17}), 0.1f);
    surface->SetAreaCost(4, 20);
    // The volume covers x from -21 to -13, with the straight way through its middle. Going round
    // two corners takes about 5 + 8 + 5 = 18 instead of 14, a detour of about 4.
    EXPECT_GT(Detour({-24, 0, -17}, {-10, 0, -17}), 2);
}

TEST_F(NavigationTest, AHoleFollowsItsObstacleAndOutlastsItByAFrame) {
    Bake("");
    const auto stone = Spawn("{NavigationObstacle: {radius: 4, height: 10}}");
    // Turned by 45 degrees, the thin box runs from its centre towards (-15, 0, -21) and leaves
    // (-15, 0, -15) free. A turn in the wrong direction would swap the two results.
    Spawn("{position: [-18, 0, -18], rotation: [0, 45, 0], NavigationObstacle: {shape: Box, size: [12, 2, 1]}}");
    Step();
    EXPECT_GT(Gap({0, 0, 0}), 4);
    EXPECT_GT(Gap({-15, 0, -21}), 0.6f);
    EXPECT_LT(Gap({-15, 0, -15}), 0.1f);

    stone->SetPosition({15, 0, 0});
    Step();
    EXPECT_LT(Gap({0, 0, 0}), 0.1f);

    stone->DestroyNow();
    Step();
    // The hole is still there in the first step after the obstacle is destroyed and closes in the
    // second.
    EXPECT_GT(Gap({15, 0, 0}), 4);
    Step();
    EXPECT_LT(Gap({15, 0, 0}), 0.1f);
}

TEST_F(NavigationTest, AnAgentWalksRoundAHouseAtItsSpeed) {
    Bake(kHouse);
    // Starting at z = 1 makes one way round the house shorter than the other, so the choice does
    // not hang on a tie.
    const auto agent = Spawn("{position: [-12, 0, 1], NavigationAgent: {speed: 10, stoppingDistance: 1}}")
                           ->GetComponent<NavigationAgent>();
    ASSERT_TRUE(agent->SetDestination({12, 0, 1}));
    Step();
    EXPECT_NEAR(glm::length(agent->Velocity()), 10, 0.01f);
    EXPECT_TRUE(RunUntil(
        [&] {
            // Checked whenever the condition is asked: the agent is outside the house as long as
            // the larger of |x| and |z| exceeds 5.
            EXPECT_GT(std::max(std::abs(agent->Position().x), std::abs(agent->Position().z)), 5);
            return agent->Velocity() == Vector3();
        },
        3));
    // It halts at its stopping distance of 1 and not on the goal.
    EXPECT_NEAR(glm::distance(agent->Position(), {12, 0, 1}), 1, 0.02f);
    EXPECT_GT(agent->GetSceneObject()->Forward().x, 0.7f);
}

TEST_F(NavigationTest, BadBakesAreRefused) {
    EXPECT_THAT(
        [&] {
            AddContent(
                {{"air.yaml", "template: {name: Air}"}, {"mesh.yaml", "{asset: NavigationData, bake: {scene: air}}"}});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("mesh.yaml:1.*no collider")));

    Bake(kHouse);
    BakedNavigation baked = Load<NavigationData>("field-mesh")->Baked();
    const std::vector<std::uint8_t> bytes = baked.ToBytes();
    EXPECT_THROW(BakedNavigation::FromBytes(std::span(bytes).first(bytes.size() - 1)), std::runtime_error);
    // The length is right this time, so reading has to check the content of the connections as
    // well.
    baked.layers.front().connections[0] = 1;
    EXPECT_THROW(BakedNavigation::FromBytes(baked.ToBytes()), std::runtime_error);
}

}  // namespace
}  // namespace Engine
