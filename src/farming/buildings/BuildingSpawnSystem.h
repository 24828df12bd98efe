#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/EntitySystem.h"

namespace VEK::Pelora {

/// Gives each building its locked or its unlocked model.
class BuildingSpawnSystem : public EntitySystem {
    void OnUpdate() override;
};

}  // namespace VEK::Pelora
