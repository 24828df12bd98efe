/*
 * Opens a scene with a camera flight or puts the player's camera straight at the spawn point.
 * ViewportInitializer decides which; for a flight it cuts to the opening rig, blocks input and
 * passes what is needed to SceneOpeningInitializer. That one waits, gives the rig its old priority
 * back so that the brain blends away from it, and lets input go before the blend ends.
 * ViewportInitializer therefore has to run first.
 */
#include "world/camera/SceneOpening.h"

#include "app/api/ISaveService.h"
#include "app/api/Toolbox.h"
#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/render/rigs/CameraRig.h"
#include "engine/render/rigs/CameraRigBrain.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {
namespace {

// Held through Global, because a field of the initializer would start again with each instance.
struct ViewportSession {
    bool isRunningFirstTime = true;
};

}  // namespace

void SceneOpeningInitializer::Describe(Type<SceneOpeningInitializer>& type) {
    type.Field("_sceneOpeningDelayInMs", &SceneOpeningInitializer::_sceneOpeningDelayInMs)
        .Field("_camerasSpeedEngineHostUnitPerSecond", &SceneOpeningInitializer::_camerasSpeedEngineHostUnitPerSecond)
        .Field("_transitionRemainingTimeToActivateInputInMs",
               &SceneOpeningInitializer::_transitionRemainingTimeToActivateInputInMs);
}

Task<std::string> SceneOpeningInitializer::InitializeAsync() {
    if (!_opening) co_return "";
    const Opening opening = std::move(*_opening);  // its block ends with this step, however that ends
    // A moved-from optional still has a value, so it is reset to keep a second run from using it.
    _opening.reset();

    co_await Delay(_sceneOpeningDelayInMs);
    const float distance = glm::distance(opening.playerSpawnPosition, opening.sceneOpeningCamera->Position());
    const float seconds =
        _camerasSpeedEngineHostUnitPerSecond > 0 ? distance / _camerasSpeedEngineHostUnitPerSecond : 0;
    opening.cameraRigBrain->SetDefaultBlendTime(seconds);
    opening.sceneOpeningCamera->SetPriority(opening.priorityToRestore);
    // 30 units at 10 per second blend for 3000 ms; with 500 remaining, input returns after 2500.
    co_await Delay(std::int64_t{TruncateToInt(seconds * 1000)} - _transitionRemainingTimeToActivateInputInMs);
    co_return "";
}

void ViewportInitializer::Describe(Type<ViewportInitializer>& type) {
    type.Field("_priorityForActiveSceneOpeningCamera", &ViewportInitializer::_priorityForActiveSceneOpeningCamera)
        .Field("_sceneOpeningInitializer", &ViewportInitializer::_sceneOpeningInitializer);
}

std::string ViewportInitializer::Initialize() {
    const auto store = Toolbox::Get<ISaveService>();
    const auto keys = Toolbox::Get<ISaveKeyService>();
    const auto scene = Toolbox::Get<ISceneService>();
    const Vector3 spawnPosition = scene->GetPlayerInstantiatePositionAndRotation().position;

    // Cleared even when the flight is then skipped, so a later run never counts as the first.
    const bool isFirstRun = std::exchange(Global<ViewportSession>().isRunningFirstTime, false);
    const bool wasSeen = store->GetInt(keys->KeyForAlreadySeenSceneOpening()) != 0;
    // A seen opening is shown again on the first run of a session, but the never-show key
    // overrules that.
    const bool isSkipped = store->GetInt(keys->KeyForNeverShowSceneOpening()) != 0 || (wasSeen && !isFirstRun);
    if (isSkipped) {
        scene->FindPlayerVirtualCamera()->GetSceneObject()->SetPosition(spawnPosition);
    } else {
        PrepareOpening(spawnPosition);
        store->SetInt(keys->KeyForAlreadySeenSceneOpening(), 1);
    }
    _sceneOpeningInitializer->SetEnabled(!isSkipped);
    return "";
}

void ViewportInitializer::PrepareOpening(Vector3 playerSpawnPosition) const {
    const auto scene = Toolbox::Get<ISceneService>();
    const auto brain = scene->FindMainCamera()->GetComponent<CameraRigBrain>();
    const auto rig = scene->FindSceneOpeningVirtualCamera();
    brain->SetDefaultBlendTime(0);
    // The priority is read before it is raised below, or the raised one would be restored.
    _sceneOpeningInitializer->SetNeededData({playerSpawnPosition, rig, brain, rig->Priority(), InputBlock(this)});
    rig->SetPriority(_priorityForActiveSceneOpeningCamera);
}

}  // namespace VEK::Pelora
