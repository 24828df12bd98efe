#pragma once

#include <map>
#include <optional>
#include <typeindex>

#include "engine/entities/EntitySystem.h"
#include "world/api/ClickRecords.h"

namespace VEK::Pelora {

class IInputDetectionSubsystem;
struct InputDetected;

/// Turns touches and the mouse into click records and zoom, and is the one switch for world input.
class InputReadingSystem : public EntitySystem {
public:
    static constexpr float kRaycastEverySeconds = 0.2f;

    InputReadingSystem();
    ~InputReadingSystem() override;

    /// Input is off while any class is counted. Prefer an `InputBlock`, which cannot be forgotten.
    void BlockInput(std::type_index blockingSource);
    /// Does nothing for a class that is not counted.
    void UnBlockInput(std::type_index blockingSource);

    float TimeToDetectGestures = 0.1f;
    /// Seconds without zoom after which the camera springs back.
    float TimeToWaitUntilRevertZoom = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    InputDetected DetectInput();
    void ForwardZoom(const InputDetected& input);
    void RevertZoomWhenDue();
    void Tap(Vector3 screenPoint);
    void HoldGround(Vector3 point);
    void EndGroundHold();

    std::map<std::type_index, int> _inputBlockingSources;
    std::vector<std::unique_ptr<IInputDetectionSubsystem>> _inputDetectionSubsystems;
    std::size_t _lastIndexOfDetectionSubsystem = 0;
    bool _hadInputLastFrame = false;
    float _lastTimeRaycast = 0;
    bool _wasZoomingBefore = false;
    float _timeSinceLastZoom = 0;
    std::optional<InputClickedTerrain> _previousInputTerrain;
};

}  // namespace VEK::Pelora
