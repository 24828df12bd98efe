#pragma once

#include "app/api/IUpdateService.h"
#include "engine/core/Callback.h"

namespace VEK::Pelora {

/// Once the seconds summed since its creation exceed the threshold, calls its action with that sum at every second
/// tick. It does not re-arm: its owner raises the threshold or disposes it.
class GenericTimer : public Object, public IUpdateCallback {
public:
    GenericTimer(Callback<void(float)> action, float firstExecutionTime);

    void UpdateExecutionTime(float nextExecutionTime) { _nextExecutionTime = nextExecutionTime; }
    void OnUpdate(float deltaTime) override;
    void Dispose();

private:
    Callback<void(float)> _action;
    float _passedSeconds = 0;
    float _nextExecutionTime;
};

}  // namespace VEK::Pelora
