#pragma once

#include "server/game/Design.h"

namespace VEK::Pelora::LocalServer {

/// A player who has sold and spent everything must be able to earn again: some merchant accepts what can be gathered
/// without requirements, and sells, for what that pays, the seed of a recipe without requirements. Throws a
/// `ContentError` at the merchants otherwise.
void CheckStartingOver(const Design& design);

/// Warns of a building feature's level that makes the building worse than the level before it, for which the player
/// pays all the same.
void WarnOfLevelsThatLoseGround(const Design& design);

}  // namespace VEK::Pelora::LocalServer
