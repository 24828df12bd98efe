#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/EntitySystem.h"

namespace VEK::Pelora {

/// Hands a treasure spot that has changed back to the spawn system.
class TreasureSpotUpdatedSyncSystem : public EntitySystem {
    void OnUpdate() override;
};

/// Shows the model of each treasure that can be looted, and takes away the others.
class TreasureSpotSpawnSystem : public EntitySystem {
    void OnUpdate() override;
    void ShowCachedModels();
    void LoadMissingModels();
    void RemoveModelsOfEmptiedSpots();
};

}  // namespace VEK::Pelora
