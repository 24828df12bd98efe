/*
 * Tests the presented hour for conditions: one holds throughout a range, the other fires once on
 * entering it.
 */
#include "world/daytime/DaytimeConditions.h"

#include "app/api/Toolbox.h"
#include "world/api/IGameCalendarService.h"

namespace VEK::Pelora {

namespace {

bool IsHourBetween(float min, float max) {
    const float hour = Toolbox::Get<IGameCalendarService>()->HourForPresentation();
    // Both bounds count, and a min above max never matches.
    return min <= hour && hour <= max;
}

}  // namespace

bool DaytimeCondition::OnCheck() {
    return IsHourBetween(InHourMin.Get(), InHourMax.Get());
}

bool DaytimeTriggerCondition::OnCheck() {
    const bool isInRange = IsHourBetween(InHour.Get() - kTriggerTimePadding, InHour.Get() + kTriggerTimePadding);
    // The exchange stores the state on each check, so leaving the range arms it again.
    return !std::exchange(_isInTriggerRange, isInRange) && isInRange;
}

}  // namespace VEK::Pelora
