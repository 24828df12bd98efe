/*
 * Keeps a list of items with their amounts and answers what is held, collectable or affordable.
 * Updates carry absolute amounts and a version: UpdateInventory passes each to Store, which skips
 * stale ones and returns the change, and then announces the result with one event. The amount
 * checks read the same list through GetItem.
 */
#include "farming/inventory/InventoryService.h"
#include <algorithm>
#include "app/api/Toolbox.h"
#include "content/api/IBalancingService.h"
#include "farming/api/InventoryInfoMessage.h"
#include "farming/api/InventoryUpdatedEvent.h"

namespace VEK::Pelora {

std::vector<InventoryItem> InventoryService::GetAllItems() const {
    std::vector<InventoryItem> owned = _inventoryItems;
    // Store leaves a row in place when its amount falls to zero, so spent items are filtered out
    // of the copy here.
    std::erase_if(owned, [](const InventoryItem& item) { return item.Amount < 1; });
    return owned;
}

InventoryItem InventoryService::GetItem(int itemId) const {
    const auto item = std::ranges::find(_inventoryItems, itemId, &InventoryItem::ItemId);
    return item == _inventoryItems.end() ? InventoryItem() : *item;
}

bool InventoryService::CouldCollectItem(int itemId) const {
    const InventoryItem item = GetItem(itemId);
    // An item at zero passes whatever its limit; otherwise there must be room: 4 of 5 passes, 5 of
    // 5 does not.
    return item.Amount == 0 || item.MaxAmount > item.Amount;
}

bool InventoryService::CouldSpendItems(const std::vector<resourceAmountType>& resourcesDesiredToSpend) const {
    return std::ranges::all_of(resourcesDesiredToSpend, [this](const resourceAmountType& cost) {
        return cost.amount <= GetItemAmount(cost.resourceId);
    });
}

bool InventoryService::CouldSpendItems(const std::vector<resourceAmountType>& costs,
                                       std::vector<InventoryItemDifference>& requiredDifferences) const {
    requiredDifferences.clear();
    for (const resourceAmountType& cost : costs) {
        const InventoryItemDifference missing = GetDiffsWithItem(cost.resourceId, cost.amount);
        // With 10 asked and 7 held the difference is 3 and is reported; an exact match gives 0 and
        // is not.
        if (missing.Difference > 0) requiredDifferences.push_back(missing);
    }
    return requiredDifferences.empty();
}

void InventoryService::UpdateInventory(const WireList<Protobuf::ItemParam>& newItems, int version) {
    std::vector<InventoryItemDifference> unwanted;
    UpdateInventory(newItems, version, unwanted, InventoryItemDifferenceSettings::AddAllDifferences);
}

void InventoryService::UpdateInventory(const WireList<Protobuf::ItemParam>& newItems, int version,
                                       std::vector<InventoryItemDifference>& itemDifferences,
                                       InventoryItemDifferenceSettings differenceSettings) {
    using enum InventoryItemDifferenceSettings;
    for (const Protobuf::ItemParam& item : newItems) {
        const std::int64_t change = Store(item.typeid_(), item.amount(), version);
        // A drop is left out under IgnoreNegatives, a rise under IgnorePositives. Entries are
        // appended to whatever the caller's list already holds.
        if (change != 0 && differenceSettings != (change < 0 ? IgnoreNegatives : IgnorePositives)) {
            itemDifferences.push_back({item.typeid_(), change});
        }
    }
    // Sent after the loop, so listeners see the whole update applied, and sent even if no amount
    // changed.
    Toolbox::Get<IEventsDispatcher>()->SendEvent<InventoryUpdatedEvent>();
}

std::int64_t InventoryService::Store(int itemId, std::int64_t amount, int version) {
    const auto item = std::ranges::find(_inventoryItems, itemId, &InventoryItem::ItemId);
    if (item == _inventoryItems.end()) {
        const int stackSize =
            Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<resourceType>(itemId)->stackSize;
        _inventoryItems.push_back({itemId, amount, stackSize, version});
        return amount;
    }
    // An equal version is stale too: a row at version 7 ignores another 7 and accepts 8. A late
    // reply therefore cannot overwrite a newer amount.
    if (item->Version >= version) return 0;
    item->Version = version;
    // The exchange stores the new amount and yields the old one: going from 5 to 12 returns 7,
    // from 5 to 3 returns -2.
    return amount - std::exchange(item->Amount, amount);
}

void InventoryInfoMessage::HandleResponse(const ResponseType& response, int sequenceNumber) {
    // The sequence number serves as the version that Store compares.
    Toolbox::Get<IInventoryService>()->UpdateInventory(response.item(), sequenceNumber);
}

}  // namespace VEK::Pelora
