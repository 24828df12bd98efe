/*
 * Registers the building types in two groups: first the service, the spawn system, the scene
 * conversion and the interaction actions, then the components of the dialogs. Both groups go into
 * the registry that the caller passes in.
 */
#include "farming/buildings/BuildingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "farming/buildings/BuildingActions.h"
#include "farming/buildings/BuildingService.h"
#include "farming/buildings/BuildingSpawnSystem.h"
#include "farming/buildings/dialogs/BuildingCost.h"
#include "farming/buildings/dialogs/BuildingViews.h"

namespace VEK::Pelora {

void RegisterBuildingTypes(TypeRegistry& types) {
    types.Add<BuildingService, BuildingSpawnSystem, MonoBuildingConversion, MonoInteractableBuildingUnlockAction,
              MonoInteractableBuildingUpgradeAction>();
    types.Add<BuildingModelView, BuildingCost, BuildingUnlockDialog, BuildingUnlockMainDialog, BuildingUpgradeDialog,
              BuildingUpgradeMainDialog>();
}

}  // namespace VEK::Pelora
