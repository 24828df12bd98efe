#pragma once

#include "engine/core/Object.h"
#include "world/api/LevelDifference.h"

namespace VEK::Pelora {

/// Offers a level-up that was already pending at start-up, once there is a game to show it in.
class IDeferredLevelUpDisplayer : public Engine::Interface {
public:
    virtual void SetLevelDifference(const LevelDifference& levelDifference) = 0;
};

}  // namespace VEK::Pelora
