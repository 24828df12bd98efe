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

/// Whether the group lies empty through a filling that starts at this time of day.
bool IsHiddenAt(const Design& design, const gatherGroupType& group, Seconds timeOfDay);
/// The most spots that one filling of the group fills.
int MostFilledSpots(const gatherGroupType& group);
/// The times of day at which its fillings start.
std::vector<Seconds> FillingStarts(const Design& design, const gatherGroupType& group);

/// The fillings of a game day that are not over yet. They are drawn from the player, the group and the time,
/// so nothing is stored and asking again gives the same.
std::vector<Filling> FillingsOfDay(const Turn& turn, const gatherGroupType& group, std::int64_t day);

}  // namespace VEK::Pelora::LocalServer
