#pragma once

#include <vector>

#include "engine/core/Data.h"
#include "server/game/Design.h"

namespace Pack {

/// Whether the conditions of two answers never hold at one time, as each asks for a quest to be open, or a task to be
/// its quest's, while the other asks for one that cannot be then. Null is no condition.
bool NeverHoldTogether(const Engine::Data* first, const Engine::Data* second,
                       const VEK::Pelora::LocalServer::Design& design);

/// The most answers, by their conditions, that a choice can show at one time.
int MostShownTogether(const std::vector<const Engine::Data*>& conditions,
                      const VEK::Pelora::LocalServer::Design* design);

}  // namespace Pack
