/*
 * Turns a merchant's offers into sorted shop rows. `From` combines an offer with the player's
 * inventory and the stack size at that moment, so later changes need a new list.
 */
#include "farming/merchants/TradeItem.h"
#include <algorithm>
#include "app/api/Toolbox.h"
#include "content/api/IBalancingService.h"
#include "farming/api/IInventoryService.h"

namespace VEK::Pelora {

Owned<TradeItem> TradeItem::From(const Protobuf::ItemTradeParam& offer, TradeType tradeType) {
    auto item = MakeOwned<TradeItem>();
    item->TypeId = offer.typeid_();
    item->OwnAmount = Toolbox::Get<IInventoryService>()->GetItemAmount(item->TypeId);
    item->OwnLimit = Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<resourceType>(item->TypeId)->stackSize;
    if (offer.has_cost()) item->Cost = offer.cost();

    const bool isBuying = tradeType == TradeType::Buy;
    item->Amount = isBuying ? offer.limit() : item->OwnAmount;
    // With a stack size of 100 and 70 owned, 30 can be bought; a stock of 12 lowers that to 12.
    // With 110 owned the result is -10. When selling, the 70 owned are the start, and an offer
    // limit of 25 lowers them to 25.
    item->Limit = isBuying ? item->OwnLimit - item->OwnAmount : item->OwnAmount;
    if (offer.limit() != kUnlimited) item->Limit = std::min<std::int64_t>(item->Limit, offer.limit());
    return item;
}

std::vector<Owned<TradeItem>> GetTradeItems(const std::vector<Protobuf::ItemTradeParam>& offers, TradeType tradeType) {
    std::vector<Owned<TradeItem>> items;
    for (const auto& offer : offers) items.push_back(TradeItem::From(offer, tradeType));
    const TradeItemComparer order(Toolbox::Get<IResourceSortingService>());
    std::ranges::sort(items, [&](const Owned<TradeItem>& left, const Owned<TradeItem>& right) {
        // Selling moves resources the player has none of to the end.
        return (tradeType == TradeType::Sell ? order.CompareSell(*left, *right) : order.Compare(*left, *right)) < 0;
    });
    return items;
}

}  // namespace VEK::Pelora
