#pragma once

#include "engine/core/Object.h"
#include "net/api/WireRecords.h"

namespace VEK::Pelora {

/// Marks the entity of a gathering timer.
struct GatheringSystemTimerUpdater {
    enum class TimerContext { UpdateGroups, ScheduledRequest };

    TimerContext Context = TimerContext::UpdateGroups;
};

/// Keeps the server's plan of which gather spots of the scene are filled when.
class IGatheringService : public Engine::Interface {
public:
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool isActive) = 0;
    /// Takes a whole plan that is `internalUpdateOffset` seconds old.
    virtual void UpdateGatherGroupsList(const WireList<Protobuf::GatherGroupsParam>& gatherGroupsList,
                                        float internalUpdateOffset) = 0;
    virtual void TimerTriggered(GatheringSystemTimerUpdater::TimerContext context) = 0;
};

}  // namespace VEK::Pelora
