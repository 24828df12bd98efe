/*
 * Tells the client what lies on a scene's gather spots today and tomorrow, and lets the player
 * take or clear it. What lies there comes from FillingsOfDay; the player record only notes, for an
 * emptied spot, the start of the filling that was removed. Gathering and clearing share EmptySpot,
 * which checks the request, marks the spot and writes the new plan into the answer.
 * WriteGatherPlan also serves the scene command.
 */
#include "net/schema/game/ClearGatherSpot.pb.h"
#include "net/schema/game/GatherGroupInfo.pb.h"
#include "net/schema/game/GatherResource.pb.h"
#include "server/commands/SceneState.h"
#include "server/game/Fillings.h"

namespace VEK::Pelora::LocalServer {
namespace {

using namespace Protobuf::Game;

/// The client asks again during the second day.
constexpr int kDaysPlanned = 2;

// A resource without a line in the drops yields one unit.
int YieldOf(const Design& design, int resourceId) {
    const auto drop = std::ranges::find(design.rules.drops, resourceId, &resourceAmountType::resourceId);
    return drop == design.rules.drops.end() ? 1 : drop->amount;
}

// Times go out as seconds relative to the current turn. The remaining time runs to the end of the
// filling, so it includes any wait before the start.
void WriteFilling(Protobuf::GatherGroupParam& param, const Turn& turn, int groupId, const Filling& filling) {
    param.set_groupid(groupId);
    param.set_startingtime(turn.SecondsUntil(filling.start));
    param.set_remainingtime(turn.SecondsUntil(filling.end));
    for (const auto& [spotId, item] : filling.spots) {
        Protobuf::GatherSpotParam& spot = *param.add_spot();
        spot.set_spotid(spotId);
        Write(*spot.mutable_resource(), item.resourceId, YieldOf(turn.design, item.resourceId));
    }
}

/// Empties the requested spot until its next filling, and returns what lay on it.
template <class TRequest, class TResponse>
gatherItemType EmptySpot(Turn& turn, const TRequest& request, TResponse& response) {
    const gatherGroupType& group = turn.design.gatherGroups.Get(request.groupid());
    // The scene named in the request has to be the group's own; whether the player may be there is
    // checked after that.
    RefuseUnless(group.sceneId == request.sceneid(), StatusCode::InvalidGroupId);
    turn.RequireScene(group.sceneId);
    turn.Require(group.requirements);

    const std::vector<Filling> fillings = FillingsOfDay(turn, group, turn.Today());
    // Only the first filling of today counts. It must have begun and must hold the spot: with a
    // start of 500, a request at 400 is refused. The empty test comes first because front() on an
    // empty vector is undefined.
    RefuseUnless(
        !fillings.empty() && fillings.front().start <= turn.now && fillings.front().spots.contains(request.spotid()),
        StatusCode::InvalidAction);
    // Stores the start of the filling instead of the current time, which ties the mark to this one
    // filling.
    turn.player.emptiedSpots[request.spotid()] = fillings.front().start;

    response.set_groupid(group.id);
    response.set_spotid(request.spotid());
    // Written after the mark, so the plan is worked out from the changed player.
    WriteGatherPlan(*response.mutable_dailygroups(), turn, group.sceneId);
    // The fillings were listed before the spot was marked, so the item is still among them.
    return fillings.front().spots.at(request.spotid());
}

void GatherResource(Turn& turn, const GatherResourceRequest& request, GatherResourceResponse& response) {
    // Empties the spot before the room is checked. If the amount turns out to be zero, the refusal
    // leaves Game::Play ahead of its save and the mark is not stored.
    const gatherItemType item = EmptySpot(turn, request, response);
    // The yield is cut to the room left: a yield of 3 with room for 2 gives 2, and the third unit
    // is lost. Only a full storage refuses the command.
    const auto amount = std::min<std::int64_t>(YieldOf(turn.design, item.resourceId), turn.RoomFor(item.resourceId));
    RefuseUnless(amount > 0, StatusCode::StorageLimitReached);
    turn.Grant(item.resourceId, amount);
    turn.GrantXp(item.xpReward);
    response.set_xp(item.xpReward);
    CountTowards(turn, &questTaskType::taskGatherResource, item.resourceId, amount);
}

void ClearGatherSpot(Turn& turn, const ClearGatherSpotRequest& request, ClearGatherSpotResponse& response) {
    // The returned item is dropped on purpose: clearing brings no resource, XP or quest progress.
    EmptySpot(turn, request, response);
}

void GatherGroupInfo(Turn& turn, const GatherGroupInfoRequest& request, GatherGroupInfoResponse& response) {
    WriteGatherPlan(*response.mutable_dailygroups(), turn, request.sceneid());
}

}  // namespace

void WriteGatherPlan(google::protobuf::RepeatedPtrField<Protobuf::GatherGroupsParam>& plan, const Turn& turn,
                     int sceneId) {
    // With today as day 5 this writes days 5 and 6. A set is added for each day even if the scene
    // has no filling then, so the client finds two sets in either case.
    for (std::int64_t day = turn.Today(); day < turn.Today() + kDaysPlanned; ++day) {
        Protobuf::GatherGroupsParam& set = *plan.Add();
        set.set_startingtime(turn.SecondsUntil(turn.StartOfDay(day)));
        set.set_remainingtime(turn.SecondsUntil(turn.StartOfDay(day + 1)));
        for (const gatherGroupType& group : turn.design.gatherGroups) {
            if (group.sceneId != sceneId) {
                continue;
            }
            for (const Filling& filling : FillingsOfDay(turn, group, day)) {
                WriteFilling(*set.add_group(), turn, group.id, filling);
            }
        }
    }
}

void AddGatherCommands(CommandTable& table) {
    table.Add(CommandCode::GatherResource, GatherResource);
    table.Add(CommandCode::ClearGatherSpot, ClearGatherSpot);
    table.Add(CommandCode::GatherGroupInfo, GatherGroupInfo);
}

}  // namespace VEK::Pelora::LocalServer
