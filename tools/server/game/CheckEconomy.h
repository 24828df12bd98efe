#pragma once

#include "server/game/Design.h"

/// Checks of what the farm and the shops give the player. Each throws a `ContentError` at the record at fault.
namespace VEK::Pelora::LocalServer {

/// A crop that yields nothing, or that is sown with the seed of another crop.
void CheckCrops(const Design& design);
/// A trade that pays for a resource with that resource itself.
void CheckTradesInKind(const Design& design);
/// A task that asks the player to build what the server gives at the start.
void CheckBuildingsToBuild(const Design& design);

}  // namespace VEK::Pelora::LocalServer
