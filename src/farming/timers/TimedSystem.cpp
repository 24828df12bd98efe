/*
 * Expires timers by comparing them with the time service, queuing both component changes for the
 * simulation's end.
 */
#include "farming/timers/TimedSystem.h"

#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "farming/api/Timed.h"

namespace VEK::Pelora {

void TimedSystem::OnCreate() {
    Require(With<Timed>());
}

void TimedSystem::OnUpdate() {
    const float now = Toolbox::Get<ITimeService>()->Time();
    EntityCommands& commands = World().AtEndOfSimulation();
    With<>().Each([&](Entity entity, const Timed& timed) {
        // At TriggerTime 10 a time of 10 still waits; 10.1 fires.
        if (now <= timed.TriggerTime) return;
        commands.Remove<Timed>(entity);
        commands.Add<TimeTriggered>(entity);
    });
}

}  // namespace VEK::Pelora
