/*
 * Refuses content in which a crop, a trade or a building task would be pointless for the player.
 * The three checks are independent: they read a Design, change nothing in it and share no state,
 * so their order does not matter. Records are walked in content order and the first bad one ends
 * its check, since Fail throws. The error is placed at the narrowest spot whose origin is known,
 * and the helpers below build the wording for that spot and for resources.
 */
#include "server/game/CheckEconomy.h"

#include <algorithm>
#include <map>

namespace VEK::Pelora::LocalServer {
namespace {

// Falls back to the second place when the first has no file. Calls nest from the narrowest place
// outwards, so an error lands on the field if its place is known, else on the record around it.
Engine::Origin Or(const Engine::Origin& first, const Engine::Origin& second) {
    return first.file ? first : second;
}

// An id that the design does not hold still gets a text, with type and id but no name, so building
// an error message does not depend on the resource being found.
std::string Named(const Design& design, int resourceId) {
    const resourceType* resource = design.resources.Find(resourceId);
    return resource ? fmt::format("{} {} ({})", Engine::TypeNameOf<resourceType>(), resourceId, resource->name)
                    : fmt::format("{} {}", Engine::TypeNameOf<resourceType>(), resourceId);
}

std::string At(const Engine::Origin& origin) {
    return origin.file ? " at " + origin.Where() : "";
}

}  // namespace

void CheckCrops(const Design& design) {
    std::map<int, const fieldRecipeType*> cropOfSeed;
    for (const fieldRecipeType& recipe : design.recipes) {
        const resourceAmountType& yield = recipe.outputResource;
        if (yield.amount < 1) {
            Or(Engine::OriginOf(yield.amount), Or(Engine::OriginOf(yield), Engine::OriginOf(recipe)))
                .Fail(fmt::format("{} {} yields {} of {}, so that its harvest gives the player nothing for the seed "
                                  "and the water; give outputResource an amount of 1 or more",
                                  Engine::TypeNameOf<fieldRecipeType>(), recipe.id, yield.amount,
                                  Named(design, yield.resourceId)));
        }
        // The seed chooser shows a row for each crop, by its seed.
        const int seedId = recipe.inputResource.resourceId;
        // emplace leaves an existing entry alone and returns it. If recipes 1 and 2 are both sown
        // with seed 5, recipe 2 gets isNew false and an iterator to recipe 1, which the message
        // then names as the earlier crop.
        const auto [first, isNew] = cropOfSeed.emplace(seedId, &recipe);
        if (isNew) continue;
        Or(Engine::OriginOf(recipe.inputResource), Engine::OriginOf(recipe))
            .Fail(fmt::format("{0} {1} is sown with {2}, as {0} {3}{4} is, so that the seed chooser shows two rows "
                              "alike, each with the seed's name and icon, and the player cannot tell the crops apart; "
                              "give each crop a seed of its own",
                              Engine::TypeNameOf<fieldRecipeType>(), recipe.id, Named(design, seedId),
                              first->second->id, At(Engine::OriginOf(*first->second))));
    }
}

void CheckTradesInKind(const Design& design) {
    for (const merchantType& merchant : design.merchants) {
        const std::pair<const char*, const std::vector<itemTradeType>*> lists[] = {{"sells", &merchant.stockItem},
                                                                                   {"buys", &merchant.acceptedItem}};
        for (const auto& [verb, lines] : lists) {
            for (const itemTradeType& line : *lines) {
                // The amounts play no part: 1 for 5 of the same resource is refused just as 1 for
                // 1 is.
                if (line.resourceId != line.cost.resourceId) continue;
                Or(Engine::OriginOf(line.cost), Or(Engine::OriginOf(line), Engine::OriginOf(merchant)))
                    .Fail(fmt::format("{} {} {} {} for {} of itself, so that the trade only moves it from one hand to "
                                      "the other; name another resource as its cost, or leave the line out",
                                      Engine::TypeNameOf<merchantType>(), merchant.id, verb,
                                      Named(design, line.resourceId), line.cost.amount));
            }
        }
    }
}

void CheckBuildingsToBuild(const Design& design) {
    const std::vector<int>& given = design.rules.startingBuildingIds;
    for (const questTaskType& task : design.tasks) {
        const auto& unlock = task.taskUnlockBuilding;
        // The id counts only when the task specifies one, so the flag is tested before the list is
        // searched.
        if (!unlock.buildingIdSpecified || std::ranges::count(given, unlock.buildingId) == 0) continue;
        Or(Engine::OriginOf(unlock), Engine::OriginOf(task))
            .Fail(fmt::format("{} {} asks the player to build {} {}, but the server's rules give it at the start{}, so "
                              "the player can never build it; take it out of startingBuildingIds, or ask for another "
                              "building",
                              Engine::TypeNameOf<questTaskType>(), task.id, Engine::TypeNameOf<buildingType>(),
                              unlock.buildingId, At(Engine::OriginOf(given))));
    }
}

}  // namespace VEK::Pelora::LocalServer
