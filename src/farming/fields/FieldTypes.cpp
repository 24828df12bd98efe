/*
 * Registers the field feature's components, spot actions, entity systems and graph nodes with the
 * type registry in one call. The includes supply the full class definitions that the registration
 * names.
 */
#include "farming/fields/FieldTypes.h"

#include "engine/core/TypeRegistry.h"
#include "farming/fields/FieldNodes.h"
#include "farming/fields/actions/HarvestAction.h"
#include "farming/fields/actions/PlowAction.h"
#include "farming/fields/actions/SowActions.h"
#include "farming/fields/actions/WaterActions.h"
#include "farming/fields/systems/GroundSystems.h"
#include "farming/fields/systems/PlantSystems.h"
#include "farming/fields/systems/PlateSystems.h"

namespace VEK::Pelora {

void RegisterFieldTypes(TypeRegistry& types) {
    types.Add<MonoFarmFieldSpot, MonoFarmFieldPlate>();
    types.Add<MonoInteractableSpotPlowFieldAction, MonoInteractableSowFieldAction,
              MonoInteractableSowFieldLastSeedAction, MonoInteractableWaterFieldAction,
              MonoInteractableReWaterFieldAction, MonoInteractableHarvestFieldAction>();
    types.Add<FarmFieldUpdateSystem, FarmFieldSpawnSystem, FarmFieldBonusSyncSystem, FarmFieldBonusTimeTriggeredSystem,
              FarmFieldPlantUpdateSystem, FarmFieldPlantSpawnSystem, FarmFieldPlantGrowthSystem,
              SelectedFarmFieldSyncHighlightSystem, FarmFieldPlateSyncSystem, FarmFieldExpirationSystem>();
    // AFarmFieldTimeNode is left out because it is only a base. GetFarmFieldTimeNode adds the
    // base's outputs through Base in its own Describe, while GetCurrentFarmFieldTime declares no
    // Describe and so inherits the one of the base.
    types.Add<GetCurrentFarmFieldBonus, GetCurrentFarmFieldRecipe, GetCurrentFarmFieldStatus, GetCurrentFarmFieldTime,
              GetFarmFieldStatus, GetFarmFieldTimeNode, GetFieldPlateIcons>();
}

}  // namespace VEK::Pelora
