/*
 * Registers the inventory area's types with the registry, grouping the services with the
 * initializers, events, tasks and nodes that accompany them.
 */
#include "farming/inventory/InventoryTypes.h"
#include "engine/core/TypeRegistry.h"
#include "farming/api/InventoryUpdatedEvent.h"
#include "farming/api/StickersUpdatedEvent.h"
#include "farming/cheats/FarmingCheatsInitializer.h"
#include "farming/inventory/InventoryInitializers.h"
#include "farming/inventory/InventoryNodes.h"
#include "farming/inventory/InventoryService.h"
#include "farming/inventory/RequirementService.h"
#include "farming/inventory/ResourceSortingService.h"
#include "farming/inventory/StickerService.h"

namespace VEK::Pelora {

// Works only on the registry passed in and keeps no state. A type added to this area needs an
// entry here to be registered by this function.
void RegisterInventoryTypes(TypeRegistry& types) {
    types.Add<InventoryService, MonoInventoryInitializer, InventoryUpdatedEvent>();
    types.Add<StickerService, MonoStickerInitializer, StickersUpdatedEvent, HasStickerTask, HasStickerIdTask,
              GetStickerIdTask>();
    types.Add<ResourceSortingService, MonoResourceSortingInitializer>();
    types.Add<RequirementService, AreRequirementsMetNode, GetFloatingTextFromRequirementsNode>();
    types.Add<FarmingCheatsInitializer>();
}

}  // namespace VEK::Pelora
