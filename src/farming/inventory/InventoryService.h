/*
 * Declares the item store behind IInventoryService, with the short queries defined inline. They
 * all lead back to GetItem, so an id that has no row is treated like a default-constructed item.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/DataAsset.h"
#include "farming/api/IInventoryService.h"

namespace VEK::Pelora {

class InventoryService final : public DataAsset, public IInventoryService {
public:
    std::vector<InventoryItem> GetAllItems() const override;
    // Positive means that much is missing, negative means a surplus: asking for 10 with 4 held
    // gives 6, asking for 3 gives -1.
    InventoryItemDifference GetDiffsWithItem(int itemId, std::int64_t amount) const override {
        return {itemId, amount - GetItemAmount(itemId)};
    }
    InventoryItem GetItem(int itemId) const override;
    // Items are not kept by bag, so the bag id has no effect on the result.
    InventoryItem GetItem(int /*bagId*/, int itemId) const override { return GetItem(itemId); }
    InventoryBag GetBagInfo(int bagId) const override { return {.BagId = bagId}; }
    bool CouldCollectItem(int itemId) const override;
    bool CouldSpendItems(const std::vector<resourceAmountType>& resourcesDesiredToSpend) const override;
    bool CouldSpendItems(const std::vector<resourceAmountType>& costs,
                         std::vector<InventoryItemDifference>& requiredDifferences) const override;
    std::int64_t GetItemAmount(int itemId) const override { return GetItem(itemId).Amount; }
    void UpdateInventory(const WireList<Protobuf::ItemParam>& newItems, int version) override;
    void UpdateInventory(const WireList<Protobuf::ItemParam>& newItems, int version,
                         std::vector<InventoryItemDifference>& itemDifferences,
                         InventoryItemDifferenceSettings differenceSettings) override;
    // Drops the stored versions along with the amounts, so the next update is accepted whatever
    // its version. No event is sent from here.
    void ClearLocalInventory() override { _inventoryItems.clear(); }

private:
    /// Returns the change.
    std::int64_t Store(int itemId, std::int64_t amount, int version);

    /// In the order they were first stored.
    std::vector<InventoryItem> _inventoryItems;
};

}  // namespace VEK::Pelora
