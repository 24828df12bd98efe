/*
 * Checks that drawing a mesh leaves what game code can see of it unchanged: ray hits, bounds,
 * pictures, vertices and indices. The fixture writes three hilly meshes and two materials as
 * content text and places a camera above them; the tests then spawn objects, call Draw and
 * compare. The values to compare with are taken before the drawing step under test, because a
 * drawn mesh no longer gives out its whole geometry.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// A rolling square of `side` by `side` vertices, eight units across, with normals, colours and texture coordinates.
std::string HillAsset(const std::string& name, int side, int sections = 1) {
    std::string positions;
    std::string normals;
    std::string colors;
    std::string uvs;
    // There is one gap fewer than there are vertices, so the last vertex lands on +4; `side` must
    // be at least 2 or this divides by zero.
    const float step = 8.0f / static_cast<float>(side - 1);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float x = -4 + step * static_cast<float>(column);
            const float z = -4 + step * static_cast<float>(row);
            const float y = 0.5f * std::sin(x) * std::cos(z);
            // For y = 0.5 sin(x) cos(z) the normal is (-dy/dx, 1, -dy/dz). The slope along z is
            // already negative, so the last part comes out positive.
            const Vector3 normal =
                Normalized(Vector3(-0.5f * std::cos(x) * std::cos(z), 1, 0.5f * std::sin(x) * std::sin(z)));
            positions += fmt::format("[{}, {}, {}],", x, y, z);
            normals += fmt::format("[{}, {}, {}],", normal.x, normal.y, normal.z);
            colors += (row + column) % 2 ? "'#F08040'," : "'#40C0F0',";
            uvs += fmt::format("[{}, {}],", x / 8 + 0.5f, z / 8 + 0.5f);
        }
    }
    std::string indices;
    int triangles = 0;
    for (int row = 0; row + 1 < side; ++row) {
        for (int column = 0; column + 1 < side; ++column) {
            const int corner = row * side + column;
            // Each cell becomes two triangles that share a diagonal and run the same way round.
            // With 12 vertices a side, the first cell gives 0, 12, 13 and 0, 13, 1.
            indices += fmt::format("{}, {}, {}, {}, {}, {},", corner, corner + side, corner + side + 1, corner,
                                   corner + side + 1, corner + 1);
            triangles += 2;
        }
    }
    // Section ends count indices, not triangles. A side of 12 has 121 cells and 242 triangles, so
    // the ends are 363 and 726. Any value of `sections` other than 1 gives two halves.
    const std::string ends =
        sections == 1 ? "" : fmt::format(", sectionEnds: [{}, {}]", triangles / 2 * 3, triangles * 3);
    return fmt::format(
        "  {}: {{asset: Mesh, geometry: {{positions: [{}], normals: [{}], colors: [{}], uvs: [{}], "
        "indices: [{}]{}}}}}\n",
        name, positions, normals, colors, uvs, indices, ends);
}

class DrawnMeshTest : public Testing::EngineTest {
protected:
    DrawnMeshTest() {
        Global<Screen>().SetSize(160, 120);
        AddContent({{"a.yaml",
                     "assets:\n" + HillAsset("Hill", 30) + HillAsset("Terraces", 12, 2) + HillAsset("Mound", 12) + R"(
  Grey: {asset: Material, properties: {_BaseColor: "#C0C0C0"}}
  Red: {asset: Material, properties: {_BaseColor: "#FF4040"}}
)"}});
        Spawn("{position: [0, 9, -9], rotation: [45, 0, 0], Camera: {background: Color}}");
    }

    static Owned<Texture> Draw() { return Global<Graphics>().CaptureScreen(); }

    // Casts 15 by 12 slightly slanted rays from above, over an area wider than the mesh. Misses
    // are kept as empty entries, so that two lists can be compared ray by ray.
    static std::vector<std::optional<RayHit>> Rays(LayerMask layers) {
        std::vector<std::optional<RayHit>> hits;
        for (float x = -5; x <= 5; x += 0.7f) {
            for (float z = -5; z <= 5; z += 0.9f) hits.push_back(Raycast({{x, 20, z}, {0.1f, -1, 0.05f}}, 100, layers));
        }
        return hits;
    }

    // Compares points and normals exactly, without tolerance. The check of has_value comes first
    // and leaves the helper on a difference, so an empty hit is never dereferenced.
    static void ExpectSameHits(const std::vector<std::optional<RayHit>>& hits,
                               const std::vector<std::optional<RayHit>>& expected) {
        ASSERT_EQ(hits.size(), expected.size());
        for (size_t i = 0; i < hits.size(); ++i) {
            ASSERT_EQ(hits[i].has_value(), expected[i].has_value()) << i;
            if (!hits[i]) continue;
            EXPECT_EQ(hits[i]->point, expected[i]->point) << i;
            EXPECT_EQ(hits[i]->normal, expected[i]->normal) << i;
        }
    }
};

TEST_F(DrawnMeshTest, RaysAndBoundsMeetADrawnMeshAsBeforeAlsoForAColliderMadeLater) {
    for (const char* mesh : {"Hill", "Terraces"}) {
        SCOPED_TRACE(mesh);
        // The text stops before its closing brace so that the second object can add a layer to the
        // same description.
        const std::string hill = fmt::format(
            "{{position: [1, 0, 2], rotation: [0, 30, 0], MeshRenderer: {{mesh: a#{}, materials: [a#Grey, a#Red]}}, "
            "MeshCollider: ",
            mesh);
        const auto first = Spawn(hill + "}");
        const auto hits = Rays(LayerMask::All());
        // Two lists of misses would also be equal, so more than 60 of the 180 rays have to hit.
        ASSERT_GT(std::ranges::count_if(hits, [](const auto& hit) { return hit.has_value(); }), 60);
        const Bounds bounds = first->GetComponent<MeshRenderer>()->WorldBounds();
        EXPECT_EQ(first->GetComponent<MeshCollider>()->WorldBounds(), bounds);

        // The hits and bounds above were taken before this first drawing; those below must match
        // them exactly.
        const Owned<Texture> picture = Draw();
        EXPECT_TRUE(std::ranges::equal(Draw()->Pixels(), picture->Pixels()));
        ExpectSameHits(Rays(LayerMask::All()), hits);
        EXPECT_EQ(first->GetComponent<MeshRenderer>()->WorldBounds(), bounds);

        // This collider is made only after the mesh was drawn. Its twin stands in the same place,
        // so the rays are limited to layer 3 to meet the new one alone, while the picture must not
        // change by a second copy.
        const auto later = Spawn(hill + ", layer: 3}");
        EXPECT_EQ(later->GetComponent<MeshCollider>()->WorldBounds(), bounds);
        EXPECT_EQ(later->GetComponent<MeshRenderer>()->WorldBounds(), bounds);
        ExpectSameHits(Rays(LayerMask::Of(3)), hits);
        EXPECT_TRUE(std::ranges::equal(Draw()->Pixels(), picture->Pixels()));
        // Both objects have to go before the next mesh is tried, or its rays and pictures would
        // meet them too.
        first->DestroyNow();
        later->DestroyNow();
    }
}

TEST_F(DrawnMeshTest, ASmallMeshLooksTheSameMergedAfterItWasDrawnInACrowd) {
    const std::string mound = "{MeshRenderer: {mesh: a#Mound, materials: [a#Grey]}, position: ";
    const auto alone = Spawn(mound + "[0, 0, 0]}");
    // The picture of the lone mound, taken before any crowd exists, is what the last drawing must
    // reproduce pixel for pixel.
    const Owned<Texture> merged = Draw();
    std::vector<Ref<SceneObject>> crowd;
    // Five more objects with the same mesh and material join the first, which brings about the
    // other way of drawing that the test's name speaks of.
    for (const float x : {-6, -3, 0, 3, 6}) crowd.push_back(Spawn(mound + fmt::format("[{}, 1, 5]}}", x)));
    const Owned<Texture> crowded = Draw();
    for (const auto& other : crowd) other->DestroyNow();
    EXPECT_TRUE(std::ranges::equal(Draw()->Pixels(), merged->Pixels()));
    EXPECT_FALSE(std::ranges::equal(crowded->Pixels(), merged->Pixels())) << "the crowd should be in the picture";
    alone->DestroyNow();
}

/// The rest of the geometry is refused rather than read as a faceted white mesh, which empty lists would say.
TEST_F(DrawnMeshTest, GameCodeReadsTheVerticesOfADrawnMeshAndIsRefusedTheDrawingData) {
    Spawn("{MeshRenderer: {mesh: a#Hill, materials: [a#Grey]}}");
    const auto mesh = Load<Mesh>("a#Hill");
    // This must be a copy taken before Draw, since Geometry throws afterwards.
    const MeshGeometry before = mesh->Geometry();
    Draw();
    EXPECT_EQ(mesh->Positions(), before.positions);
    EXPECT_EQ(mesh->Indices(), before.indices);
    EXPECT_EQ(mesh->SectionEnds(), before.sectionEnds);
    // The expected bounds are worked out afresh by a new mesh made from the copied geometry.
    EXPECT_EQ(mesh->LocalBounds(), Mesh(before).LocalBounds());
    EXPECT_THAT([&] { (void)mesh->Geometry(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr(
                                                     "of the mesh Hill are held only by the graphics device")));
}

}  // namespace
}  // namespace Engine
