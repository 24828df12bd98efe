#pragma once

#include <vector>

#include "app/api/Pelora.h"
#include "engine/core/Object.h"
#include "farming/api/InventoryItem.h"
#include "world/api/LevelDifference.h"

namespace VEK::Pelora {

/// Holds back the presentation of rewards while a conversation covers the world.
class IDuringConversationChangesService : public Interface {
public:
    virtual void AddInventoryDifferences(const std::vector<InventoryItemDifference>& inventoryItemDifferences) = 0;
    virtual void AddLevelDifference(const LevelDifference& levelDifference) = 0;
    /// Stickers have no presentation, so nothing is held.
    virtual void AddStickerDifferences(const std::vector<int>& newStickerIds) = 0;
    /// Shows what is held at the player, and forgets it.
    virtual void ForceDisplayDifferencesNow() = 0;
};

}  // namespace VEK::Pelora
