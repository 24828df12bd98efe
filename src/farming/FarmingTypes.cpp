#include "farming/api/FarmingTypes.h"

#include "farming/inventory/InventoryTypes.h"
#include "farming/merchants/MerchantTypes.h"
#include "farming/pellets/RewardPelletService.h"
#include "farming/spots/SpotTypes.h"
#include "farming/timers/TimerTypes.h"

namespace VEK::Pelora {

void RegisterFarmingTypes(TypeRegistry& types) {
    RegisterInventoryTypes(types);
    RegisterPelletTypes(types);
    RegisterMerchantTypes(types);
    RegisterSpotTypes(types);
    RegisterTimerTypes(types);
}

}  // namespace VEK::Pelora
