/*
 * Registers all treasure types, grouped as service and components, entity systems, and graph
 * nodes.
 */
#include "farming/treasures/TreasureTypes.h"

#include "engine/core/TypeRegistry.h"
#include "farming/treasures/TreasureNodes.h"
#include "farming/treasures/TreasureService.h"
#include "farming/treasures/TreasureSystems.h"

namespace VEK::Pelora {

void RegisterTreasureTypes(TypeRegistry& types) {
    types.Add<TreasureService, MonoTreasureSpot, MonoTreasureSpotAction>();
    types.Add<TreasureSpotSpawnSystem, TreasureSpotUpdatedSyncSystem>();
    // A new treasure node has to join this list to be registered along with the others.
    types.Add<ReadTreasureIdFromSpotNode, DoesTreasureExistNode, GetTreasureRequirementsNode, LootTreasureMessageNode,
              RemoveTreasureNode>();
}

}  // namespace VEK::Pelora
