#pragma once

#include <cstdint>

namespace VEK::Pelora {

struct InventoryItem {
    static constexpr std::int64_t kInfiniteStackSize = -1;

    std::int64_t AvailableAmount() const {
        return MaxAmount == kInfiniteStackSize ? kInfiniteStackSize : MaxAmount - Amount;
    }
    bool operator==(const InventoryItem&) const = default;

    int ItemId = 0;
    std::int64_t Amount = 0;
    /// The resource's stack size when the item was first stored.
    std::int64_t MaxAmount = 0;
    /// The sequence number of the answer that set the amount.
    int Version = 0;
};

struct InventoryItemDifference {
    static const InventoryItemDifference Null;

    bool operator==(const InventoryItemDifference&) const = default;

    int ItemId = 0;
    std::int64_t Difference = 0;
};

inline constexpr InventoryItemDifference InventoryItemDifference::Null{};

enum class InventoryItemDifferenceSettings { AddAllDifferences, IgnoreNegatives, IgnorePositives };

struct InventoryBag {
    static constexpr int kInfiniteSpace = -1;

    int AvailableSlots() const { return MaxSlots == kInfiniteSpace ? kInfiniteSpace : MaxSlots - UsedSlots; }

    int BagId = 0;
    int MaxSlots = 0;
    int UsedSlots = 0;
};

}  // namespace VEK::Pelora
