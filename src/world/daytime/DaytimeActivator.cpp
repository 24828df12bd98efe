/*
 * Switches groups of scene objects on or off as the presented hour enters or leaves their ranges.
 */
#include "world/daytime/DaytimeActivator.h"

#include <algorithm>

#include "world/api/IGameCalendarService.h"

namespace VEK::Pelora {

void DaytimeActiveObjects::Describe(Type<DaytimeActiveObjects>& type) {
    type.Field("HourRanges", &DaytimeActiveObjects::HourRanges)
        .Field("Objects", &DaytimeActiveObjects::Objects)
        .Field("IsActive", &DaytimeActiveObjects::IsActive);
}

void DaytimeActivator::Describe(Type<DaytimeActivator>& type) {
    type.Field("_daytimeActiveList", &DaytimeActivator::_daytimeActiveList).Shorthand("_daytimeActiveList");
}

void DaytimeActivator::UpdateEnvironmentTime(float dayTime) {
    const float hour = dayTime * IGameCalendarService::kHoursPerDay;
    const bool wasSetUp = std::exchange(_isSetUp, true);
    for (DaytimeActiveObjects& entry : _daytimeActiveList) {
        // An entry without ranges is never active.
        const bool isActive = std::ranges::any_of(
            entry.HourRanges, [hour](const Vector2& range) { return range.x <= hour && hour <= range.y; });
        // The first call applies every entry, because the stored IsActive need not match the
        // objects yet. The exchange stands before wasSetUp so that the new state is stored either
        // way.
        if (std::exchange(entry.IsActive, isActive) == isActive && wasSetUp) continue;
        for (const Ref<SceneObject>& object : entry.Objects) {
            if (object) object->SetActive(isActive);
        }
    }
}

}  // namespace VEK::Pelora
