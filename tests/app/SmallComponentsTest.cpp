/*
 * Spawns small scenes from text, lets time pass or calls a component directly, and compares
 * positions, rotations, sibling order, activity and material properties with values worked out by
 * hand. The tests keep no state in common; each describes its own objects and names the ones it
 * looks up later.
 */
#include "app/api/BezierCurve.h"
#include "app/debug/SceneTools.h"
#include "engine/particles/ParticleSystem.h"
#include "support/game/ServiceTest.h"

namespace {

using namespace VEK::Pelora;
using SmallComponentsTest = Testing::ServiceTest;

TEST_F(SmallComponentsTest, ParticlesTravelAlongTheCurveOverTheirLifetime) {
    const Ref<SceneObject> effect = Spawn(R"(
        BezierCurve: {_controlPoint1: ^self, _controlPoint2: ^Top, _controlPoint3: ^End}
        ParticleSystem:
        ParticleFollowBezierCurve: {_bezierCurve: ^self, _particleSystem: ^self}
        children: [{name: Top, position: [0, 8, 0]}, {name: End, position: [4, 0, 0]}])");
    const auto particles = effect->GetComponent<ParticleSystem>();
    particles->Stop();
    particles->Emit(1);
    // With a lifetime of one second, the two steps of 0.25 s below bring the particle to exactly
    // half of its life.
    particles->Particles()[0].startLifetime = particles->Particles()[0].remainingLifetime = 1;
    Step(2, 0.25f);
    // Halfway along the quadratic curve: 0.25 * (0, 0, 0) + 0.5 * (0, 8, 0) + 0.25 * (4, 0, 0) =
    // (1, 4, 0).
    EXPECT_TRUE(Approximately(particles->Particles()[0].position, {1, 4, 0}));
}

TEST_F(SmallComponentsTest, FollowersTakeOverOnlyTheChosenAnglesAndOnlyContinuouslyIfTold) {
    const Ref<SceneObject> scene = Spawn(R"(children: [
        {name: Target, rotation: [20, 0, 0], ConstantRotation: [0, 90, 0]},
        {name: Once, MimicRotation: {_transformFollower: ^self, _transformTarget: ^Target, rotationFollowType: [FollowX, FollowY]}},
        {name: Always, MimicRotation: {_transformFollower: ^self, _transformTarget: ^Target, rotationFollowType: [FollowY, Continuous]}},
        {name: Away, position: [-3, 0, 0], RotateTowards: {_transformFollower: ^self, _transformTarget: ^Target, rotationFollowType: [FollowY]}}])");
    // The target turns 90 degrees a second about y, so it stands at 45 after this. Once keeps the
    // angles from the start, x 20 and y 0, while Always has y 45 and leaves x alone. Away sits at
    // x -3 with the target at 0; its yaw of 270 points along -x, with z as forward.
    RunFor(0.5f);
    for (const auto& [name, degrees] :
         {std::pair{"Once", Vector3(20, 0, 0)}, {"Always", {0, 45, 0}}, {"Away", {0, 270, 0}}}) {
        EXPECT_LT(Angle(scene->Find(name)->Rotation(), FromEuler(degrees)), 0.1f) << name;
    }
}

TEST_F(SmallComponentsTest, TheTranslatorGoesRoundItsPoints) {
    const Ref<SceneObject> scene = Spawn(R"(children: [{name: A, position: [1, 0, 0]}, {name: B, position: [2, 0, 0]},
        {name: Mover, PingPongTranslator: {_points: [^A, ^B], _index: 1, time: 1}}])");
    scene->GetComponentInChildren<PingPongTranslator>()->Begin();
    for (const float x : {2.0f, 1.0f, 2.0f}) {
        // One step covers a whole leg, as time is 1. From index 1 the mover reaches B, wraps round
        // to A and comes back to B.
        Step(1, 1);
        EXPECT_EQ(scene->Find("Mover")->Position().x, x);
    }
}

TEST_F(SmallComponentsTest, ObjectsReorderOrHideThemselves) {
    const Ref<SceneObject> scene = Spawn(R"(children: [{name: Guide, tag: EditorOnly, DeactivateOnRuntime: },
        {name: Late, active: false, ReorderSiblingsOnActivation: {_shouldRunOnEnable: true, _siblingPosition: First}}])");
    Step();
    EXPECT_FALSE(scene->Child(0)->IsActiveSelf());
    // No step follows, so the reordering has to happen within the activation itself.
    scene->Child(1)->SetActive(true);
    EXPECT_EQ(scene->Child(0)->Name(), "Late");
}

TEST_F(SmallComponentsTest, MigrationCopiesOnlyThePropertiesThatAMaterialHas) {
    AddContent({{"paint.yaml", "asset: Material"}});
    Load<Material>("paint")->SetFloat(PropertyId("_Old"), 3);
    Spawn(
        "MaterialPropertiesMigrate: {_materials: [paint], _materialProperties: {Float: [{Old: _Old, New: _New}, {Old: "
        "_None, New: _Other}]}}")
        ->GetComponent<MaterialPropertiesMigrate>()
        ->Migrate();
    // The second pair names a source that the material lacks, so its target must not appear, not
    // even with a default value.
    EXPECT_EQ(Load<Material>("paint")->GetFloat(PropertyId("_New")), 3);
    EXPECT_FALSE(Load<Material>("paint")->HasProperty(PropertyId("_Other")));
}

}  // namespace
