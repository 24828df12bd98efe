/*
 * Passes the calendar's presentation daytime to a subclass, once at start and then at a limited
 * rate while enabled.
 */
#include "world/daytime/ADaytimeUpdater.h"

#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "world/api/IGameCalendarService.h"

namespace VEK::Pelora {

void ADaytimeUpdater::OnUpdate(float /*deltaTime*/) {
    const float now = Toolbox::Get<ITimeService>()->Time();
    if (now <= _nextUpdate) return;
    // Counted from now, so a long frame leads to one update and not to a burst.
    _nextUpdate = now + kUpdateFrequency;
    UpdateEnvironmentTime(Toolbox::Get<IGameCalendarService>()->DaytimeForPresentation());
}

void ADaytimeUpdater::OnEnabled() {
    Toolbox::Get<IUpdateService>()->AddUpdateCall(this, UpdateSchedule::EveryFrame);
}

void ADaytimeUpdater::OnDisabled() {
    // Without a current toolbox there is no service to leave.
    if (Toolbox::Current()) Toolbox::Get<IUpdateService>()->RemoveUpdateCall(this);
}

void ADaytimeUpdater::OnStarted() {
    UpdateEnvironmentTime(Toolbox::Get<IGameCalendarService>()->DaytimeForPresentation());
}

}  // namespace VEK::Pelora
