/*
 * Calls an action about once a second after a start time has passed, from construction until
 * Dispose.
 */
#include "app/api/GenericTimer.h"

#include "app/api/Toolbox.h"

namespace VEK::Pelora {

GenericTimer::GenericTimer(Callback<void(float)> action, float firstExecutionTime)
    : _action(std::move(action)), _nextExecutionTime(firstExecutionTime) {
    Toolbox::Get<IUpdateService>()->AddUpdateCall(this, UpdateSchedule::EverySecond);
}

void GenericTimer::OnUpdate(float deltaTime) {
    _passedSeconds += deltaTime;
    // With a threshold of 2.5 and ticks of 1 second, the first call gets 3 and the next 4.
    if (_nextExecutionTime < _passedSeconds) _action(_passedSeconds);
}

void GenericTimer::Dispose() {
    Toolbox::Get<IUpdateService>()->RemoveUpdateCall(this);
}

}  // namespace VEK::Pelora
