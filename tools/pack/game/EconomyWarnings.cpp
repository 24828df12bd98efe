/*
 * Looks through the design tables for rewards, prices and shop offers that would upset the game's
 * progress, and adds a content warning for each find. AddEconomyWarnings registers the check,
 * which builds a Design for each ServerRules asset with balancing and runs EconomyWarnings over it
 * once. Run goes through recipes, gather groups and merchants, and the Warn methods compare each
 * entry with the other tables. They change nothing in the design; their results go to the global
 * ContentWarnings.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/ContentWarnings.h"
#include "engine/core/Global.h"
#include "engine/core/Origins.h"
#include "pack/game/GameAssetKinds.h"
#include "server/game/Design.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;
using namespace VEK::Pelora::LocalServer;

/// A harvest worth this many times its seed makes every other way to earn pointless.
constexpr std::int64_t kMostHarvestPerSeed = 20;

// An origin without a file counts as unknown. Nested calls go from the most exact place outwards,
// such as from the xpReward to its item and then to its group.
Origin Or(const Origin& first, const Origin& second) {
    return first.file ? first : second;
}

std::string Written(const Origin& origin) {
    // Gives empty text for an unknown origin, so the messages can insert it anywhere without
    // leaving empty brackets.
    return origin.file ? " (" + origin.Where() + ")" : "";
}

void Warn(const Origin& at, const std::string& message) {
    Global<ContentWarnings>().Add(at, message);
}

/// What the farm, the gather spots and the shops give, which may be meant but most likely is not.
class EconomyWarnings {
public:
    explicit EconomyWarnings(const Design& design) : _design(design) {}

    void Run() {
        for (const fieldRecipeType& recipe : _design.recipes) {
            WarnOfLevels(recipe.xpReward, Or(OriginOf(recipe.xpReward), OriginOf(recipe)),
                         fmt::format("a harvest of fieldRecipeType {}", recipe.id));
            WarnOfHarvestWorth(recipe);
        }
        for (const gatherGroupType& group : _design.gatherGroups) {
            for (const gatherItemType& item : group.gatherItem) {
                WarnOfLevels(
                    item.xpReward, Or(OriginOf(item.xpReward), Or(OriginOf(item), OriginOf(group))),
                    fmt::format("a gather of {} from gatherGroupType {}", ResourceNamed(item.resourceId), group.id));
            }
        }
        for (const merchantType& merchant : _design.merchants) {
            for (const itemTradeType& offer : merchant.stockItem) WarnOfSoldFinds(merchant, offer);
        }
    }

private:
    /// XP that can carry a player across two levels at once, from just below the first of them: the level-up
    /// presentation offers one choice, and the other levels pass unseen.
    void WarnOfLevels(int xp, const Origin& at, const std::string& what) const {
        const playerLevelType* narrowest = nullptr;
        for (const playerLevelType& level : _design.levels) {
            const playerLevelType* next = _design.levels.Find(level.id + 1);
            // Levels below 2 are left out, and so is any level without a next one, since two
            // levels have to be crossed.
            if (level.id < 2 || !next) continue;
            const int gap = next->requiredXp - level.requiredXp;
            // Only the smallest gap matters, as it is the first that a reward can jump. On equal
            // gaps the earlier level stays.
            if (!narrowest || gap < _design.levels.Get(narrowest->id + 1).requiredXp - narrowest->requiredXp)
                narrowest = &level;
        }
        if (!narrowest) return;
        const playerLevelType& next = _design.levels.Get(narrowest->id + 1);
        // With level 2 at 100 XP, level 3 at 150 and level 4 at 300, the narrowest gap is 50. A
        // player with 99 XP who gets 50 stops at 149, in level 2, while 51 takes them to 150 and
        // across both levels.
        if (xp <= next.requiredXp - narrowest->requiredXp) return;
        Warn(at, fmt::format("{} gives {} XP, which carries a player with {} XP across the levels {} and {} at once "
                             "(they need {} and {}), so that one level-up hides the other; give {} XP or less, or "
                             "spread the levels' requiredXp",
                             what, xp, narrowest->requiredXp - 1, narrowest->id, next.id, narrowest->requiredXp,
                             next.requiredXp, next.requiredXp - narrowest->requiredXp));
    }

    /// The cheapest offer of a resource for the currency, and the best price paid for it.
    const itemTradeType* Cheapest(int resourceId, int currencyId) const {
        const itemTradeType* best = nullptr;
        for (const merchantType& merchant : _design.merchants) {
            for (const itemTradeType& offer : merchant.stockItem) {
                if (offer.resourceId != resourceId || offer.cost.resourceId != currencyId) continue;
                // On equal prices the first offer found stays, so repeated calls return the same
                // pointer, which WarnOfHarvestWorth relies on when it compares addresses.
                if (!best || offer.cost.amount < best->cost.amount) best = &offer;
            }
        }
        return best;
    }

    const itemTradeType* Dearest(int resourceId, int currencyId) const {
        const itemTradeType* best = nullptr;
        for (const merchantType& merchant : _design.merchants) {
            // Here the merchant buys, so cost is what the player is paid, and the highest amount
            // wins.
            for (const itemTradeType& buy : merchant.acceptedItem) {
                if (buy.resourceId != resourceId || buy.cost.resourceId != currencyId) continue;
                if (!best || buy.cost.amount > best->cost.amount) best = &buy;
            }
        }
        return best;
    }

    void WarnOfHarvestWorth(const fieldRecipeType& recipe) const {
        const resourceAmountType& seed = recipe.inputResource;
        const resourceAmountType& crop = recipe.outputResource;
        for (const merchantType& merchant : _design.merchants) {
            for (const itemTradeType& offer : merchant.stockItem) {
                // Lets through one offer for each currency, the cheapest, so that a seed sold in
                // several shops does not repeat the warning.
                if (offer.resourceId != seed.resourceId || &offer != Cheapest(seed.resourceId, offer.cost.resourceId))
                    continue;
                const itemTradeType* buy = Dearest(crop.resourceId, offer.cost.resourceId);
                // Amounts below 1 count as 1, which keeps a free seed from making the division
                // below one by zero. The products are taken in 64 bits because two int amounts can
                // overflow an int.
                const std::int64_t paid = std::int64_t{std::max(offer.cost.amount, 1)} * std::max(seed.amount, 1);
                // Seed and crop are compared in the same currency. Two seeds at 5 make 10 paid, so
                // the limit is 200: a crop of 30 at 7 is worth 210 and warns as 21 times, while a
                // worth of exactly 200 passes.
                if (!buy || std::int64_t{buy->cost.amount} * crop.amount <= kMostHarvestPerSeed * paid) continue;
                const std::int64_t worth = std::int64_t{buy->cost.amount} * crop.amount;
                Warn(Or(OriginOf(buy->cost), OriginOf(*buy)),
                     fmt::format("a harvest of fieldRecipeType {}{} sells here for {} of {}, {} times the {} that its "
                                 "seed costs{}, so that a few harvests make every other way to earn pointless; pay "
                                 "less for {}, or ask more for its seed",
                                 recipe.id, Written(OriginOf(recipe)), worth, ResourceNamed(offer.cost.resourceId),
                                 worth / paid, paid, Written(OriginOf(offer)), ResourceNamed(crop.resourceId)));
            }
        }
    }

    /// A shop that sells what a task asks the player to have or give, where a treasure is there to be found with it:
    /// the player may buy the find before the quest sends them to look for it.
    void WarnOfSoldFinds(const merchantType& merchant, const itemTradeType& offer) const {
        const treasureType* found = nullptr;
        for (const treasureType& treasure : _design.treasures) {
            if (std::ranges::count(treasure.reward, offer.resourceId, &resourceAmountType::resourceId) > 0)
                found = found ? found : &treasure;
        }
        if (!found) return;
        for (const questTaskType& task : _design.tasks) {
            const auto& give = task.taskGiveResourceToNpc;
            const auto& have = task.taskHaveResource;
            // An id counts only when its Specified flag is set, so whatever value an unset one
            // holds cannot match the offer.
            if (!(have.resourceIdSpecified && have.resourceId == offer.resourceId) &&
                !(give.resourceIdSpecified && give.resourceId == offer.resourceId))
                continue;
            Warn(Or(OriginOf(offer), OriginOf(merchant)),
                 fmt::format("merchantType {} sells {}, which task {}{} of quest {} sends the player to find in "
                             "treasure {}{}, so that it can be bought before the quest begins; sell something else, "
                             "or ask that task for another resource",
                             merchant.id, ResourceNamed(offer.resourceId), task.id, Written(OriginOf(task)),
                             task.questId, found->id, Written(OriginOf(*found))));
            // One warning is enough for an offer, even if several tasks ask for the same resource.
            return;
        }
    }

    std::string ResourceNamed(int id) const {
        const resourceType* resource = _design.resources.Find(id);
        // A resource missing from the table is still named by its id, so that the warning can be
        // written.
        return resource ? fmt::format("resource {} ({})", id, resource->name) : fmt::format("resource {}", id);
    }

    // Held by reference, so the Design must outlive this object; the temporary one in
    // AddEconomyWarnings lasts until Run has returned.
    const Design& _design;
};

}  // namespace

void AddEconomyWarnings(AssetKinds& kinds) {
    kinds.checks.push_back([](BakeContext& context) {
        for (const PackedAsset& asset : context.Assets()) {
            if (asset.type != "ServerRules") continue;
            const auto rules = context.LoadAsset(Data(asset.name)).As<ServerRules>();
            if (!rules || !rules->balancing) continue;
            EconomyWarnings(Design(*rules)).Run();
        }
    });
}

}  // namespace Pack
