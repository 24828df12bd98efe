#pragma once

#include <optional>

#include "app/api/Initializers.h"
#include "world/api/InputBlock.h"

namespace Engine {
class CameraRig;
class CameraRigBrain;
}  // namespace Engine

namespace VEK::Pelora {

/// Flies the camera from the opening rig to the player, and frees input shortly before it arrives.
class SceneOpeningInitializer : public AsyncInitializer {
public:
    struct Opening {
        Vector3 playerSpawnPosition;
        Ref<CameraRig> sceneOpeningCamera;
        Ref<CameraRigBrain> cameraRigBrain;
        int priorityToRestore = 0;
        InputBlock inputBlock;
    };

    static void Describe(Type<SceneOpeningInitializer>& type);

    /// For the next run only.
    void SetNeededData(Opening opening) { _opening.emplace(std::move(opening)); }
    Task<std::string> InitializeAsync() override;

private:
    int _sceneOpeningDelayInMs = 0;
    float _camerasSpeedEngineHostUnitPerSecond = 10;
    int _transitionRemainingTimeToActivateInputInMs = 500;
    std::optional<Opening> _opening;
};

/// Decides whether the scene opens with a flight: the first scene of a session does, any other once per device.
class ViewportInitializer : public SyncInitializer {
public:
    static void Describe(Type<ViewportInitializer>& type);

    std::string Initialize() override;

private:
    void PrepareOpening(Vector3 playerSpawnPosition) const;

    int _priorityForActiveSceneOpeningCamera = 100;
    Ref<SceneOpeningInitializer> _sceneOpeningInitializer;
};

}  // namespace VEK::Pelora
