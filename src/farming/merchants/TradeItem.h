#pragma once

#include <optional>
#include "farming/api/IResourceSortingService.h"
#include "farming/api/MerchantDialog.h"

namespace VEK::Pelora {

/// One row of a shop, as it stood when the list was built.
struct TradeItem final : Object {
    static constexpr int kUnlimited = -1;

    /// Throws when the tables lack the resource.
    static Owned<TradeItem> From(const Protobuf::ItemTradeParam& offer, TradeType tradeType);

    int TypeId = 0;
    /// What the row shows: the merchant's stock (or `kUnlimited`) when buying, the player's when selling.
    std::int64_t Amount = 0;
    /// The most that can be traded now; below 0 for an overfull stack.
    std::int64_t Limit = 0;
    std::int64_t OwnAmount = 0;
    /// The stack size.
    std::int64_t OwnLimit = 0;
    /// Of one unit.
    std::optional<Protobuf::ItemParam> Cost;
};

class TradeItemComparer : public ResourceOrder<TradeItem, &TradeItem::TypeId> {
public:
    using ResourceOrder::ResourceOrder;

    /// What the player owns none of comes last.
    int CompareSell(const TradeItem& item1, const TradeItem& item2) const {
        if ((item1.OwnAmount == 0) == (item2.OwnAmount == 0)) return Compare(item1, item2);
        return item1.OwnAmount == 0 ? 1 : -1;
    }
};

/// The rows of one tab, in the order they are shown.
std::vector<Owned<TradeItem>> GetTradeItems(const std::vector<Protobuf::ItemTradeParam>& offers, TradeType tradeType);

}  // namespace VEK::Pelora
