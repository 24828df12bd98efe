/*
 * Turns mouse and touch state into an InputDetected for the frame. Each device keeps a small state
 * machine, because a press is judged against the UI when it begins and the verdict lasts until it
 * ends. Touch also holds back a first finger for a grace time, and the finger left after a pinch
 * for another, so that neither end of a pinch is taken for a tap.
 */
#include "world/input/InputDetection.h"

#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiEventSystem.h"

namespace VEK::Pelora {
namespace {

bool IsButtonPressed(const Input& input) {
    return input.IsHeld(MouseButton::Primary);
}

float PinchOf(const Touch& first, const Touch& second) {
    // Subtracting delta gives the finger's place in the previous frame: 200 pixels apart then and
    // 150 now makes 50.
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    return before - glm::distance(first.position, second.position);
}

}  // namespace

bool IInputDetectionSubsystem::IsOverUi(Vector2 screenPoint) {
    return !UiEventSystem::Exists() || Ui::TakesPress(screenPoint);
}

bool MouseInputDetectionSubsystem::IsInputTypeDetected() const {
    const Input& input = Global<Input>();
    return IsButtonPressed(input) || input.Wheel().y != 0;
}

InputDetected MouseInputDetectionSubsystem::EvaluateInputDetected(float) {
    const Input& input = Global<Input>();
    if (!IsInputTypeDetected()) {
        _inputStatus = InputStatus::WaitingForInput;
    } else if (_inputStatus == InputStatus::WaitingForInput && IsButtonPressed(input)) {
        // Decided just once, when the press starts, so dragging off the UI does not turn an
        // ignored press into a point, nor the reverse.
        _inputStatus = IsOverUi(input.MousePosition()) ? InputStatus::IgnoringInput : InputStatus::ReceivingInput;
    }
    const bool hasPoint = _inputStatus == InputStatus::ReceivingInput;
    return {.IsZooming = input.Wheel().y != 0,
            .MouseZoom = -input.Wheel().y,
            .HasInputPoint = hasPoint,
            .InputPoint = hasPoint ? Vector3(input.MousePosition(), 0) : Vector3()};
}

bool TouchInputDetectionSubsystem::IsInputTypeDetected() const {
    // A state other than waiting keeps touch detected after the fingers are gone, so that
    // OnNoFinger can still run and reset it.
    return _inputStatus != InputStatus::WaitingForInput || !Global<Input>().Touches().empty();
}

InputDetected TouchInputDetectionSubsystem::EvaluateInputDetected(float deltaTime) {
    const std::span<const Touch> touches = Global<Input>().Touches();
    if (!touches.empty()) _lastTouchPoint = Vector3(touches[0].position, 0);
    if (touches.size() >= 2) {
        OnSeveralFingers(touches.size(), touches[0].HasEnded());
        return {.IsZooming = true, .TouchZoom = PinchOf(touches[0], touches[1])};
    }
    const bool hasPoint = touches.empty() ? OnNoFinger() : OnOneFinger(touches[0].HasEnded(), deltaTime);
    return {.HasInputPoint = hasPoint, .InputPoint = hasPoint ? _lastTouchPoint : Vector3()};
}

bool TouchInputDetectionSubsystem::OnNoFinger() {
    // A finger that vanished during the grace time was a tap not yet reported, so it is reported
    // now, at the last touch point.
    return std::exchange(_inputStatus, InputStatus::WaitingForInput) == InputStatus::WaitingForGesture;
}

bool TouchInputDetectionSubsystem::OnOneFinger(bool hasEnded, float deltaTime) {
    bool hasPoint = false;
    switch (_inputStatus) {
        case InputStatus::WaitingForInput:
            if (!BeginReading()) return false;
            BeginWaiting(InputStatus::WaitingForGesture);
            // A tap that starts and ends within one frame is reported at once.
            hasPoint = hasEnded;
            break;
        case InputStatus::WaitingForGesture:
            // With a grace of 0.1 and frames of 0.04 seconds the sum runs 0.04, 0.08, 0.12, so the
            // third frame reports the point; a lift reports it sooner.
            hasPoint = hasEnded || !IsWithinGrace(deltaTime);
            if (hasPoint) _inputStatus = InputStatus::ReadingInput;
            break;
        case InputStatus::ReadingInput: hasPoint = true; break;
        // BeginReading checks the UI anew, at the place where the remaining finger is by then.
        case InputStatus::WaitingForLiftTouch: hasPoint = !IsWithinGrace(deltaTime) && BeginReading(); break;
        case InputStatus::ReadingZoom: BeginWaiting(InputStatus::WaitingForLiftTouch); break;
        case InputStatus::IgnoringInput: break;
    }
    if (hasEnded) _inputStatus = InputStatus::WaitingForInput;
    return hasPoint;
}

void TouchInputDetectionSubsystem::OnSeveralFingers(std::size_t count, bool firstHasEnded) {
    if (_inputStatus == InputStatus::IgnoringInput && count == 2) return;
    // When the first finger lifts, the one that remains starts as a new press; when another lifts,
    // OnOneFinger finds ReadingZoom and waits first.
    const bool isOver = _inputStatus == InputStatus::ReadingZoom && firstHasEnded;
    _inputStatus = isOver ? InputStatus::WaitingForInput : InputStatus::ReadingZoom;
}

bool TouchInputDetectionSubsystem::BeginReading() {
    _inputStatus = IsOverUi(Vector2(_lastTouchPoint)) ? InputStatus::IgnoringInput : InputStatus::ReadingInput;
    return _inputStatus == InputStatus::ReadingInput;
}

bool TouchInputDetectionSubsystem::IsWithinGrace(float deltaTime) {
    _currentGestureTime += deltaTime;
    return _currentGestureTime < _gestureGraceTime;
}

void TouchInputDetectionSubsystem::BeginWaiting(InputStatus status) {
    _inputStatus = status;
    _currentGestureTime = 0;
}

}  // namespace VEK::Pelora
