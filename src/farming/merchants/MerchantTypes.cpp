/*
 * Registers the merchant views, row data, events and graph nodes with the `TypeRegistry` it is
 * given. A new type of this kind has to be added to one of these lists to be registered here.
 */
#include "farming/merchants/MerchantTypes.h"
#include "engine/core/TypeRegistry.h"
#include "farming/api/MerchantEvents.h"
#include "farming/merchants/MerchantActorPanel.h"
#include "farming/merchants/MerchantItemTradeDialog.h"
#include "farming/merchants/MerchantNodes.h"
#include "farming/merchants/MerchantShopView.h"

namespace VEK::Pelora {

void RegisterMerchantTypes(TypeRegistry& types) {
    types.Add<MerchantDialog, MerchantShopView, MerchantItem, MerchantActorPanel, MerchantItemTradeDialog, TradeItem>();
    types.Add<MerchantItemClickEvent, MerchantItemBuyEvent, MerchantItemSellEvent>();
    types.Add<GetMerchantActorNode, TestTradeItemValidNode, WaitTradeItemNode>();
}

}  // namespace VEK::Pelora
