/*
 * Applies an item update to the inventory and shows the resulting differences as pellets at the
 * player character.
 */
#include "farming/api/ItemsAtPlayer.h"
#include "app/api/Toolbox.h"
#include "engine/scene/SceneObject.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/IRewardPelletService.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {

void ApplyItemsAtPlayer(const WireList<Protobuf::ItemParam>& items, int version,
                        InventoryItemDifferenceSettings shown) {
    std::vector<InventoryItemDifference> differences;
    Toolbox::Get<IInventoryService>()->UpdateInventory(items, version, differences, shown);
    // The inventory is already updated here, so without a player character only the display is
    // skipped. The setting passed in decides which differences it contains.
    if (const auto player = Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform()) {
        Toolbox::Get<IRewardPelletService>()->SpawnItemDifferences(differences, player->Position(), {});
    }
}

}  // namespace VEK::Pelora
