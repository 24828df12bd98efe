#pragma once

#include "app/api/IEventsDispatcher.h"

namespace VEK::Pelora {

// All are sent without an instance, for graphs that follow a trade.

/// A row was tapped; its trade dialog is about to open.
class MerchantItemClickEvent : public GameEvent {};
/// A purchase is in the inventory.
class MerchantItemBuyEvent : public GameEvent {};
/// A sale is in the inventory.
class MerchantItemSellEvent : public GameEvent {};

}  // namespace VEK::Pelora
