/*
 * Gives developers a clock of the presented hour and console commands to show it or to override
 * the daytime. The override commands go through IGameCalendarService, so they share its one
 * override with the graph nodes, and the last call wins. Commands are registered and removed by
 * name, so AddCheats and RemoveCheats must use the same names.
 */
#include "world/daytime/DaytimeCheats.h"

#include <fmt/core.h>

#include <cmath>

#include "app/api/Toolbox.h"
#include "engine/console/Console.h"
#include "engine/core/Global.h"
#include "engine/ui/Label.h"
#include "world/api/IGameCalendarService.h"

namespace VEK::Pelora {

void DaytimeDisplay::Describe(Type<DaytimeDisplay>& type) {
    type.Field("_text", &DaytimeDisplay::_text);
}

void DaytimeDisplay::OnFrame() {
    const float hour = Toolbox::Get<IGameCalendarService>()->HourForPresentation();
    // Both parts are cut, not rounded: 13.75 gives 13:45, and 59.9 minutes still show as 59.
    _text->SetText(fmt::format("{:02}:{:02}", TruncateToInt(hour), TruncateToInt(std::fmod(hour, 1.0f) * 60)));
}

void DaytimeOverrideCheat::Describe(Type<DaytimeOverrideCheat>& type) {
    type.Field("_transitionDuration", &DaytimeOverrideCheat::_transitionDuration)
        .Operation("AddCheats", &DaytimeOverrideCheat::AddCheats)
        .Operation("RemoveCheats", &DaytimeOverrideCheat::RemoveCheats);
}

void DaytimeOverrideCheat::AddCheats() {
    Global<Console>().Register("DaytimeOverrideStart", this, &DaytimeOverrideCheat::DaytimeOverrideStart,
                               "Shows that hour, or that fraction of the day");
    Global<Console>().Register("DaytimeOverrideStop", this, &DaytimeOverrideCheat::DaytimeOverrideStop,
                               "Shows the real daytime again");
}

void DaytimeOverrideCheat::RemoveCheats() {
    Global<Console>().Unregister("DaytimeOverrideStart");
    Global<Console>().Unregister("DaytimeOverrideStop");
}

void DaytimeOverrideCheat::DaytimeOverrideStart(float daytime) {
    // 18 becomes 0.75 and 0.5 stays as it is; 1 counts as one o'clock, not as a full day.
    const float fraction = daytime >= 1 ? daytime / IGameCalendarService::kHoursPerDay : daytime;
    Toolbox::Get<IGameCalendarService>()->StartPresentationDaytimeOverride(fraction, _transitionDuration);
}

void DaytimeOverrideCheat::DaytimeOverrideStop() {
    // Does nothing unless an override is set; the way back takes as long as the way in.
    Toolbox::Get<IGameCalendarService>()->StopPresentationDaytimeOverride(_transitionDuration);
}

void DaytimeDisplayCheat::Describe(Type<DaytimeDisplayCheat>& type) {
    type.Field("_daytimeDisplay", &DaytimeDisplayCheat::_daytimeDisplay)
        .Operation("AddCheats", &DaytimeDisplayCheat::AddCheats)
        .Operation("RemoveCheats", &DaytimeDisplayCheat::RemoveCheats);
}

void DaytimeDisplayCheat::AddCheats() {
    // The command switches the display's whole scene object, not just the component.
    Global<Console>().Register("ShowDaytime", this, &DaytimeDisplayCheat::ShowDaytime, "Shows or hides the clock");
}

void DaytimeDisplayCheat::RemoveCheats() {
    Global<Console>().Unregister("ShowDaytime");
}

}  // namespace VEK::Pelora
