/*
 * Compares the amounts in the design with what one stack of a resource holds, and looks for
 * yields, goals, rewards and prices that make no sense. `ExpectEachFitsAStack` does the stack test
 * for lists that move as one, and its callers supply the words of the fault; tasks, recipes and
 * offers have rules of their own and test themselves. The checks only read the design and share no
 * state, so none needs another to run first. `CheckAmountsOfNone` gathers its faults and throws
 * them together, while the others stop at their first.
 */
#include "server/game/Amounts.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <tuple>

#include "engine/core/Strings.h"
#include "server/game/CheckWording.h"

namespace VEK::Pelora::LocalServer {
namespace {

/// What moves into or out of the inventory at once, as a fault says it: "`what` N of RESOURCE, but one stack of it
/// holds M`why`; `ask` M or fewer, or give the resource a larger stackSize".
struct AtOnce {
    // The opening words, up to the amount, such as "The server's rules file starts a player with".
    std::string what;
    // Brings its own leading comma, as it follows the stack size or its place directly; empty when
    // there is nothing to add.
    std::string why;
    std::string ask;
};

/// Fails at the first item of a list that moves at once, counted with those of its resource before it, beyond what
/// one stack holds.
void ExpectEachFitsAStack(const Design& design, std::span<const resourceAmountType> items, const Engine::Origin& record,
                          const AtOnce& move) {
    // Amounts add up per resource over the rows. With a stack of 99, rows of 60 and 60 of one
    // resource pass at 60 and fail at 120, at the second row. The sums are 64-bit, so rows that
    // are each near the limit of an int do not overflow them.
    std::map<int, std::int64_t> totals;
    for (const resourceAmountType& item : items) {
        const resourceType* resource = design.resources.Find(item.resourceId);
        // A negative amount counts as 0, so that it cannot make room for a later row.
        const std::int64_t total = totals[item.resourceId] += std::max(item.amount, 0);
        // A stack size below 1 is refused at its own line.
        if (!resource || resource->stackSize < 1 || total <= resource->stackSize) continue;
        const std::string where = Engine::OriginOf(*resource).Where();
        Or(PlaceOf(item.amount, item), record)
            .Fail(fmt::format("{} {} of {}, but one stack of it holds {}{}{}; {} {} or fewer, or give the resource a "
                              "larger stackSize",
                              move.what, total, Named(*resource), resource->stackSize,
                              where.empty() ? "" : ", at " + where, move.why, move.ask, resource->stackSize));
    }
}

/// Whether play can take some of a resource out of the inventory: spending, selling or giving it.
bool CanLeaveInventory(const Design& design, int resourceId) {
    const auto uses = [resourceId](const resourceAmountType& item) { return item.resourceId == resourceId; };
    const auto anyUses = [&](const std::vector<resourceAmountType>& items) { return std::ranges::any_of(items, uses); };
    return std::ranges::any_of(
               design.merchants,
               [&](const merchantType& merchant) {
                   return std::ranges::count(merchant.acceptedItem, resourceId, &itemTradeType::resourceId) > 0 ||
                          std::ranges::any_of(merchant.stockItem,
                                              [&](const itemTradeType& line) { return uses(line.cost); });
               }) ||
           std::ranges::any_of(design.buildings,
                               [&](const buildingType& building) { return anyUses(building.cost); }) ||
           std::ranges::any_of(design.features,
                               [&](const buildingFeatureType& feature) {
                                   return std::ranges::any_of(feature.level,
                                                              [&](const auto& level) { return anyUses(level.cost); });
                               }) ||
           std::ranges::any_of(design.recipes,
                               [&](const fieldRecipeType& recipe) {
                                   // Seed and water are spent on the field. The output and the
                                   // boost are left out, since they come to the player instead.
                                   return uses(recipe.inputResource) || uses(recipe.startWatering) ||
                                          uses(recipe.dailyWatering);
                               }) ||
           std::ranges::any_of(design.tasks, [&](const questTaskType& task) {
               // The id means something only when the content set it; a task of another kind must
               // not count as a way out.
               return task.taskGiveResourceToNpc.resourceIdSpecified &&
                      task.taskGiveResourceToNpc.resourceId == resourceId;
           });
}

}  // namespace

// Collects the faults of all goals and rewards before it throws, so that one run shows them
// together. No stack size is needed for this.
void CheckAmountsOfNone(const Design& design) {
    std::vector<std::string> faults;
    const auto fail = [&](const Engine::Origin& at, const std::string& message) {
        faults.push_back(at.file ? at.Where() + ": " + message : message);
    };
    for (const questTaskType& task : design.tasks) {
        const auto& give = task.taskGiveResourceToNpc;
        // One row for each goal that counts a resource. Only those whose resource id was set are
        // looked at, since the others hold nothing but defaults.
        const std::tuple<const char*, bool, int, const int&, Engine::Origin> goals[] = {
            {"give", give.resourceIdSpecified, give.resourceId, give.amount, PlaceOf(give.amount, give)},
            {"gather", task.taskGatherResource.resourceIdSpecified, task.taskGatherResource.resourceId,
             task.taskGatherResource.amount, PlaceOf(task.taskGatherResource.amount, task.taskGatherResource)},
            {"harvest", task.taskHarvestResource.resourceIdSpecified, task.taskHarvestResource.resourceId,
             task.taskHarvestResource.amount, PlaceOf(task.taskHarvestResource.amount, task.taskHarvestResource)},
            {"have", task.taskHaveResource.resourceIdSpecified, task.taskHaveResource.resourceId,
             task.taskHaveResource.amount, PlaceOf(task.taskHaveResource.amount, task.taskHaveResource)},
            {"buy", task.taskBuyResource.resourceIdSpecified, task.taskBuyResource.resourceId,
             task.taskBuyResource.amount, PlaceOf(task.taskBuyResource.amount, task.taskBuyResource)},
            {"sell", task.taskSellResource.resourceIdSpecified, task.taskSellResource.resourceId,
             task.taskSellResource.amount, PlaceOf(task.taskSellResource.amount, task.taskSellResource)}};
        for (const auto& [verb, isAsked, resourceId, amount, at] : goals) {
            // Zero and negative amounts are both at fault; 1 is the least that asks for something.
            if (!isAsked || amount >= 1) continue;
            // Talk and give tasks are completed only in their conversation, so one of none waits there for nothing.
            const char* what =
                std::string_view(verb) == "give"
                    ? "so the player who agrees to the give choice hands nothing over and the task is "
                      "done for nothing"
                    : "which is done before it begins, so the journal skips the task's step and its help";
            fail(Or(at, Engine::OriginOf(task)),
                 fmt::format("{} {} asks the player to {} {} of {}, {}; ask for 1 or more, as in amount: 1",
                             Engine::TypeNameOf<questTaskType>(), task.id, verb, amount, NamedOrId(design, resourceId),
                             what));
        }
    }
    // Rows are judged one by one, not summed as in the stack checks: a reward of 5 and 0 of the
    // same resource still shows a tile of "0".
    for (const questType& quest : design.quests) {
        for (const resourceAmountType& item : quest.reward) {
            if (item.amount >= 1) continue;
            fail(Or(PlaceOf(item.amount, item), Engine::OriginOf(quest)),
                 fmt::format("this reward of {} {} gives {} of {}, which the reward card shows as a tile of \"{}\" "
                             "that gives nothing; give 1 or more, or take it out of the reward",
                             Engine::TypeNameOf<questType>(), quest.id, item.amount, NamedOrId(design, item.resourceId),
                             item.amount));
        }
        // The reward card shows a tile for the XP wherever the quest names it.
        if (quest.xpRewardSpecified && quest.xpReward < 1) {
            fail(Or(Engine::OriginOf(quest.xpReward), Engine::OriginOf(quest)),
                 fmt::format("{} {} gives {} XP, which the reward card shows as a tile of \"{}\" that gives nothing; "
                             "give 1 or more, or take xpReward out",
                             Engine::TypeNameOf<questType>(), quest.id, quest.xpReward, quest.xpReward));
        }
    }
    if (!faults.empty()) throw Engine::ContentError(Engine::Join(faults, "\n"));
}

// Goals of two kinds are told apart. What is given or had must lie in the inventory at one time,
// so a stack is its limit. What is gathered, harvested or bought is counted as it comes, so it may
// pass a stack as long as the resource has a way out. With a stack of 99, having 150 fails, while
// gathering 150 passes if a merchant accepts the resource.
void CheckTaskAmounts(const Design& design) {
    for (const questTaskType& task : design.tasks) {
        const auto check = [&](const char* verb, int resourceId, const int& amount, bool isHeld, const auto& part) {
            const resourceType* resource = design.resources.Find(resourceId);
            // A stack size below 1 is refused at its own line.
            if (!resource || resource->stackSize < 1 || amount <= resource->stackSize) return;
            // What is counted as it comes may leave the inventory again before the task is done.
            if (!isHeld && CanLeaveInventory(design, resourceId)) return;
            const std::string where = Engine::OriginOf(*resource).Where();
            Or(PlaceOf(amount, part), Engine::OriginOf(task))
                .Fail(fmt::format("{} {} asks the player to {} {} of {}, but one stack of it holds {}{}{}; ask for {} "
                                  "or fewer, or give the resource a larger stackSize",
                                  Engine::TypeNameOf<questTaskType>(), task.id, verb, amount, Named(*resource),
                                  resource->stackSize, where.empty() ? "" : ", at " + where,
                                  isHeld ? "" : ", and nothing takes it out of the inventory", resource->stackSize));
        };
        const auto& give = task.taskGiveResourceToNpc;
        if (give.resourceIdSpecified) check("give", give.resourceId, give.amount, true, give);
        // Of these only the first must be held at once, which is what the pointer comparison below
        // passes on. Selling is absent, as a sale itself takes the resource out.
        const std::pair<const char*, const resourceAmountType*> parts[] = {{"have", &task.taskHaveResource},
                                                                           {"gather", &task.taskGatherResource},
                                                                           {"harvest", &task.taskHarvestResource},
                                                                           {"buy", &task.taskBuyResource}};
        for (const auto& [verb, part] : parts) {
            if (part->resourceIdSpecified)
                check(verb, part->resourceId, part->amount, part == &task.taskHaveResource, *part);
        }
    }
}

// Tests a recipe twice: first the amounts that it states, each against the stack of its own
// resource, then the largest harvest that regular watering can build up. The second test may rely
// on the first, which has thrown if the plain yield alone is too much.
void CheckRecipeAmounts(const Design& design) {
    for (const fieldRecipeType& recipe : design.recipes) {
        // Each of these moves at once: the whole amount must be held, or fit in, at one time.
        const std::pair<const char*, const resourceAmountType*> parts[] = {
            {"be sown with", &recipe.inputResource},
            {"be watered first with", &recipe.startWatering},
            {"yield", &recipe.outputResource}};
        for (const auto& [verb, part] : parts) {
            const resourceType* resource = design.resources.Find(part->resourceId);
            if (!resource || resource->stackSize < 1 || part->amount <= resource->stackSize) continue;
            const std::string where = Engine::OriginOf(*resource).Where();
            Or(PlaceOf(part->amount, *part), Engine::OriginOf(recipe))
                .Fail(fmt::format("{} {} would {} {} of {}, but one stack of it holds {}{}, so the field can never "
                                  "get past that step; use {} or fewer, or give the resource a larger stackSize",
                                  Engine::TypeNameOf<fieldRecipeType>(), recipe.id, verb, part->amount,
                                  Named(*resource), resource->stackSize, where.empty() ? "" : ", at " + where,
                                  resource->stackSize));
        }
        // The field is watered again each time it dries before the crop is ripe, and each time it adds the boost to the
        // crop, which is harvested all at once.
        const resourceAmountType& boost = recipe.dailyBoost;
        const resourceType* crop = design.resources.Find(recipe.outputResource.resourceId);
        // A watering that falls due just when the crop is ripe no longer counts, hence the minus
        // 1. With an interval of 4, a growth of 10 is re-watered at 4 and 8, 9 / 4 = 2 times, and
        // a growth of 8 only once, 7 / 4 = 1.
        const int rewaterings = recipe.growthTime > 0 ? (recipe.growthTime - 1) / design.rules.rewateringInterval : 0;
        // A yield of 5 and a boost of 2 over two re-waterings make 9. The product is taken in 64
        // bits, and a negative boost counts as none.
        const std::int64_t most = recipe.outputResource.amount + std::int64_t{rewaterings} * std::max(boost.amount, 0);
        // Past this line the boost is at least 1, since the yield alone fits and only a boost can
        // have carried the sum over the stack. The division below relies on that.
        if (!crop || crop->stackSize < 1 || most <= crop->stackSize) continue;
        const std::string where = Engine::OriginOf(*crop).Where();
        // The longest growth whose re-waterings still fit, where the amount alone does.
        const std::int64_t fitting = (std::int64_t{crop->stackSize} - recipe.outputResource.amount) / boost.amount;
        // With a stack of 8 in the same example, (8 - 5) / 2 = 1 re-watering fits, so the advice
        // is a growthTime of (1 + 1) * 4 = 8, the longest that is re-watered just once.
        const std::string shorter = fitting >= 0 ? fmt::format(", make the growthTime {} or less",
                                                               (fitting + 1) * design.rules.rewateringInterval)
                                                 : "";
        Or(PlaceOf(boost.amount, boost), Engine::OriginOf(recipe))
            .Fail(fmt::format("{} {} would yield up to {} of {}: {}, and {} for each of the {} re-waterings that a "
                              "growthTime of {} allows at the server's rewateringInterval of {}; but one stack of it "
                              "holds {}{}, so a field watered whenever it dries can never be harvested; lower the "
                              "amount or the dailyBoost{}, or give the resource a larger stackSize",
                              Engine::TypeNameOf<fieldRecipeType>(), recipe.id, most, Named(*crop),
                              recipe.outputResource.amount, boost.amount, rewaterings, recipe.growthTime,
                              design.rules.rewateringInterval, crop->stackSize, where.empty() ? "" : ", at " + where,
                              shorter));
    }
}

// Measures each price by itself against the stack of the resource it is paid in, not of the one
// sold. A price of exactly one stack passes, as it can be saved up and paid.
void CheckOfferAmounts(const Design& design) {
    // A merchant pays for what it buys even beyond a full stack, but a price is paid out of the inventory at once.
    for (const merchantType& merchant : design.merchants) {
        for (const itemTradeType& offer : merchant.stockItem) {
            const resourceType* resource = design.resources.Find(offer.cost.resourceId);
            if (!resource || resource->stackSize < 1 || offer.cost.amount <= resource->stackSize) continue;
            const std::string where = Engine::OriginOf(*resource).Where();
            PlaceOf(offer.cost.amount, offer.cost, offer, merchant)
                .Fail(fmt::format("{} {} sells {} for {} of {}, but one stack of it holds {}{}, so it can never be "
                                  "paid; ask {} or fewer, or give the resource a larger stackSize",
                                  Engine::TypeNameOf<merchantType>(), merchant.id, NamedOrId(design, offer.resourceId),
                                  offer.cost.amount, Named(*resource), resource->stackSize,
                                  where.empty() ? "" : ", at " + where, resource->stackSize));
        }
    }
}

void CheckStartingItems(const Design& design) {
    // Rows of one resource are added up, since they start out in the same inventory; `why` is
    // empty because the fault needs no further reason.
    ExpectEachFitsAStack(design, design.rules.startingItems, Engine::OriginOf(design.rules),
                         {"The server's rules file starts a player with", "", "give"});
}

// A price list is paid as a whole, so a building's rows are added up per resource. Each feature
// level is a list of its own, because levels are paid for separately and the inventory can be
// refilled between them.
void CheckCostAmounts(const Design& design) {
    const auto unpayable = [](std::string what) { return AtOnce{std::move(what), ", so it can never be paid", "ask"}; };
    for (const buildingType& building : design.buildings) {
        ExpectEachFitsAStack(
            design, building.cost, Engine::OriginOf(building),
            unpayable(fmt::format("{} {} is unlocked for", Engine::TypeNameOf<buildingType>(), building.id)));
    }
    for (const buildingFeatureType& feature : design.features) {
        for (const auto& level : feature.level) {
            ExpectEachFitsAStack(
                design, level.cost, Or(Engine::OriginOf(level), Engine::OriginOf(feature)),
                unpayable(fmt::format("{} {} reaches level {} for", Engine::TypeNameOf<buildingFeatureType>(),
                                      feature.id, level.level)));
        }
    }
}

// Unlike a price, a reward beyond a stack does go through, so the fault is about what the player
// cannot do afterwards.
void CheckRewardAmounts(const Design& design) {
    const auto overfull = [](std::string what) {
        return AtOnce{std::move(what),
                      ", and the server gives it all: the player can then gather, harvest or buy none of it until "
                      "holding less than a stack",
                      "give"};
    };
    for (const questType& quest : design.quests) {
        ExpectEachFitsAStack(design, quest.reward, Engine::OriginOf(quest),
                             overfull(fmt::format("{} {} rewards", Engine::TypeNameOf<questType>(), quest.id)));
    }
    for (const treasureType& treasure : design.treasures) {
        ExpectEachFitsAStack(design, treasure.reward, Engine::OriginOf(treasure),
                             overfull(fmt::format("{} {} rewards", Engine::TypeNameOf<treasureType>(), treasure.id)));
    }
    // A level-up gives one of its choices.
    for (const playerLevelType& level : design.levels) {
        // Each choice goes in as a list of one, so that the choices are not added up: two choices
        // of 60 each pass with a stack of 99, since only one of them is given.
        for (const resourceAmountType& choice : level.levelUpChoice) {
            ExpectEachFitsAStack(
                design, std::span(&choice, 1), Engine::OriginOf(level),
                overfull(fmt::format("{} {} offers as a reward", Engine::TypeNameOf<playerLevelType>(), level.id)));
        }
    }
}

// Sets each offer against each line that a merchant buys, the seller's own among them, and fails
// when the buyer pays more than the seller asks. Bought for 5 and bought back for 8, each round
// would earn 3; equal prices pass. Prices count only when paid in the same resource, since amounts
// of different resources cannot be compared.
void CheckMerchantMargins(const Design& design) {
    for (const merchantType& seller : design.merchants) {
        for (const itemTradeType& offer : seller.stockItem) {
            for (const merchantType& buyer : design.merchants) {
                for (const itemTradeType& buyBack : buyer.acceptedItem) {
                    // A negative price is refused at its own line.
                    if (buyBack.resourceId != offer.resourceId || buyBack.cost.resourceId != offer.cost.resourceId ||
                        buyBack.cost.amount <= offer.cost.amount || offer.cost.amount < 0) {
                        continue;
                    }
                    const std::string where = Engine::OriginOf(buyBack).Where();
                    // Both loops walk the same records, so equal addresses mean that the merchant
                    // buys back its own goods, and the fault then says "it" and not its id again.
                    const std::string who =
                        &buyer == &seller ? "it" : fmt::format("{} {}", Engine::TypeNameOf<merchantType>(), buyer.id);
                    Or(Engine::OriginOf(offer), Engine::OriginOf(seller))
                        .Fail(fmt::format("{0} {1} sells {2} for {3} of {4}, but {5} buys it back for {6}{7}, so "
                                          "that buying and selling it makes {4} from nothing; ask {6} or more, or pay "
                                          "{3} or less there",
                                          Engine::TypeNameOf<merchantType>(), seller.id,
                                          NamedOrId(design, offer.resourceId), offer.cost.amount,
                                          NamedOrId(design, offer.cost.resourceId), who, buyBack.cost.amount,
                                          where.empty() ? "" : " at " + where));
                }
            }
        }
    }
}

// Needs no stack size, so it applies to each recipe, even when the crop's stackSize is at fault.
// Only the plain yield counts: an amount of 0 fails even with a dailyBoost, which a field gets
// only when it is watered again.
void CheckCrops(const Design& design) {
    for (const fieldRecipeType& recipe : design.recipes) {
        const resourceAmountType& yield = recipe.outputResource;
        if (yield.amount < 1) {
            Or(PlaceOf(yield.amount, yield), Engine::OriginOf(recipe))
                .Fail(fmt::format("{} {} yields {} of {}, so that its harvest gives the player nothing for the seed "
                                  "and the water; give outputResource an amount of 1 or more",
                                  Engine::TypeNameOf<fieldRecipeType>(), recipe.id, yield.amount,
                                  NamedOrId(design, yield.resourceId)));
        }
    }
}

// Covers both directions with one loop, and `verb` words the difference. The amounts are not
// compared: a line that trades 1 for 5 of itself fails just like one that trades 1 for 1.
void CheckTradesInKind(const Design& design) {
    for (const merchantType& merchant : design.merchants) {
        const std::pair<const char*, const std::vector<itemTradeType>*> lists[] = {{"sells", &merchant.stockItem},
                                                                                   {"buys", &merchant.acceptedItem}};
        for (const auto& [verb, lines] : lists) {
            for (const itemTradeType& line : *lines) {
                if (line.resourceId != line.cost.resourceId) continue;
                Or(PlaceOf(line.cost, line), Engine::OriginOf(merchant))
                    .Fail(fmt::format("{} {} {} {} for {} of itself, so that the trade only moves it from one hand to "
                                      "the other; name another resource as its cost, or leave the line out",
                                      Engine::TypeNameOf<merchantType>(), merchant.id, verb,
                                      NamedOrId(design, line.resourceId), line.cost.amount));
            }
        }
    }
}

}  // namespace VEK::Pelora::LocalServer
