#include "world/api/InputReadingSystem.h"

#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "farming/api/MonoInteractableSpot.h"
#include "world/api/ISceneService.h"
#include "world/camera/PinchZoomReceiver.h"
#include "world/entities/DelayedPostUpdateCommandBufferSystem.h"
#include "world/input/InputDetection.h"
#include "world/input/InputRaycaster.h"

namespace VEK::Pelora {
namespace {

/// An enabled spot or a point of the ground; neither when the ray met nothing.
struct Tapped {
    Ref<MonoInteractableSpot> spot;
    std::optional<Vector3> ground;
};

Tapped Pick(const Camera& camera, const InputRaycaster& raycaster, Vector3 screenPoint) {
    const Ray ray = camera.ScreenPointToRay(Vector2(screenPoint));
    const auto length = static_cast<float>(raycaster.MaxDistance);
    std::optional<RayHit> hit = Raycast(ray, length, raycaster.LayerMask);
    if (!hit) return {};
    if (const auto spot = hit->collider->GetSceneObject()->GetComponentInParent<MonoInteractableSpot>()) {
        if (spot->IsEnabled()) return {.spot = spot};
        hit = Raycast(ray, length, Toolbox::Get<ISceneService>()->TerrainLayer());
    }
    return hit ? Tapped{.ground = hit->point} : Tapped{};
}

}  // namespace

InputReadingSystem::InputReadingSystem() : EntitySystem(SystemPhase::Initialization) {}

InputReadingSystem::~InputReadingSystem() = default;

void InputReadingSystem::OnCreate() {
    RunAfter<DelayedPostUpdateCommandBufferSystem>();
    Require(With<Camera, InputRaycaster>());
    _inputDetectionSubsystems.push_back(std::make_unique<MouseInputDetectionSubsystem>());
    _inputDetectionSubsystems.push_back(std::make_unique<TouchInputDetectionSubsystem>());
    std::erase_if(_inputDetectionSubsystems, [](const auto& device) { return !device->IsInputTypeSupported(); });
}

void InputReadingSystem::BlockInput(std::type_index blockingSource) {
    ++_inputBlockingSources[blockingSource];
    SetEnabled(false);
}

void InputReadingSystem::UnBlockInput(std::type_index blockingSource) {
    if (--_inputBlockingSources[blockingSource] < 1) _inputBlockingSources.erase(blockingSource);
    SetEnabled(_inputBlockingSources.empty());
}

void InputReadingSystem::OnUpdate() {
    // A tap that code has written goes first.
    if (!With<>().WithAny<InputClickedTerrain, InputClickedInteractableSpot>().IsEmpty()) return;

    const InputDetected input = DetectInput();
    if (input.IsZooming) return ForwardZoom(input);
    RevertZoomWhenDue();

    const bool hadInput = std::exchange(_hadInputLastFrame, input.HasInputPoint);
    if (!input.HasInputPoint) return EndGroundHold();
    const float now = Toolbox::Get<ITimeService>()->Time();
    if (hadInput && now - _lastTimeRaycast < kRaycastEverySeconds) return;
    _lastTimeRaycast = now;
    Tap(input.InputPoint);
}

InputDetected InputReadingSystem::DetectInput() {
    if (_inputDetectionSubsystems.empty()) return {};
    for (std::size_t i = 0; i < _inputDetectionSubsystems.size(); ++i) {
        if (!_inputDetectionSubsystems[i]->IsInputTypeDetected()) continue;
        _lastIndexOfDetectionSubsystem = i;
        break;
    }
    return _inputDetectionSubsystems[_lastIndexOfDetectionSubsystem]->EvaluateInputDetected(Clock::DeltaTime());
}

void InputReadingSystem::ForwardZoom(const InputDetected& input) {
    _wasZoomingBefore = true;
    _timeSinceLastZoom = 0;
    if (input.TouchZoom == 0 && input.MouseZoom == 0) return;
    With<>().Each([&](PinchZoomReceiver& receiver) { receiver.Zoom(input.TouchZoom, -input.MouseZoom); });
}

void InputReadingSystem::RevertZoomWhenDue() {
    if (!_wasZoomingBefore) return;
    if (_timeSinceLastZoom > TimeToWaitUntilRevertZoom) {
        _wasZoomingBefore = false;
        With<>().Each([](PinchZoomReceiver& receiver) { receiver.RevertZoom(); });
    } else {
        _timeSinceLastZoom += Clock::DeltaTime();
    }
}

void InputReadingSystem::Tap(Vector3 screenPoint) {
    Tapped tapped;
    With<>().Each([&](const Camera& camera, const InputRaycaster& raycaster) {
        if (!tapped.spot && !tapped.ground) tapped = Pick(camera, raycaster, screenPoint);
    });
    tapped.ground ? HoldGround(*tapped.ground) : EndGroundHold();
    World().Create(
        InputClickedInteractableSpot{tapped.spot ? tapped.spot->SpotId() : InputClickedInteractableSpot::kNoSpot});
}

void InputReadingSystem::HoldGround(Vector3 point) {
    if (_previousInputTerrain) {
        _previousInputTerrain->CurrentWorldPosition = point;
        _previousInputTerrain->InputStatus = InputClickedTerrain::TapStatus::Maintained;
    } else {
        _previousInputTerrain = InputClickedTerrain{point, point};
    }
    World().Create(*_previousInputTerrain);
}

void InputReadingSystem::EndGroundHold() {
    if (!_previousInputTerrain) return;
    _previousInputTerrain->InputStatus = InputClickedTerrain::TapStatus::Ended;
    World().Create(*_previousInputTerrain);
    _previousInputTerrain.reset();
}

}  // namespace VEK::Pelora
