#pragma once

#include "server/game/Design.h"

/// The check of which quests play can finish. It throws a `ContentError` at the record at fault.
namespace VEK::Pelora::LocalServer {

/// A quest whose requirements, or those of its chapter or its tasks, can never all be met.
void CheckQuestsCanBeFinished(const Design& design);

}  // namespace VEK::Pelora::LocalServer
