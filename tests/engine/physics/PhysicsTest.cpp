/*
 * Tests rays, collision shapes, bodies and triggers on objects spawned from short YAML texts. The
 * ray and shape tests are tables: a case spawns its objects, compares them with a point or with
 * another shape, and destroys them at once so that they cannot disturb the next. Raycasts are
 * asked without a Step before them, except where triggers are tested along with them, while bodies
 * and triggers change as Step runs frames. Expected values follow from the sizes, scales and turns
 * in the texts.
 */
#include <fmt/format.h>

#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using PhysicsTest = Testing::EngineTest;

Ray Down(float x, float z) {
    // The direction is 2 long on purpose for the tests below: a ray's length has to count in world
    // units and not in multiples of its direction.
    return {{x, 50, z}, {0, -2, 0}};
}

TEST_F(PhysicsTest, RaysMeetShapesWhereTheyStand) {
    // Turned by 90 degrees, the box 4 wide in x reaches 2 along z and 0.5 along x, so a ray at z =
    // 1.9 hits and one at x = 1.9 misses. At 45 degrees the pair (1, -1) and (1, 1) tells the
    // sense of the turn. The capsule is struck 0.6 off its axis: its upper cap is centred at 2 and
    // adds √(1 - 0.36) = 0.8, giving 2.8. A ray that starts inside a box does not hit it, but
    // triggers and boxes without thickness are hit.
    const struct {
        const char* object;
        Ray ray;
        std::optional<Vector3> point;
    } cases[] = {
        {"{BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}", {{3, 40, -33}, {0, -1, 1}}, Vector3(3, 0, 7)},
        {"{scale: [4, 2, 1], rotation: [0, 90, 0], BoxCollider: }", Down(0, 1.9f), Vector3(0, 1, 1.9f)},
        {"{scale: [4, 2, 1], rotation: [0, 90, 0], BoxCollider: }", Down(1.9f, 0), {}},
        {"{scale: [4, 2, 1], rotation: [0, 45, 0], BoxCollider: }", Down(1, -1), Vector3(1, 1, -1)},
        {"{scale: [4, 2, 1], rotation: [0, 45, 0], BoxCollider: }", Down(1, 1), {}},
        {"{BoxCollider: {size: [4, 0, 4]}}", Down(1, 1), Vector3(1, 0, 1)},
        {"{BoxCollider: {size: 4}}", {{0, 1, 0}, kForward}, {}},
        {"{position: [5, 0, 0], CapsuleCollider: {radius: 1, height: 6}}", Down(5.6f, 0), Vector3(5.6f, 2.8f, 0)},
        {"{scale: 2, CapsuleCollider: {isTrigger: true}}", Down(0, 0), Vector3(0, 1, 0)},
        {"{scale: 2, CapsuleCollider: }", Down(0.9f, 0.9f), {}},
    };
    for (const auto& [yaml, ray, point] : cases) {
        SCOPED_TRACE(yaml);
        const auto object = Spawn(yaml);
        const auto hit = Raycast(ray, 1000);
        ASSERT_EQ(hit.has_value(), point.has_value());
        if (hit) EXPECT_LT(glm::distance(hit->point, *point), 0.02f);
        object->DestroyNow();
    }
}

/// A shape of a template, placed where an object shows the template, is the shape of the same collider on that object.
TEST_F(PhysicsTest, AShapeTransformedIsTheShapeOfItsColliderPlacedSo) {
    const struct {
        const char* collider;
        Vector3 position, degrees, scale;
    } cases[] = {
        {"BoxCollider: {center: [1, 2, 0], size: [3, 1, 2]}", {4, 0, -2}, {0, 45, 0}, Vector3(1)},
        {"BoxCollider: {center: [0, 1, 1], size: [1, 2, 3]}", {-3, 1, 5}, {0, 90, 30}, {2, 3, 0.5f}},
        {"CapsuleCollider: {center: [0, 1, 0], radius: 0.5, height: 3}", {2, 0, 2}, {0, 180, 0}, {2, 1, 3}},
    };
    for (const auto& [collider, position, degrees, scale] : cases) {
        SCOPED_TRACE(collider);
        const auto original = Spawn(fmt::format("{{{}}}", collider));
        const auto placed = Spawn(
            fmt::format("{{position: [{}, {}, {}], rotation: [{}, {}, {}], scale: [{}, {}, {}], {}}}", position.x,
                        position.y, position.z, degrees.x, degrees.y, degrees.z, scale.x, scale.y, scale.z, collider));
        // The left side moves the finished shape of an untouched object by a matrix; the right
        // side lets the collider work out its shape from the object's own placement. Both must
        // agree in centre, turn and size.
        const CollisionShape moved = original->GetComponent<Collider>()->WorldShape().Transformed(
            ComposeMatrix(position, FromEuler(degrees), scale));
        const CollisionShape wanted = placed->GetComponent<Collider>()->WorldShape();
        EXPECT_LT(glm::distance(moved.center, wanted.center), 0.001f);
        EXPECT_LT(Angle(moved.rotation, wanted.rotation), 0.01f);
        EXPECT_LT(glm::distance(moved.size, wanted.size), 0.001f);
        EXPECT_TRUE(moved.Overlaps(wanted));
        original->DestroyNow();
        placed->DestroyNow();
    }
}

TEST_F(PhysicsTest, ShapesThatGoLessThanADepthIntoEachOtherOnlyTouch) {
    const CollisionShape box{CollisionShape::Kind::Box, Vector3(0), Quaternion(1, 0, 0, 0), Vector3(1)};
    CollisionShape other = box;
    // The size of a shape counts from its centre, so these boxes meet at a distance of 2. At 1.995
    // they overlap by 0.005, less than the depth of 0.01; at 1.98 they overlap by 0.02.
    other.center.x = 1.995f;
    EXPECT_TRUE(box.Overlaps(other));
    EXPECT_FALSE(box.Overlaps(other, 0.01f));
    other.center.x = 1.98f;
    EXPECT_TRUE(box.Overlaps(other, 0.01f));
}

TEST_F(PhysicsTest, AColliderWhoseMeshIsNotThereSpoilsNoRayAndNoTrigger) {
    // The collider without a mesh lies in the ray's path and within the trigger, so both the ray
    // and the Step have to pass over it.
    Spawn("{name: Hill, position: [0, 0.4, 0]}")->AddComponent<MeshCollider>();
    Spawn("{name: Ground, BoxCollider: {isTrigger: true}, RigidBody: {isKinematic: true}}");
    Step();
    EXPECT_EQ(Raycast(Down(0, 0), 100).value().collider->Name(), "Ground");
}

TEST_F(PhysicsTest, ARayTakesTheNearestActiveColliderOfItsLayersWithinItsLength) {
    const auto roof = Spawn("{name: Roof, position: [0, 10, 0], BoxCollider: }");
    Spawn("{name: Ground, layer: Ground, BoxCollider: }");
    const auto nameOfHit = [](float length, LayerMask layers = LayerMask::All()) {
        const auto hit = Raycast(Down(0, 0), length, layers);
        return hit ? hit->collider->Name() : "";
    };
    EXPECT_EQ(nameOfHit(100), "Roof");
    // The roof's top is at 10.5, which is 39.5 below the start of the ray, so 39 falls just short.
    EXPECT_EQ(nameOfHit(39), "");
    EXPECT_EQ(nameOfHit(100, LayerMask::Of(LayerNamed("Ground"))), "Ground");
    // No Step follows the move, so a ray must see the new position at once.
    roof->SetPosition({0, -10, 0});
    EXPECT_EQ(nameOfHit(100), "Ground");
    roof->SetPosition({0, 10, 0});
    roof->SetActive(false);
    EXPECT_EQ(nameOfHit(100), "Ground");
}

TEST_F(PhysicsTest, AMeshColliderTakesTheShownMesh) {
    Register<MeshRenderer>();
    const auto ramp = MakeOwned<Mesh>(
        MeshGeometry{.positions = {{0, 0, 0}, {0, 1, 1}, {1, 0, 0}}, .normals = {kUp, kUp, kUp}, .indices = {0, 1, 2}});
    const auto object = Spawn("{position: [0, 1, 0], scale: [10, 2, 10], MeshRenderer: , MeshCollider: }");
    // The mesh arrives after the collider was made, so the collider cannot rely on what the
    // renderer showed at first.
    object->GetComponent<MeshRenderer>()->SetMesh(ramp);

    EXPECT_EQ(object->GetComponent<Collider>()->WorldBounds().Size(), Vector3(10, 2, 10));
    // Scaled by 10, z = 5 is halfway up the ramp: 0.5 * 2 plus the object's height of 1 gives 2.
    // The point (8, 8) lies within the bounds but beyond the slanted edge of the triangle.
    EXPECT_NEAR(Raycast(Down(1, 5), 100).value().point.y, 2, 1e-3);
    EXPECT_FALSE(Raycast(Down(8, 8), 100));
}

TEST_F(PhysicsTest, ABodyFliesTheSameArcAtAnyFrameRate) {
    for (const int frames : {4, 120}) {
        const auto body = Spawn("{RigidBody: }")->GetComponent<RigidBody>();
        body->SetVelocity({2, 9.81f, 0});
        // Both runs last 2 seconds, in steps of 0.5 or 1/60. With gravity at 9.81 the height is
        // 9.81 * 2 - 9.81 * 4 / 2 = 0. Adding the new velocity times the step would end about 4.9
        // too low with the long steps.
        Step(frames, 2.0f / static_cast<float>(frames));
        EXPECT_LT(glm::distance(body->Position(), {4, 0, 0}), 1e-3f);
    }
}

TEST_F(PhysicsTest, ATriggerReportsEachBodyThatEntersAndLeavesOnce) {
    const auto gate =
        Spawn("{rotation: [0, 45, 0], BoxCollider: {size: 10, isTrigger: true}}")->GetComponent<Collider>();
    // This collider stands inside the gate but has no body, so it must not appear in the log.
    Spawn("{name: Ground, BoxCollider: }");
    const auto walker = Spawn(R"({position: [6, 0, 6], RigidBody: {isKinematic: true},
                                  children: [{name: Walker, CapsuleCollider: {height: 3}}]})");
    std::string seen;
    gate->triggerEntered.Add([&](const Ref<Collider>& other) { seen += "+" + other->Name(); });
    gate->triggerExited.Add([&](const Ref<Collider>& other) { seen += "-" + other->Name(); });
    const auto seenAfterMoveTo = [&](Vector3 position) {
        walker->SetPosition(position);
        // The second frame would show a report that is repeated while nothing changes.
        Step(2);
        return std::exchange(seen, {});
    };

    // The turned gate's bounds reach 7.07 along x and z and hold this point, but its face is 5
    // away along the diagonal and the walker 8.49. At 3.7 the walker's axis is still 5.23 away, so
    // it enters by its radius.
    EXPECT_EQ(seenAfterMoveTo({6, 0, 6}), "");
    EXPECT_EQ(seenAfterMoveTo({3.7f, 0, 3.7f}), "+Walker");
    EXPECT_EQ(seenAfterMoveTo({0, 0, 0}), "");
    EXPECT_EQ(seenAfterMoveTo({20, 0, 0}), "-Walker");

    // Switching the walker off from within the entering report must still bring the matching exit.
    gate->triggerEntered.Add([&] { walker->SetActive(false); });
    EXPECT_EQ(seenAfterMoveTo({0, 0, 0}), "+Walker-Walker");
}

}  // namespace
}  // namespace Engine
