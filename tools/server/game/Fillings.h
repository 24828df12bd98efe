#pragma once

#include "server/game/Turn.h"

namespace VEK::Pelora::LocalServer {

/// What lies on a gather group's spots from one refill to the next.
struct Filling {
    Seconds start = 0;
    Seconds end = 0;
    /// By spot id, without what the player has taken.
    std::map<int, gatherItemType> spots;
};

/// The fillings of a game day that are not over yet. They are drawn from the player, the group and the time,
/// so nothing is stored and asking again gives the same.
std::vector<Filling> FillingsOfDay(const Turn& turn, const gatherGroupType& group, std::int64_t day);

}  // namespace VEK::Pelora::LocalServer
