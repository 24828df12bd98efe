/*
 * Reads the input devices and writes the player's taps as click records, which the click systems
 * consume and clear. One device is asked per update; a zoom goes to the PinchZoomReceivers, while
 * a point is cast through the cameras to find an enabled spot or a place on the ground. A ground
 * hold lives on in _previousInputTerrain between updates, and the records copied from it tell
 * where it began, where it is and that it ended. BlockInput and UnBlockInput switch the system off
 * and on.
 */
#include "world/api/InputReadingSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

/// How far before what was tapped the player stops.
constexpr float kClearanceBeforeObstacle = 1.0f;

/// The ground before the side of an obstacle that the ray met, seen from where the ray came: a tap on a roof leads up
/// to the house, not behind it.
std::optional<Vector3> GroundBefore(const RayHit& hit, const Ray& ray, LayerMask terrain) {
    const Bounds bounds = hit.collider->WorldBounds();
    // The horizontal way back along the ray. A Vector2 here holds x and z, so axis * 2 below picks
    // component 0 or 2 of the bounds.
    const Vector2 back = -Vector2(ray.direction.x, ray.direction.z);
    if (glm::length(back) < 1e-4f) return std::nullopt;  // straight down: the ground under it is the nearest
    const Vector2 direction = glm::normalize(back);
    const Vector2 start(hit.point.x, hit.point.z);
    float out = std::numeric_limits<float>::infinity();  // along `direction`, to the edge of the bounds
    for (const int axis : {0, 1}) {
        // Along an axis with almost no movement there is no edge to reach, and the division would
        // blow up.
        if (std::abs(direction[axis]) < 1e-4f) continue;
        const float edge = direction[axis] > 0 ? bounds.Max()[axis * 2] : bounds.Min()[axis * 2];
        out = std::min(out, (edge - start[axis]) / direction[axis]);
    }
    // With bounds from x 0 to 4, a hit at x 3 and a direction of +x, out is 1 and the point lies
    // at 3 + 1 + 1 = 5. The clamp keeps a slightly negative distance from leading back into the
    // obstacle.
    const Vector2 before = start + direction * (std::clamp(out, 0.0f, 1000.0f) + kClearanceBeforeObstacle);
    const float top = bounds.Max().y + 10;
    // Cast down from 10 above the obstacle; with a length of top + 100 the ray ends at height
    // -100.
    const std::optional<RayHit> ground = Raycast({{before.x, top, before.y}, {0, -1, 0}}, top + 100, terrain);
    return ground ? std::optional(ground->point) : std::nullopt;
}

// Decides what a tap on the screen point means. An enabled spot wins, ground counts where it was
// met, and a hit without use is turned into a point of ground near it.
Tapped Pick(const Camera& camera, const InputRaycaster& raycaster, Vector3 screenPoint) {
    const Ray ray = camera.ScreenPointToRay(Vector2(screenPoint));
    const auto length = static_cast<float>(raycaster.MaxDistance);
    const LayerMask terrain = Toolbox::Get<ISceneService>()->TerrainLayer();
    std::optional<RayHit> hit = Raycast(ray, length, raycaster.LayerMask);
    if (!hit) return {};
    const Ref<SceneObject> tapped = hit->collider->GetSceneObject();
    const auto spot = tapped->GetComponentInParent<MonoInteractableSpot>();
    if (spot && spot->IsEnabled()) return {.spot = spot};
    if (!spot && terrain.Contains(tapped->Layer())) return {.ground = hit->point};

    // Something with nothing to do at it: the ground seen through it, unless that lies beyond it.
    const std::optional<RayHit> through = Raycast(ray, length, terrain);
    const Bounds bounds = hit->collider->WorldBounds();
    // The height is taken from the centre of the bounds, so that just x and z decide whether the
    // ground point lies within the object.
    const bool isBeyond = !through || !bounds.Contains({through->point.x, bounds.center.y, through->point.z});
    // An obstacle without a spot leads to the ground before it even if ground shows through; a
    // disabled spot does so when that ground is missing or beyond.
    if (!spot || isBeyond) {
        if (const std::optional<Vector3> before = GroundBefore(*hit, ray, terrain)) return {.ground = before};
    }
    return through ? Tapped{.ground = through->point} : Tapped{};
}

}  // namespace

InputReadingSystem::InputReadingSystem() : EntitySystem(SystemPhase::Initialization) {}

InputReadingSystem::~InputReadingSystem() = default;

void InputReadingSystem::OnCreate() {
    RunAfter<DelayedPostUpdateCommandBufferSystem>();
    Require(With<Camera, InputRaycaster>());
    // The order is the priority: DetectInput takes the first device that detects something, so the
    // mouse comes before touch.
    _inputDetectionSubsystems.push_back(std::make_unique<MouseInputDetectionSubsystem>());
    _inputDetectionSubsystems.push_back(std::make_unique<TouchInputDetectionSubsystem>());
    std::erase_if(_inputDetectionSubsystems, [](const auto& device) { return !device->IsInputTypeSupported(); });
}

void InputReadingSystem::BlockInput(std::type_index blockingSource) {
    // Counted per source, so a source that blocks twice must unblock twice before reading resumes.
    ++_inputBlockingSources[blockingSource];
    SetEnabled(false);
}

void InputReadingSystem::UnBlockInput(std::type_index blockingSource) {
    // The entry has to go at zero, because an empty map is what enables the system again.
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
    // A new press is cast at once; a continued one waits kRaycastEverySeconds between casts, and
    // no record is written meanwhile.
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
    // When no device detects anything, the last one used still gets its turn, to report a release
    // or reset its state.
    return _inputDetectionSubsystems[_lastIndexOfDetectionSubsystem]->EvaluateInputDetected(Clock::DeltaTime());
}

void InputReadingSystem::ForwardZoom(const InputDetected& input) {
    _wasZoomingBefore = true;
    _timeSinceLastZoom = 0;
    // Fingers resting in a pinch count as zooming and hold off the revert, but there is nothing to
    // pass on.
    if (input.TouchZoom == 0 && input.MouseZoom == 0) return;
    // MouseZoom is already the negated wheel, so the receiver gets the wheel's own sign.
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
    // Written for a ground tap too, with kNoSpot: the spot system then runs and takes Selected
    // from the spots.
    World().Create(
        InputClickedInteractableSpot{tapped.spot ? tapped.spot->SpotId() : InputClickedInteractableSpot::kNoSpot});
}

void InputReadingSystem::HoldGround(Vector3 point) {
    if (_previousInputTerrain) {
        // PreviousWorldPosition keeps the first point, so the terrain system measures movement
        // from where the hold began.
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
    // Repeats the last position under the Ended status, on which the terrain system asks for the
    // destination to be displayed.
    World().Create(*_previousInputTerrain);
    _previousInputTerrain.reset();
}

}  // namespace VEK::Pelora
