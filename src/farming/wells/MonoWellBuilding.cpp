/*
 * Works out a well's water level and tick progress from the last server record and the time passed
 * since then. UpdateData stores the record together with its arrival time, and the getters derive
 * their results from that pair without changing it. The caller must pass times from the same clock
 * throughout.
 */
#include "farming/wells/MonoWellBuilding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Type.h"
#include "engine/entities/EntityWorld.h"
#include "net/schema/SubMessages.pb.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

void MonoWellBuilding::Describe(Type<MonoWellBuilding>& type) {
    type.Field("_buildingConversion", &MonoWellBuilding::_buildingConversion);
}

Ref<MonoWellBuilding> MonoWellBuilding::FindSelected() {
    EntityWorld& world = *DefaultWorld();
    return world.Find<MonoWellBuilding>(world.With<Selected, MonoWellBuilding>().First());
}

void MonoWellBuilding::UpdateData(const Protobuf::WellPropertyParam& wellPropertyParam, float currentTime) {
    _timeOfLastUpdate = currentTime;
    _lastStoredWater = wellPropertyParam.storedwater();
    // At least 1, because TicksSinceUpdate divides by it.
    _tickDuration = std::max(wellPropertyParam.tickduration(), 1);
    // The record's ticktime counts down, so a duration of 60 with 20 left means that 40 have
    // already passed.
    _timeSinceLastTick =
        static_cast<float>(wellPropertyParam.tickduration()) - static_cast<float>(wellPropertyParam.ticktime());
    _maxWaterCapacity = wellPropertyParam.maxstoredwater();
    _waterPerTick = wellPropertyParam.waterpertick();
}

float MonoWellBuilding::TicksSinceUpdate(float currentTime) const {
    return (currentTime - _timeOfLastUpdate + _timeSinceLastTick) / static_cast<float>(_tickDuration);
}

int MonoWellBuilding::GetCurrentWaterAmount(float currentTime) const {
    // Only whole ticks give water. With 5 stored, 3 per tick, a duration of 60 and 40 already
    // passed, 80 seconds later makes 120 / 60 = 2 ticks and 11 water, or 10 if that is the
    // capacity.
    const double ticks = std::floor(TicksSinceUpdate(currentTime));
    return std::min(TruncateToInt(_lastStoredWater + ticks * _waterPerTick), _maxWaterCapacity);
}

float MonoWellBuilding::GetPercentageOfTime(float currentTime) const {
    // Without this, a full well would go on showing ticks that add nothing.
    if (IsFull(currentTime)) return 1;
    const float ticks = TicksSinceUpdate(currentTime);
    return ticks - std::floor(ticks);
}

float MonoWellBuilding::GetTimeLeft(float currentTime) const {
    if (IsFull(currentTime)) return -1;
    const float ticks = TicksSinceUpdate(currentTime);
    const auto tickDuration = static_cast<float>(_tickDuration);
    // At 1.5 ticks of 60 seconds, half a tick remains, which gives 30.
    return tickDuration - (ticks - std::trunc(ticks)) * tickDuration;
}

}  // namespace VEK::Pelora
