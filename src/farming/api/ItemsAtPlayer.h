#pragma once

#include "farming/api/InventoryItem.h"
#include "net/api/WireRecords.h"

namespace VEK::Pelora {

/// Applies an answer's item totals, and lets the changes fly from the player's character, if there is one.
void ApplyItemsAtPlayer(const WireList<Protobuf::ItemParam>& items, int version, InventoryItemDifferenceSettings shown);

}  // namespace VEK::Pelora
