/*
 * Loads a place's model as bare content, bakes navigation for it, and checks that its listed
 * points can be reached from one another and that the arrival view is cheap enough to draw. SetUp
 * builds and spawns the scene before a test body runs; the bodies then take the search ends and
 * the camera position from the Place parameter. Both tests run once for each Place listed at the
 * end.
 */
#include <fmt/format.h>

#include "engine/navigation/NavigationQuery.h"
#include "engine/render/Graphics.h"
#include "pack/Folders.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

struct Place {
    std::string name;
    /// The first is where the player arrives; the others are the far ends of the place.
    std::vector<Vector3> points;
};

/// Shows one place as the art scripts made it, with nothing of the game in it.
class SceneryTest : public Testing::EngineTest, public testing::WithParamInterface<Place> {
protected:
    // The scene names the navigation asset and the bake names the scene back, so both go in with
    // the model in one call, before the spawn asks for them.
    void SetUp() override {
        Pack::Files art;
        Pack::ReadFolder(Testing::BuildFolder() + "/sample/media", art);
        const std::string model = "art/models/" + GetParam().name;
        AddContent({{model + ".glb", art.at(model + ".glb")},
                    {"navigation.yaml", "{asset: NavigationData, bake: {scene: place}}"},
                    {"place.yaml", "template: {from: " + model +
                                       ", NavigationSurface: navigation, overrides: {Walkable: {MeshCollider: {}}, "
                                       "NightLights: {active: false}}}"}});
        Spawn("from: place");
        Step();
    }
};

TEST_P(SceneryTest, OneSearchOfThePlayerLeadsFromAnyEndToAnyOther) {
    constexpr int kPlayerNodeLimit = 100;
    NavigationQuery query{kPlayerNodeLimit};
    for (const Vector3& from : GetParam().points) {
        SCOPED_TRACE(fmt::format("from {}, {}", from.x, from.z));
        const NavigationLocation start = query.MapLocation(from, Vector3{10});
        // The lookup reaches 10 units along each axis and may settle on ground well away from the
        // point, so this check refuses a match that is 0.2 or more off.
        EXPECT_LT(glm::distance(start.position, from), 0.2f);
        for (const Vector3& to : GetParam().points) {
            const NavigationLocation end = query.MapLocation(to, Vector3{10});
            int iterations = 0;
            query.BeginFindPath(start, end);
            query.UpdateFindPath(10'000, iterations);
            const std::vector<PolygonId> corridor = query.EndFindPath(kPlayerNodeLimit);
            // A corridor that stops in another polygon is only a partial path and fails. The empty
            // check must come first, since back() needs an element.
            EXPECT_TRUE(!corridor.empty() && corridor.back() == end.polygon) << "to " << to.x << ", " << to.z;
        }
    }
}

TEST_P(SceneryTest, TheViewOnArrivalKeepsToTheTriangleBudget) {
    // For the village, whose first point is (-7, 0, -3), the eye stands at (-7, 31.8, -37.2).
    const Vector3 eye = GetParam().points.front() + Vector3{0, 31.8f, -34.2f};
    Spawn("{rotation: [55, -35, 0], SunLight: {}}");
    Spawn(fmt::format("{{position: [{}, {}, {}], rotation: [42, 0, 0], Camera: {{fieldOfView: 32}}}}", eye.x, eye.y,
                      eye.z));
    Step();
    Photograph("scenery-" + GetParam().name);

    const DrawStats& stats = Global<Graphics>().LastStats();
    EXPECT_GT(stats.triangles, 0u);
    // Shadow triangles are left out of the budget: 40,000 drawn with 18,000 of them for shadows
    // count as 22,000.
    EXPECT_LT(stats.triangles - stats.shadowTriangles, 25'000u);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, SceneryTest,
    testing::Values(
        Place{"village",
              {{-7, 0, -3},
               {10, 0, 29.5f},
               {-24, 0, 3},
               {-37, 0, 9},
               {-36, 0, -11},
               {37, 0, -5},
               {32.5f, 0, 19},
               {7, 0, -26}}},
        Place{"forest", {{0, 0, -23}, {0, 0, -28.5f}, {3, 0, 27.5f}, {-20, 0, -19}, {-31, 0, 8}, {35.5f, 0, 6}}},
        Place{"lakeside", {{-16, 0, -14}, {-16, 0, -19.5f}, {16, 0, 16.5f}, {-30, 0, 8}, {26, 0, -14}, {-6, 0, 6}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
