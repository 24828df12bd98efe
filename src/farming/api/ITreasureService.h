#pragma once

#include <span>

#include "engine/core/Object.h"

namespace VEK::Pelora {

/// The treasures of the active scene that can still be looted.
class ITreasureService : public Engine::Interface {
public:
    virtual void SetAllActiveTreasures(std::span<const int> treasureIds) = 0;
    virtual void RemoveActiveTreasure(int treasureId) = 0;
    virtual void RemoveActiveTreasure(std::span<const int> treasureIds) = 0;
    virtual bool IsTreasureActive(int treasureId) const = 0;
};

}  // namespace VEK::Pelora
