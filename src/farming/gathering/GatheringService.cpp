/*
 * Keeps the server's gathering plan and fills or empties the spots of the scene as its sets and
 * groups start and end. A plan's times are relative to its arrival, so its age is tracked and
 * subtracted on each pass. Every pass applies what is active and sets one timer for the nearest
 * change, which leads to the next pass. When no set is active any more, a new plan is requested,
 * again and again until that succeeds.
 */
#include "farming/gathering/GatheringService.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/api/ITimeService.h"
#include "app/api/Log.h"
#include "content/api/IBalancingService.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/entities/EntityWorld.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/api/Timed.h"
#include "farming/gathering/GatherMessages.h"
#include "net/api/AnswerEntries.h"
#include "net/api/ISendAndForgetNetworkMessage.h"
#include "net/api/ISendNetworkMessage.h"
#include "world/api/EntityTags.h"
#include "world/api/ISceneSwitchService.h"

namespace VEK::Pelora {
namespace {

/// Where a set or a group stands in a plan of a given age.
struct Period {
    // Both times count from the arrival of the plan. With a start of 10 and a remaining time of
    // 50, the entry is still to come at age 5, active at age 20 (-10 and 30), and over at age 50,
    // where neither test holds.
    template <class Entry>
    Period(const Entry& entry, float age)
        : untilStart(static_cast<float>(entry.startingtime()) - age),
          untilEnd(static_cast<float>(entry.remainingtime()) - age) {}

    bool IsFuture() const { return untilEnd > 0 && untilStart > 0; }
    bool IsActive() const { return untilEnd > 0 && untilStart <= 0; }

    float untilStart;
    float untilEnd;
};

float Now() {
    return Toolbox::Get<ITimeService>()->Time();
}

}  // namespace

void GatheringService::SetIsActive(bool isActive) {
    if (std::exchange(_isActive, isActive) == isActive) return;
    if (isActive) {
        Toolbox::Get<ISendAndForgetNetworkMessage>()->SendAndForgetNetworkMessage(GatherGroupInfoMessage::Create());
    } else {
        // An empty set has no active spots, so each filled spot is emptied.
        UpdateCurrentlyActiveGatherGroups({});
    }
}

void GatheringService::UpdateGatherGroupsList(const WireList<Protobuf::GatherGroupsParam>& gatherGroupsList,
                                              float internalUpdateOffset) {
    // Timers belong to the plan they were made for, a scheduled request included. New ones may
    // therefore be made only after this point.
    DefaultWorld()->With<GatheringSystemTimerUpdater>().DestroyAll();
    if (!_isActive) return;

    // GroupUpdateTriggered passes the stored list itself. Leaving it untouched then also keeps the
    // iterator valid that the caller goes on using.
    if (&gatherGroupsList != &_gatheringUpdates) _gatheringUpdates = gatherGroupsList;
    _internalTimeOffsetToServerUpdateTime = internalUpdateOffset;
    // Dated back by the age, so the arrival time stays the same over repeated passes: 500 for a
    // new plan at 500, and still 500 for a pass at 530 with age 30.
    _serverUpdateTime = Now() - internalUpdateOffset;
    // ExpectChangeIn can only lower this value, so each pass has to start from the top.
    _remainingTimeUntilChange = kNoChange;

    bool hasApplied = false;
    for (const auto& set : _gatheringUpdates) {
        const Period period(set, internalUpdateOffset);
        if (period.IsFuture()) ExpectChangeIn(period.untilStart);
        if (!period.IsActive()) continue;
        if (std::exchange(hasApplied, true)) {
            Log::Error<GatheringService>(
                "Already updated gathering groups. Server sent another daily group which is active!");
        }
        UpdateCurrentlyActiveGatherGroups(set);
    }
    if (_remainingTimeUntilChange < kNoChange) ScheduleTimer(_remainingTimeUntilChange, TimerContext::UpdateGroups);
}

void GatheringService::UpdateCurrentlyActiveGatherGroups(const Protobuf::GatherGroupsParam& set) {
    const GatherSpotPerGroupLookup activeSpots = CollectActiveSpots(set);
    // The first update of a scene shows its spots at once.
    const float lastSwitch = Toolbox::Get<ISceneSwitchService>()->TimeOfLastSceneSwitch();
    // Equal only if an update has already run since the last scene switch.
    const bool animate = std::exchange(_timeOfLastSceneSwitchOnLastUpdate, lastSwitch) == lastSwitch;

    EntityWorld& world = *DefaultWorld();
    EntityCommands& commands = world.AtStartOfNextFrame();
    world.With<MonoInteractableSpot>().Each([&](Entity entity, const GatherGroup& group, const GatherSpot& spot) {
        const bool isFilled = world.Has<FilledGatheringSpot>(entity);
        if (const auto found = activeSpots.find({group.GroupId, spot.Id}); found != activeSpots.end()) {
            commands.Add(entity, found->second);
            // A spot that was filled before keeps its record type, so the mark is what tells that
            // the content was set anew.
            if (isFilled) commands.Add<Updated>(entity);
        } else if (isFilled) {
            commands.Remove<FilledGatheringSpot>(entity);
        } else {
            // Empty before and after: leaving here keeps the spot from being marked for an
            // animation.
            return;
        }
        if (animate) commands.Add<AnimationPending>(entity);
    });
}

GatheringService::GatherSpotPerGroupLookup GatheringService::CollectActiveSpots(
    const Protobuf::GatherGroupsParam& set) {
    GatherSpotPerGroupLookup spots;
    for (const auto& group : set.group()) {
        // Relies on the offset of the current pass, which must be set before the spots are
        // collected.
        const Period period(group, _internalTimeOffsetToServerUpdateTime);
        if (period.IsFuture()) ExpectChangeIn(period.untilStart);
        if (!period.IsActive()) continue;
        ExpectChangeIn(period.untilEnd);
        for (const auto& spot : group.spot()) {
            // A spot without a resource gets no entry and so counts as one to be emptied.
            if (const auto* resource = FindInEntry<GatheringService>(spot, spot.has_resource(), spot.resource()))
                spots[{group.groupid(), spot.spotid()}] = {resource->typeid_(), resource->amount()};
        }
    }
    return spots;
}

void GatheringService::ExpectChangeIn(float seconds) {
    // Keeps the nearest change: with a set that starts in 40 seconds and a group that ends in 25,
    // the timer is set to 25.
    _remainingTimeUntilChange = std::min(_remainingTimeUntilChange, seconds);
}

void GatheringService::ScheduleTimer(float secondsUntilTrigger, TimerContext context) {
    DefaultWorld()->Create(Timed{Now() + secondsUntilTrigger}, GatheringSystemTimerUpdater{context});
}

void GatheringService::TimerTriggered(TimerContext context) {
    switch (context) {
        case TimerContext::UpdateGroups: GroupUpdateTriggered(); return;
        case TimerContext::ScheduledRequest: SendGroupInfoRequest(); return;
    }
    throw std::out_of_range("context");
}

void GatheringService::GroupUpdateTriggered() {
    const float age = _internalTimeOffsetToServerUpdateTime = Now() - _serverUpdateTime;
    const auto active =
        std::ranges::find_if(_gatheringUpdates, [&](const auto& set) { return Period(set, age).IsActive(); });
    if (active == _gatheringUpdates.end()) {
        SendGroupInfoRequest();
        return;
    }
    UpdateGatherGroupsList(_gatheringUpdates, age);
    // Asks ahead for a new plan once the active set lies in the later part of the list. Of five
    // sets, those at index 2, 3 and 4 qualify; a single set always does, as 1 / 2 is 0.
    if (active - _gatheringUpdates.begin() < _gatheringUpdates.size() / 2) return;
    // At a random moment, so that the clients do not all ask together.
    ScheduleTimer(Random::Value() * Period(*active, age).untilEnd, TimerContext::ScheduledRequest);
}

Task<> GatheringService::SendGroupInfoRequest() {
    try {
        // The answer is applied by the message's own handler, so there is nothing left to do here
        // on success.
        co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(GatherGroupInfoMessage::Create());
        co_return;
    } catch (...) {
        Log::Exception<GatheringService>();
    }
    // The retry has no limit, and a request can fail without ever having waited.
    co_await NextFrame();
    // Reached after a failure only, and placed outside the handler because C++ allows no co_await
    // inside one. It goes through the timer's path, so a set that is active by now is applied, and
    // only without one is the request sent again at once.
    TimerTriggered(TimerContext::UpdateGroups);
}

std::string GatheringService::GetResourceName(int id) {
    const auto resource = Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<resourceType>(id);
    // An id without balancing data still gives a readable text: 7 becomes 7 (Unknown).
    return fmt::format("<b>{0} <i>({1})</i></b>", id, resource ? resource->name : "Unknown");
}

}  // namespace VEK::Pelora
