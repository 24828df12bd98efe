#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Math.h"

namespace VEK::Pelora {

/// What one kind of device says in a frame.
struct InputDetected {
    bool IsZooming = false;
    /// Pixels; positive when the fingers move together.
    float TouchZoom = 0;
    float MouseZoom = 0;
    bool HasInputPoint = false;
    Vector3 InputPoint;
};

class IInputDetectionSubsystem {
public:
    virtual ~IInputDetectionSubsystem() = default;

    virtual bool IsInputTypeSupported() const = 0;
    virtual bool IsInputTypeDetected() const = 0;
    virtual InputDetected EvaluateInputDetected(float deltaTime) = 0;

protected:
    /// Until the UI has been brought up, every point counts as covered by it. A press that the UI swallows counts too.
    static bool IsOverUi(Vector2 screenPoint);
};

/// A press that begins on the UI is ignored until it ends.
class MouseInputDetectionSubsystem final : public IInputDetectionSubsystem {
public:
    enum class InputStatus { WaitingForInput, IgnoringInput, ReceivingInput };

    bool IsInputTypeSupported() const override { return true; }
    bool IsInputTypeDetected() const override;
    InputDetected EvaluateInputDetected(float deltaTime) override;

private:
    InputStatus _inputStatus = InputStatus::WaitingForInput;
};

/// A first finger waits a moment for a second, so that a pinch does not begin with a tap.
class TouchInputDetectionSubsystem final : public IInputDetectionSubsystem {
public:
    enum class InputStatus {
        WaitingForInput,
        WaitingForGesture,
        ReadingInput,
        WaitingForLiftTouch,
        ReadingZoom,
        IgnoringInput
    };

    bool IsInputTypeSupported() const override { return true; }
    bool IsInputTypeDetected() const override;
    InputDetected EvaluateInputDetected(float deltaTime) override;

private:
    // Each takes the next state, and those that answer say whether there is a point to report.
    bool OnNoFinger();
    bool OnOneFinger(bool hasEnded, float deltaTime);
    void OnSeveralFingers(std::size_t count, bool firstHasEnded);
    bool BeginReading();
    bool IsWithinGrace(float deltaTime);
    void BeginWaiting(InputStatus status);

    float _gestureGraceTime = 0.1f;
    float _currentGestureTime = 0;
    InputStatus _inputStatus = InputStatus::WaitingForInput;
    Vector3 _lastTouchPoint;
};

}  // namespace VEK::Pelora
