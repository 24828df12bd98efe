/*
 * Checks that a player who owns nothing can earn again, and that no higher level of a building is
 * a step back. `CheckStartingOver` builds sets of resource ids in turn, what is free, what selling
 * that earns and which seeds need nothing, then looks for one merchant's line that joins the last
 * two. `WarnOfLevelsThatLoseGround` compares each level's property with the one before it. A fault
 * in the first ends it with an error, while the second adds warnings and goes on.
 */
#include "server/game/CheckStartingOver.h"

#include <set>

#include "engine/core/ContentWarnings.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "server/game/Fillings.h"

namespace VEK::Pelora::LocalServer {
namespace {

/// Met by a new player.
bool IsOpen(const Design& design, const requirementsType& requirements) {
    // A quest or chapter requirement closes it outright, as a new player has finished neither; a
    // level of 1 or less and a starting sticker pass.
    const auto& stickers = design.rules.startingStickerIds;
    return (!requirements.stickerIdSpecified || std::ranges::count(stickers, requirements.stickerId) > 0) &&
           (!requirements.playerLevelSpecified || requirements.playerLevel <= 1) && !requirements.chapterIdSpecified &&
           !requirements.questIdSpecified;
}

std::string NameOf(const Design& design, int resourceId) {
    // An unknown or unnamed resource is shown by its id, so that the message has no gap.
    const resourceType* resource = design.resources.Find(resourceId);
    return resource && !resource->name.empty() ? resource->name : std::to_string(resourceId);
}

std::string Listed(const Design& design, const std::set<int>& resourceIds) {
    std::vector<std::string> names;
    for (const int id : resourceIds) names.push_back(NameOf(design, id));
    return Engine::Join(names, ", ");
}

/// Where a fault of the merchants as a whole is said.
Engine::Origin MerchantsPlace(const Design& design) {
    const auto first = design.merchants.begin();
    return first == design.merchants.end() ? Engine::OriginOf(design.rules) : Engine::OriginOf(first->get());
}

/// How a higher level of a well's number makes it worse.
struct Worse {
    const char* property;
    bool isLower;  ///< than the level before, or higher
    const char* loss;
};
// Room for water that falls from 10 to 8 is a loss, while a tick is worse when it grows, say from
// 60 to 90, as each then takes longer.
constexpr Worse kWorse[] = {
    {"maxStoredWater", true, "room for water"}, {"waterPerTick", true, "water"}, {"tickDuration", false, "time"}};

}  // namespace

void CheckStartingOver(const Design& design) {
    // What a player with nothing can gather from a group that fills, or draw from a well that every player has.
    std::set<int> free;
    for (const gatherGroupType& group : design.gatherGroups) {
        const sceneType* scene = design.scenes.Find(group.sceneId);
        if (!scene || !IsOpen(design, scene->requirements) || !IsOpen(design, group.requirements) ||
            MostFilledSpots(group) < 1)
            continue;
        for (const gatherItemType& item : group.gatherItem) free.insert(item.resourceId);
    }
    for (const auto& well : design.rules.wells) {
        if (std::ranges::count(design.rules.startingBuildingIds, well.buildingId) > 0) free.insert(well.resourceId);
    }
    // Holds what is free as well, since a merchant may take that itself for a seed. Sales are
    // followed one step: if berries are free and a merchant pays coins for them, coins are added,
    // but not what coins buy.
    std::set<int> earned = free;
    for (const merchantType& merchant : design.merchants) {
        for (const itemTradeType& accepted : merchant.acceptedItem) {
            if (free.contains(accepted.resourceId) && accepted.cost.amount > 0) earned.insert(accepted.cost.resourceId);
        }
    }
    std::set<int> seeds;
    for (const fieldRecipeType& recipe : design.recipes) {
        if (IsOpen(design, recipe.requirements)) seeds.insert(recipe.inputResource.resourceId);
    }
    for (const merchantType& merchant : design.merchants) {
        for (const itemTradeType& stock : merchant.stockItem) {
            if (seeds.contains(stock.resourceId) && earned.contains(stock.cost.resourceId)) return;
        }
    }
    const std::string seedsNamed = seeds.empty() ? "there is none" : Listed(design, seeds);
    // Equal sets mean that no sale added anything, so the missing sale is told first; otherwise
    // the fault lies with the seeds. `Fail` throws, so the second message is not reached after the
    // first.
    if (earned == free) {
        MerchantsPlace(design).Fail(fmt::format(
            "No merchant buys what a player with nothing can gather or draw ({}), nor sells for it a seed that needs "
            "nothing ({}), so a player who has sold and spent everything cannot start over; let a merchant accept one "
            "of them under acceptedItem",
            Listed(design, free), seedsNamed));
    }
    MerchantsPlace(design).Fail(
        fmt::format("No merchant sells a seed that needs nothing ({}) for what a player with nothing can gather, draw "
                    "or sell that for ({}), so a player who has sold and spent everything cannot sow again; let a "
                    "merchant sell one of them for one of those under stockItem",
                    seedsNamed, Listed(design, earned)));
}

void WarnOfLevelsThatLoseGround(const Design& design) {
    for (const buildingFeatureType& feature : design.features) {
        for (std::size_t i = 1; i < feature.level.size(); ++i) {
            const propertiesType& before = feature.level[i - 1].property;
            const propertiesType& now = feature.level[i].property;
            for (const Worse& worse : kWorse) {
                // Passes over a number that is equal, better or not set under the same name in the
                // level before. With `maxStoredWater` at 10 and then 8, `8 < 10` agrees with
                // `isLower` and the warning is given.
                if (now.name != worse.property || before.name != now.name || now.value == before.value ||
                    (now.value < before.value) != worse.isLower)
                    continue;
                // `i` counts from 0, so the level at index 1 is named level 2 and the one before
                // it is level `i`.
                Engine::Global<Engine::ContentWarnings>().Add(
                    Engine::OriginOf(now.value),
                    fmt::format("level {} of {} {} sets {} to {}, {} than the {} of level {}, so that the player pays "
                                "to lose {}; give it {} {}, or leave the level out",
                                i + 1, Engine::TypeNameOf<buildingFeatureType>(), feature.id, now.name, now.value,
                                worse.isLower ? "less" : "more", before.value, i, worse.loss, before.value,
                                worse.isLower ? "or more" : "or less"));
            }
        }
    }
}

}  // namespace VEK::Pelora::LocalServer
