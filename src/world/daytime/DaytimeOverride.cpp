/*
 * Passes a stored daytime to the calendar service, both when the component is created and on
 * request. The service applies the override; this side keeps the value, one transition length for
 * both directions and the flag behind the property.
 */
#include "world/daytime/DaytimeOverride.h"

#include "app/api/Toolbox.h"
#include "world/api/IGameCalendarService.h"

namespace VEK::Pelora {

void DaytimeOverride::Describe(Type<DaytimeOverride>& type) {
    type.Field("_daytime", &DaytimeOverride::_daytime)
        .Field("_transitionDuration", &DaytimeOverride::_transitionDuration)
        .Property("IsOverridingDaytime", [](const DaytimeOverride& self) { return self._isOverridingDaytime; })
        .Operation("StartOverride", &DaytimeOverride::StartOverride)
        .Operation("StopOverride", &DaytimeOverride::StopOverride);
}

void DaytimeOverride::StartOverride() {
    Toolbox::Get<IGameCalendarService>()->StartPresentationDaytimeOverride(_daytime, _transitionDuration);
    _isOverridingDaytime = true;
}

void DaytimeOverride::StopOverride() {
    Toolbox::Get<IGameCalendarService>()->StopPresentationDaytimeOverride(_transitionDuration);
    _isOverridingDaytime = false;
}

// Changes the stored value only; the calendar hears of it at the next StartOverride.
void DaytimeOverride::GetCurrentDaytime() {
    _daytime = Toolbox::Get<IGameCalendarService>()->DaytimeForPresentation();
}

}  // namespace VEK::Pelora
