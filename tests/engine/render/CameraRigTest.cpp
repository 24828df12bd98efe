/*
 * Checks through the camera's position, rotation and field of view how a brain picks and blends
 * rigs and how a rig trails its target. The fixture spawns one camera whose brain blends over two
 * seconds. Each test spawns rigs and lets time pass with Step or RunFor before it reads the
 * camera.
 */
#include "engine/render/rigs/CameraRig.h"

#include "engine/render/Camera.h"
#include "engine/render/rigs/CameraRigBrain.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class CameraRigs : public Testing::EngineTest {
protected:
    Ref<CameraRig> Rig(const std::string& yaml) { return Spawn(yaml)->GetComponent<CameraRig>(); }

    Ref<SceneObject> camera = Spawn("{Camera: , CameraRigBrain: {defaultBlendTime: 2}}");
    Ref<CameraRigBrain> brain = camera->GetComponent<CameraRigBrain>();
};

TEST_F(CameraRigs, TheCameraCutsToTheFirstRigAndEasesToTheNextLeader) {
    const auto opening = Rig("{position: [100, 0, 0], CameraRig: {priority: 100, fieldOfView: 60}}");
    const auto player = Rig("{CameraRig: {fieldOfView: 40}}");
    Step();
    EXPECT_EQ(camera->Position().x, 100);

    opening->SetPriority(0);
    RunFor(1);
    // One second is half of the two-second blend: x is half way from 100 to 0, the field of view
    // half way from 60 to 40.
    EXPECT_NEAR(camera->Position().x, 50, 0.1f);
    EXPECT_NEAR(camera->GetComponent<Camera>()->FieldOfView(), 50, 0.1f);

    player->GetSceneObject()->DestroyNow();
    Step();
    EXPECT_NEAR(camera->Position().x, 50, 0.1f) << "an interrupted blend goes on from where it is";
    brain->SetDefaultBlendTime(0);
    RunFor(2);
    EXPECT_EQ(camera->Position().x, 100);

    Rig("{position: [7, 0, 0], CameraRig: {priority: 0}}");
    Step();
    EXPECT_EQ(camera->Position().x, 7) << "the newer of two equals leads, and a blend time of 0 cuts";
}

TEST_F(CameraRigs, ARigJumpsToANewTargetThenLagsBehindItWithoutSwinging) {
    const auto rig = Rig("{CameraRig: {followOffset: [0, 10, -10], damping: 0.5}}");
    const auto hero = Spawn("{position: [50, 0, 0]}");
    rig->SetFollowTarget(hero);
    rig->SetLookAtTarget(hero);
    Step();
    EXPECT_EQ(camera->Position(), Vector3(50, 10, -10));

    hero->SetPosition({60, 0, 0});
    RunFor(0.5f);
    // The time run equals the damping of 0.5, and the target moved 10: 50 + 10 * (1 - 1/e) is
    // 56.3.
    EXPECT_NEAR(camera->Position().x, 56.3f, 0.1f);
    EXPECT_LT(Angle(camera->Rotation(), FromEuler({45, 0, 0})), 0.1f);

    hero->DestroyNow();
    Step();
    EXPECT_NEAR(camera->Position().x, 56.3f, 0.1f);
}

}  // namespace
}  // namespace Engine
