#pragma once

#include "farming/buildings/MonoBuildingConversion.h"
#include "net/api/WireRecords.h"

namespace VEK::Pelora {

/// A well, which fills in ticks. Between the server's records, its level is worked out from the clock of
/// `ITimeService`.
class MonoWellBuilding : public Component {
public:
    static void Describe(Type<MonoWellBuilding>& type);
    /// Empty when no well is selected.
    static Ref<MonoWellBuilding> FindSelected();

    int BuildingId() const { return _buildingConversion->BuildingId(); }
    int MaxWaterCapacity() const { return _maxWaterCapacity; }

    void UpdateData(const Protobuf::WellPropertyParam& wellPropertyParam, float currentTime);

    int GetCurrentWaterAmount(float currentTime) const;
    /// How much of the running tick has passed, from 0 to 1; 1 for a full well.
    float GetPercentageOfTime(float currentTime) const;
    /// Seconds to the next tick; -1 for a full well.
    float GetTimeLeft(float currentTime) const;

private:
    float TicksSinceUpdate(float currentTime) const;
    bool IsFull(float currentTime) const { return GetCurrentWaterAmount(currentTime) >= _maxWaterCapacity; }

    Ref<MonoBuildingConversion> _buildingConversion;

    int _lastStoredWater = 0;
    int _waterPerTick = 0;
    int _tickDuration = 1;
    float _timeSinceLastTick = 0;
    int _maxWaterCapacity = 0;
    float _timeOfLastUpdate = 0;
};

}  // namespace VEK::Pelora
