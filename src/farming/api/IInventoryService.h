#pragma once

#include <vector>

#include "content/api/BalancingRecords.h"
#include "farming/api/InventoryItem.h"
#include "net/api/WireRecords.h"

namespace VEK::Pelora {

/// The client's mirror of the player's items. Only the server's answers change it.
class IInventoryService : public Engine::Interface {
public:
    /// Those of which at least one is owned, in the order they were first stored.
    virtual std::vector<InventoryItem> GetAllItems() const = 0;
    /// `amount` minus what is owned.
    virtual InventoryItemDifference GetDiffsWithItem(int itemId, std::int64_t amount) const = 0;
    /// All zero for an item that is not stored.
    virtual InventoryItem GetItem(int itemId) const = 0;
    virtual InventoryItem GetItem(int bagId, int itemId) const = 0;
    virtual InventoryBag GetBagInfo(int bagId) const = 0;

    /// Whether its stack has room for at least one more.
    virtual bool CouldCollectItem(int itemId) const = 0;
    virtual bool CouldSpendItems(const std::vector<resourceAmountType>& resourcesDesiredToSpend) const = 0;
    /// Also replaces `requiredDifferences` by what is missing of each cost, in the costs' order.
    virtual bool CouldSpendItems(const std::vector<resourceAmountType>& costs,
                                 std::vector<InventoryItemDifference>& requiredDifferences) const = 0;
    virtual std::int64_t GetItemAmount(int itemId) const = 0;

    /// Applies an answer's totals, then sends `InventoryUpdatedEvent`. `version` is the answer's sequence number: an
    /// item that a later answer has set stays as it is.
    virtual void UpdateInventory(const WireList<Protobuf::ItemParam>& newItems, int version) = 0;
    /// Also appends the changes to `itemDifferences`.
    virtual void UpdateInventory(const WireList<Protobuf::ItemParam>& newItems, int version,
                                 std::vector<InventoryItemDifference>& itemDifferences,
                                 InventoryItemDifferenceSettings differenceSettings) = 0;
    virtual void ClearLocalInventory() = 0;
};

}  // namespace VEK::Pelora
