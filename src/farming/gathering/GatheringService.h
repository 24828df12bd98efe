#pragma once

#include <map>

#include "app/api/Pelora.h"
#include "engine/core/Task.h"
#include "engine/scene/DataAsset.h"
#include "farming/api/IGatheringService.h"
#include "farming/gathering/GatherRecords.h"
#include "net/schema/game/GatherGroupInfo.pb.h"

namespace VEK::Pelora {

/// Mirrors the active part of the plan onto the spot entities, and looks at the plan again whenever a part of it starts
/// or ends.
class GatheringService final : public DataAsset, public IGatheringService {
public:
    using TimerContext = GatheringSystemTimerUpdater::TimerContext;

    bool IsActive() const override { return _isActive; }
    void SetIsActive(bool isActive) override;
    void UpdateGatherGroupsList(const WireList<Protobuf::GatherGroupsParam>& gatherGroupsList,
                                float internalUpdateOffset) override;
    void TimerTriggered(TimerContext context) override;

    /// For inspection.
    static std::string GetResourceName(int id);

private:
    /// By group id and spot id.
    using GatherSpotPerGroupLookup = std::map<std::pair<int, int>, FilledGatheringSpot>;

    static constexpr float kNoChange = 2147483648.0f;

    void UpdateCurrentlyActiveGatherGroups(const Protobuf::GatherGroupsParam& set);
    GatherSpotPerGroupLookup CollectActiveSpots(const Protobuf::GatherGroupsParam& set);
    void ExpectChangeIn(float seconds);
    static void ScheduleTimer(float secondsUntilTrigger, TimerContext context);
    void GroupUpdateTriggered();
    Task<> SendGroupInfoRequest();

    bool _isActive = true;
    WireList<Protobuf::GatherGroupsParam> _gatheringUpdates;
    /// When the server built the plan, on the clock of `ITimeService`.
    float _serverUpdateTime = 0;
    float _remainingTimeUntilChange = kNoChange;
    /// The plan's age at the evaluation in progress.
    float _internalTimeOffsetToServerUpdateTime = 0;
    float _timeOfLastSceneSwitchOnLastUpdate = 0;
};

}  // namespace VEK::Pelora
