/*
 * Passes one registry to the registration function of each farming area in turn, so that callers
 * need a single call. It holds no state and checks no results. A new area needs both its include
 * and its call here, or this function won't register its types.
 */
#include "farming/api/FarmingTypes.h"

#include "farming/buildings/BuildingTypes.h"
#include "farming/fields/FieldTypes.h"
#include "farming/gathering/GatheringTypes.h"
#include "farming/inventory/InventoryTypes.h"
#include "farming/merchants/MerchantTypes.h"
#include "farming/minigame/MinigameTypes.h"
#include "farming/pellets/RewardPelletService.h"
#include "farming/seeds/SeedTypes.h"
#include "farming/spots/SpotTypes.h"
#include "farming/timers/TimerTypes.h"
#include "farming/treasures/TreasureTypes.h"
#include "farming/wells/WellTypes.h"

namespace VEK::Pelora {

void RegisterFarmingTypes(TypeRegistry& types) {
    RegisterBuildingTypes(types);
    RegisterFieldTypes(types);
    RegisterSeedTypes(types);
    RegisterWellTypes(types);
    RegisterInventoryTypes(types);
    RegisterPelletTypes(types);
    RegisterMerchantTypes(types);
    RegisterSpotTypes(types);
    RegisterTimerTypes(types);
    RegisterGatheringTypes(types);
    RegisterMinigameTypes(types);
    RegisterTreasureTypes(types);
}

}  // namespace VEK::Pelora
