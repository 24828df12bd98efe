#pragma once

#include "server/game/Design.h"

/// The checks of which quests play can finish. Each throws a `ContentError` at the record at fault.
namespace VEK::Pelora::LocalServer {

/// A quest whose requirements, or those of its chapter or its tasks, can never all be met.
void CheckQuestsCanBeFinished(const Design& design);
/// A task that asks the player to build what the server gives at the start.
void CheckBuildingsToBuild(const Design& design);
/// A building or a level of one whose price holds what nothing in play ever gives, so that it can never be paid.
void CheckCostsCanBePaid(const Design& design);

}  // namespace VEK::Pelora::LocalServer
