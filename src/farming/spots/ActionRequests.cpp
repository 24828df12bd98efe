/*
 * Books received items into the inventory and spawns pellets for the gains.
 */
#include "farming/spots/ActionRequests.h"

#include "farming/api/IInventoryService.h"
#include "farming/api/IRewardPelletService.h"

namespace VEK::Pelora {

void CollectItems(const WireList<Protobuf::ItemParam>& items, int version, Vector3 pelletPosition) {
    std::vector<InventoryItemDifference> gains;
    // Has to run first, since it fills gains; negative differences are left out, so losses produce
    // no pellets.
    Toolbox::Get<IInventoryService>()->UpdateInventory(items, version, gains,
                                                       InventoryItemDifferenceSettings::IgnoreNegatives);
    Toolbox::Get<IRewardPelletService>()->SpawnItemDifferences(gains, pelletPosition);
}

}  // namespace VEK::Pelora
