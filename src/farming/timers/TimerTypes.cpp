/*
 * Registers the timer system in the type registry that the caller passes in.
 */
#include "farming/timers/TimerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "farming/timers/TimedSystem.h"

namespace VEK::Pelora {

void RegisterTimerTypes(TypeRegistry& types) {
    types.Add<TimedSystem>();
}

}  // namespace VEK::Pelora
