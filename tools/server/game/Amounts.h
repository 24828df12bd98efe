#pragma once

#include "server/game/Design.h"

/// Checks of amounts against what one stack holds, of what crops yield, and of prices against what merchants pay back.
/// Each throws a `ContentError` at the record at fault.
namespace VEK::Pelora::LocalServer {

/// A task goal of none, which is met before the task begins, and a quest reward of none, a tile of "0" on its card.
void CheckAmountsOfNone(const Design& design);
/// A task that asks for more of a resource than the inventory can hold of it.
void CheckTaskAmounts(const Design& design);
/// A recipe whose seed, first watering or harvest is more than one stack holds, so that it can never be played.
void CheckRecipeAmounts(const Design& design);
/// An offer whose price is more than one stack holds, so that it can never be paid.
void CheckOfferAmounts(const Design& design);
/// Starting items beyond what one stack holds.
void CheckStartingItems(const Design& design);
/// A building's or a feature level's price beyond what one stack holds, so that it can never be paid.
void CheckCostAmounts(const Design& design);
/// A reward of a quest, a treasure or a level-up beyond what one stack holds, which the server gives in full.
void CheckRewardAmounts(const Design& design);
/// An offer that a merchant buys back for more than it sells.
void CheckMerchantMargins(const Design& design);
/// A crop that yields nothing.
void CheckCrops(const Design& design);
/// A trade that pays for a resource with that resource itself.
void CheckTradesInKind(const Design& design);

}  // namespace VEK::Pelora::LocalServer
