/*
 * Finds the quests that play can never finish, and the building costs that it can never pay, and
 * says why. `QuestReach` first turns each task into gates, which finished quests and stickers may
 * open, and dead ends, which nothing removes; it then finishes quests in passes until a pass adds
 * none. For the quests left over, `WaitsOf` lists what each lacks, and `CircleFrom` searches those
 * waits for a way back to the same quest. `CheckQuestsCanBeFinished` reports circles before waits
 * that nothing ends, while `CheckCostsCanBePaid` asks just whether a resource can be had at all.
 */
#include "server/game/QuestReach.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Strings.h"
#include "server/game/CheckWording.h"
#include "server/game/Fillings.h"

namespace VEK::Pelora::LocalServer {
namespace {

/// One way in which a quest that can never be finished waits: for another quest, or for what nothing can ever give
/// (`questId` 0), such as a sticker that nothing gives or a trade that no merchant makes.
struct Wait {
    // Decides who deals with the wait: `CircleFrom` follows the id of a quest that cannot be
    // finished, while `CheckQuestsCanBeFinished` reports a 0 at once, with its remedy.
    int questId = 0;
    // A clause without a full stop, since the steps of a circle are joined with commas into one
    // sentence.
    std::string how;
    Engine::Origin at;
    /// Whether the quest waits to open, rather than for one of its tasks.
    bool isOpening = true;
    /// What the author can do about a wait that nothing ends.
    std::string remedy;
};

/// A task's goal that play can never reach, whatever else it does.
struct DeadEnd {
    // Continues "quest 4 has task 7, which", so it has to start with a verb in the third person.
    // What `NeverFills` returns starts with the group's id instead, and `DeadEndsOf` puts the verb
    // in front.
    std::string what;
    Engine::Origin at;
    std::string remedy;
};

/// Requirements that the server checks on one way to a task's goal, and what they are of.
struct Need {
    // Points into a record of the design's tables and owns nothing, so it holds only as long as
    // the design's data does.
    const requirementsType* requirements;
    std::string what;
    // The place to blame when the requirement's own field has none.
    Engine::Origin record;
};
using Way = std::vector<Need>;
/// A task's goal is within reach when all needs of one of its ways are met.
using Gate = std::vector<Way>;

/// Which quests play can finish, found by finishing all that can be, over and over, with all that this gives.
class QuestReach {
public:
    /// Whether anything in play ever puts some of the resource into the inventory.
    bool CanEverBeHad(int resourceId) const { return CanEnterInventory(resourceId, 0); }

    // Gates and dead ends come first, because `CanFinish` looks them up with `at` for each task
    // that it visits. They depend on the tables alone and not on what is finished, so once is
    // enough; whether a gate is open is asked anew in each pass.
    explicit QuestReach(const Design& design) : _design(design) {
        for (const questTaskType& task : design.tasks) {
            _gatesOf[task.id] = GatesOf(task);
            _deadEndsOf[task.id] = DeadEndsOf(task);
        }
        _stickers.insert(design.rules.startingStickerIds.begin(), design.rules.startingStickerIds.end());
        // Both sets only grow and the tables are finite, so the loop ends. Say quest 2 stands
        // before quest 1 in the table and needs a sticker that quest 1 gives: the first pass
        // finishes quest 1, the second finishes quest 2, and the third adds nothing and stops.
        for (bool grew = true; grew;) {
            grew = false;
            for (const stickerType& sticker : design.stickers) {
                // `insert` tells whether the sticker is new. Setting `grew` for one already held
                // would keep the loop running for ever.
                if (IsOfferedAtLevelUps(sticker) && Meets(sticker.requirements))
                    grew |= _stickers.insert(sticker.id).second;
            }
            for (const questType& quest : design.quests) {
                if (_finished.contains(quest.id) || !CanFinish(quest)) continue;
                _finished.insert(quest.id);
                // Added at once, so that quests further down the table can use them in the same
                // pass. The result does not depend on it, as a quest passed over is tried again in
                // the next pass.
                for (const auto& sticker : quest.stickerReward) _stickers.insert(sticker.stickerId);
                grew = true;
            }
        }
    }

    bool CanBeFinished(int questId) const { return _finished.contains(questId); }

    /// What keeps a quest that can never be finished from it.
    std::vector<Wait> WaitsOf(const questType& quest) const {
        // Collects everything that is missing rather than the first thing, since `CircleFrom`
        // needs each wait for a quest to find a way through it. The quest's own requirements come
        // first, then its chapter's, then its tasks in the order of play.
        std::vector<Wait> waits;
        const std::string self = fmt::format("quest {}", quest.id);
        const Engine::Origin at = Engine::OriginOf(quest);
        AddWaits(quest.requirements, self + " needs", at, nullptr, waits);
        if (const chapterType* chapter = _design.chapters.Find(quest.chapterId)) {
            AddWaits(chapter->requirements, fmt::format("{} is of chapter {}, which needs", self, chapter->id),
                     Engine::OriginOf(*chapter), nullptr, waits);
        }
        // Marks where the waits to open end. `AddWaits` serves both kinds and leaves `isOpening`
        // true, so those added from here on are switched over after the tasks.
        const std::size_t opening = waits.size();
        ForEachTask(quest, [&](const questTaskType& task) {
            for (const auto& needed : task.taskFulfillQuests) {
                if (_finished.contains(needed.questId)) continue;
                waits.push_back({needed.questId,
                                 fmt::format("{} has task {}, which needs quest {}", self, task.id, needed.questId),
                                 Or(PlaceOf(needed.questId, needed), Engine::OriginOf(task))});
            }
            // Given quest id 0, as no other quest's end would lift a dead end.
            for (const DeadEnd& end : _deadEndsOf.at(task.id)) {
                waits.push_back(
                    {0, fmt::format("{} has task {}, which {}", self, task.id, end.what), end.at, false, end.remedy});
            }
            // A closed gate has no way with all its needs met, and one open way would be enough.
            // The unmet needs of each way are therefore listed, although lifting those of a single
            // way would do.
            for (const Gate& gate : _gatesOf.at(task.id)) {
                if (IsOpen(gate)) continue;
                for (const Way& way : gate) {
                    for (const Need& need : way) {
                        // A way may be closed by one need alone, for example by the scene and not
                        // by the group in it, so the needs already met are left out.
                        if (Meets(*need.requirements)) continue;
                        AddWaits(*need.requirements,
                                 fmt::format("{} has task {}, which {}, which needs", self, task.id, need.what),
                                 need.record, nullptr, waits);
                    }
                }
            }
        });
        // Turns "can never open" into "can never be finished" in the report for what was found in
        // the tasks.
        for (std::size_t index = opening; index < waits.size(); ++index) waits[index].isOpening = false;
        return waits;
    }

private:
    /// What the server checks before play reaches a task's goal. A goal that no way leads to is left to other checks.
    std::vector<Gate> GatesOf(const questTaskType& task) const {
        // The gates of a task must all be open, while one open way opens a gate. A building to
        // unlock gives one gate with one way, and a resource to gather gives one gate with a way
        // for each group that can give it.
        std::vector<Gate> gates;
        const auto add = [&gates](Gate gate) {
            // A gate without ways would count as closed for ever and leave no wait that explains
            // it. A way without needs is another matter: it counts as open, and keeps its gate.
            if (!gate.empty()) gates.push_back(std::move(gate));
        };
        if (task.taskUnlockBuilding.buildingIdSpecified) {
            if (const buildingType* building = _design.buildings.Find(task.taskUnlockBuilding.buildingId))
                add({UnlockOf(*building, "unlocks")});
        }
        for (const ServerRules::UpgradeGoal& goal : _design.rules.upgradeGoals) {
            const buildingType* building = _design.buildings.Find(goal.buildingId);
            if (goal.taskId != task.id || !building) continue;
            // A gate apart from the one for the levels below: the building has to be unlocked and
            // one of its features has to reach the level.
            add({UnlockOf(*building, "upgrades")});
            // Every level above the first is reached with the requirements listed for it.
            Gate upgrades;
            for (const buildingFeatureType& feature : _design.features) {
                // A feature with too few levels is no way to the goal. If none has enough, the
                // gate stays empty and is dropped, and `DeadEndsOf` reports the goal instead.
                if (feature.buildingId != building->id || std::ssize(feature.level) < goal.level) continue;
                Way way;
                // Level 1 has no need of its own here, and level n stands at index n - 1. A goal
                // of level 3 takes the requirements at index 1 and index 2; a goal of level 1
                // makes a way without needs, which is open.
                for (int level = 2; level <= goal.level; ++level) {
                    way.push_back({&feature.level[level - 1].requirements,
                                   fmt::format("upgrades building {} with feature {} to level {}", building->id,
                                               feature.id, level),
                                   Engine::OriginOf(feature)});
                }
                upgrades.push_back(std::move(way));
            }
            add(std::move(upgrades));
        }
        if (const resourceAmountType& gather = task.taskGatherResource; gather.resourceIdSpecified) {
            Gate groups;
            for (const gatherGroupType& group : _design.gatherGroups) {
                // A group that never fills is no way to the goal, even with its requirements met.
                // When no other group yields the resource, `DeadEndsOf` says so.
                if (!Yields(group, gather.resourceId) || NeverFills(group)) continue;
                const std::string what =
                    fmt::format("gathers resource {} in gather group {}", gather.resourceId, group.id);
                groups.push_back(PlacedWay(group, what, "of"));
            }
            add(std::move(groups));
        }
        // A resource that only treasures give is had once one of them can be opened.
        for (const int resourceId :
             {task.taskHaveResource.resourceIdSpecified ? task.taskHaveResource.resourceId : 0,
              task.taskGiveResourceToNpc.resourceIdSpecified ? task.taskGiveResourceToNpc.resourceId : 0}) {
            // Asks about the sources other than treasures. If one of them gives the resource, the
            // player need not open a treasure, so no gate is made; 0 stands for a task that names
            // no resource here.
            if (resourceId == 0 || CanEnterInventory(resourceId, task.questId, false)) continue;
            Gate chests;
            for (const treasureType& treasure : _design.treasures) {
                if (std::ranges::none_of(treasure.reward, [&](const resourceAmountType& item) {
                        return item.resourceId == resourceId && item.amount > 0;
                    }))
                    continue;
                const std::string what = fmt::format("finds resource {} in treasure {}", resourceId, treasure.id);
                // Opening a treasure takes its own requirements and those of its scene, so both
                // become needs of the way.
                chests.push_back(PlacedWay(treasure, what, "of"));
            }
            add(std::move(chests));
        }
        if (const resourceAmountType& harvest = task.taskHarvestResource; harvest.resourceIdSpecified) {
            Gate crops;
            for (const fieldRecipeType& recipe : _design.recipes) {
                if (recipe.outputResource.resourceId != harvest.resourceId) continue;
                // One need for each recipe, as a recipe is not placed in a scene through
                // `PlacedWay`. Any recipe that yields the resource will do.
                crops.push_back({{&recipe.requirements,
                                  fmt::format("harvests resource {} of field recipe {}", harvest.resourceId, recipe.id),
                                  Engine::OriginOf(recipe)}});
            }
            // A well's water counts as harvested too.
            for (const ServerRules::Well& well : _design.rules.wells) {
                const buildingType* building = _design.buildings.Find(well.buildingId);
                if (well.resourceId == harvest.resourceId && building)
                    crops.push_back(UnlockOf(*building, "draws from"));
            }
            add(std::move(crops));
        }
        return gates;
    }

    /// A task to buy or sell a resource is done only at a merchant that trades it. A row with an amount of 0 is sold
    /// out every day.
    std::vector<DeadEnd> DeadEndsOf(const questTaskType& task) const {
        // Each part below looks at one kind of goal and adds what makes it impossible, so a task
        // may have several dead ends. Requirements are not looked at here, as those may be met
        // later and belong to `GatesOf`.
        std::vector<DeadEnd> ends;
        // Serves buying and selling alike: `list` picks the merchants' side of the trade, and
        // `listName` is what the author has to look for in the content.
        const auto trade = [&](const resourceAmountType& part, const char* verb, const char* merchantVerb,
                               std::vector<itemTradeType> merchantType::* list, const char* listName) {
            if (!part.resourceIdSpecified) return;
            // The first line that lists the resource with an amount of 0. It is reported only if
            // no other merchant's line trades the resource, since the search returns as soon as it
            // finds one that does.
            const itemTradeType* soldOut = nullptr;
            int soldOutAt = 0;
            for (const merchantType& merchant : _design.merchants) {
                for (const itemTradeType& line : merchant.*list) {
                    if (line.resourceId != part.resourceId) continue;
                    // A negative amount is refused at its own line.
                    if (!line.amountSpecified || line.amount != 0) return;
                    if (soldOut) continue;
                    soldOut = &line;
                    soldOutAt = merchant.id;
                }
            }
            // The verb gets an "s" to follow "which", as in "buys". The bare form is used again in
            // the remedy, after "have the task".
            const std::string what =
                fmt::format("{}s {}, which no merchant {}", verb, NamedOrId(_design, part.resourceId), merchantVerb);
            if (soldOut) {
                // Points at the amount in the merchant's line, because that is where the change is
                // to be made; the task is not at fault.
                ends.push_back({fmt::format("{}: {} {} lists it under {} with an amount of 0 a day", what,
                                            Engine::TypeNameOf<merchantType>(), soldOutAt, listName),
                                Or(PlaceOf(soldOut->amount, *soldOut), Engine::OriginOf(task)),
                                "write 1 or more, or leave it out for no limit"});
            } else {
                ends.push_back({what, Or(PlaceOf(part.resourceId, part), Engine::OriginOf(task)),
                                fmt::format("list it under a merchant's {}, or have the task {} another resource",
                                            listName, verb)});
            }
        };
        trade(task.taskBuyResource, "buy", "sells", &merchantType::stockItem, "stockItem");
        trade(task.taskSellResource, "sell", "buys", &merchantType::acceptedItem, "acceptedItem");
        const auto noSource = [&](const resourceAmountType& part, std::string what, std::string remedy) {
            ends.push_back(
                {std::move(what), Or(PlaceOf(part.resourceId, part), Engine::OriginOf(task)), std::move(remedy)});
        };
        // Runs the same checks twice, first for the resource to have and then, with a null `held`,
        // for the one to give to a character. The second is of another type, so its id and amount
        // are copied into a `resourceAmountType` that the checks can read.
        for (const auto* held : {&task.taskHaveResource, static_cast<const resourceAmountType*>(nullptr)}) {
            const resourceAmountType give{task.taskGiveResourceToNpc.resourceId,
                                          task.taskGiveResourceToNpc.resourceIdSpecified,
                                          task.taskGiveResourceToNpc.amount, true};
            const resourceAmountType& part = held ? *held : give;
            if (!part.resourceIdSpecified) continue;
            if (CanEnterInventory(part.resourceId, task.questId)) {
                // Having a source is not enough when each source gives just once. With 2 among the
                // starting items and 3 as an earlier quest's reward the most is 5, so a task for 5
                // passes and a task for 6 is a dead end. No value means that a source gives it
                // repeatedly and any amount can be reached.
                const std::optional<std::int64_t> most = MostGivenOnce(part.resourceId, task.questId);
                if (!most || *most >= part.amount) continue;
                ends.push_back(
                    {fmt::format("{} {} of {}, but play gives no more than {} of it, and that once: it comes only "
                                 "from starting items, rewards and treasures, and no gather group, field, well or "
                                 "merchant gives it",
                                 held ? "asks the player to have" : "asks the player to give", part.amount,
                                 NamedOrId(_design, part.resourceId), *most),
                     Or(held ? PlaceOf(part.amount, part)
                             : PlaceOf(task.taskGiveResourceToNpc.amount, task.taskGiveResourceToNpc),
                        Engine::OriginOf(task)),
                     fmt::format("ask for {} or fewer, or give more of it", *most)});
                continue;
            }
            // Reached once `CanEnterInventory` has found nothing. A reward that comes too late is
            // told apart from a resource that nothing gives, because the author then has a quest
            // to move or change.
            if (const questType* later = LaterRewarding(part.resourceId, task.questId)) {
                noSource(
                    part,
                    fmt::format("{} {}, which only {}", held ? "asks the player to have" : "asks the player to give",
                                NamedOrId(_design, part.resourceId),
                                later->id == task.questId
                                    ? fmt::format("the quest's own reward gives, once it is finished")
                                    : fmt::format("the reward of quest {} gives, and that quest opens only after "
                                                  "quest {}",
                                                  later->id, task.questId)),
                    "give it as an earlier quest's reward, sell it at a merchant or let a gather group yield it, "
                    "or ask for another resource");
                continue;
            }
            // The last case: no source gives the resource, not even a later quest.
            noSource(part,
                     fmt::format("{} {}, which nothing in play ever gives: no gather group, field, well, merchant, "
                                 "treasure, quest, level-up or starting item",
                                 held ? "asks the player to have" : "asks the player to give",
                                 NamedOrId(_design, part.resourceId)),
                     "give it as a reward, sell it at a merchant or let a gather group yield it, or ask for another "
                     "resource");
        }
        // Asks whether a recipe or well for it exists at all; `GatesOf` holds the requirements of
        // those that do.
        if (const resourceAmountType& harvest = task.taskHarvestResource;
            harvest.resourceIdSpecified && !IsHarvested(harvest.resourceId)) {
            noSource(harvest,
                     fmt::format("harvests {}, which no field recipe yields and no well gives",
                                 NamedOrId(_design, harvest.resourceId)),
                     "make it the outputResource of a field recipe, or have the task harvest another resource");
        }
        for (const ServerRules::UpgradeGoal& goal : _design.rules.upgradeGoals) {
            if (goal.taskId != task.id) continue;
            // The greatest number of levels among the building's features, or 0 when it has none.
            // The remedy then says level 1 rather than 0, as a feature starts at level 1.
            int most = 0;
            for (const buildingFeatureType& feature : _design.features) {
                if (feature.buildingId == goal.buildingId)
                    most = std::max(most, static_cast<int>(feature.level.size()));
            }
            if (most >= goal.level) continue;
            ends.push_back({fmt::format("waits for building {} upgraded to level {}, but none of its features has more "
                                        "than {} levels",
                                        goal.buildingId, goal.level, most),
                            Or(PlaceOf(goal.level, goal), Engine::OriginOf(task)),
                            fmt::format("ask for level {} or lower, or list more levels for a feature of building {}",
                                        std::max(most, 1), goal.buildingId)});
        }
        // What unlocking or upgrading a building costs is paid out of the inventory.
        const auto unpaid = [&](const std::vector<resourceAmountType>& cost, const std::string& what,
                                const Engine::Origin& record) {
            for (const resourceAmountType& item : cost) {
                // Counts what can be had before this task's quest is finished. A quest that
                // rewards the wood for the very building it asks for would still leave that cost
                // unpaid.
                if (item.amount < 1 || CanEnterInventory(item.resourceId, task.questId)) continue;
                ends.push_back({fmt::format("{} for {} of {}, which nothing in play ever gives: no gather group that "
                                            "fills, field, well, merchant, treasure, quest, level-up or starting item",
                                            what, item.amount, NamedOrId(_design, item.resourceId)),
                                Or(PlaceOf(item.resourceId, item), record),
                                "give it as a reward, sell it at a merchant or let a gather group yield it, or ask "
                                "for another resource there"});
                return;
            }
        };
        if (const buildingType* building = _design.buildings.Find(task.taskUnlockBuilding.buildingId);
            building && task.taskUnlockBuilding.buildingIdSpecified)
            unpaid(building->cost, fmt::format("unlocks building {}", building->id), Engine::OriginOf(*building));
        for (const ServerRules::UpgradeGoal& goal : _design.rules.upgradeGoals) {
            if (goal.taskId != task.id) continue;
            for (const buildingFeatureType& feature : _design.features) {
                if (feature.buildingId != goal.buildingId) continue;
                // Stops at the feature's last level, so that the index stays inside the list when
                // the goal lies above it. For a goal of 5 and a feature with 3 levels, the costs
                // of levels 2 and 3 are looked at.
                for (int level = 2; level <= std::min<int>(goal.level, std::ssize(feature.level)); ++level) {
                    const auto& reached = feature.level[level - 1];
                    unpaid(reached.cost,
                           fmt::format("upgrades building {} with feature {} to level {}", goal.buildingId, feature.id,
                                       level),
                           Or(Engine::OriginOf(reached), Engine::OriginOf(feature)));
                }
            }
        }
        // Of the groups that yield a resource to gather, one that never fills can never give it.
        if (const resourceAmountType& gather = task.taskGatherResource; gather.resourceIdSpecified) {
            // No group lists the resource at all. The loop below then passes over each group,
            // `empty` stays without a value, and the goal is not reported twice.
            if (std::ranges::none_of(_design.gatherGroups,
                                     [&](const gatherGroupType& group) { return Yields(group, gather.resourceId); })) {
                noSource(gather,
                         fmt::format("gathers {}, which no gather group yields", NamedOrId(_design, gather.resourceId)),
                         "list it under a gather group's gatherItem, or have the task gather another resource");
            }
            std::optional<DeadEnd> empty;
            for (const gatherGroupType& group : _design.gatherGroups) {
                if (!Yields(group, gather.resourceId)) continue;
                const std::optional<DeadEnd> never = NeverFills(group);
                // One group that can fill is enough for the goal. This leaves the whole method and
                // not just the loop, so a check added after this block would be skipped for such a
                // task.
                if (!never) return ends;
                // Keeps the first group's reason; further groups that never fill are not listed.
                if (!empty) empty = never;
            }
            if (empty) {
                // The reason begins with the group's id, so the type's name goes right before it,
                // as in "never puts on a spot: type 12 fills no spot".
                empty->what = fmt::format("gathers {}, which no gather group ever puts on a spot: {} {}",
                                          NamedOrId(_design, gather.resourceId), Engine::TypeNameOf<gatherGroupType>(),
                                          empty->what);
                ends.push_back(std::move(*empty));
            }
        }
        return ends;
    }

    bool IsHarvested(int resourceId) const {
        // Looks at whether a source exists, not at whether it is open yet. A well counts only if
        // the table has its building, just as `GatesOf` makes a way only for such a well.
        return std::ranges::any_of(
                   _design.recipes,
                   [&](const fieldRecipeType& recipe) { return recipe.outputResource.resourceId == resourceId; }) ||
               std::ranges::any_of(_design.rules.wells, [&](const ServerRules::Well& well) {
                   return well.resourceId == resourceId && _design.buildings.Find(well.buildingId);
               });
    }

    /// Whether `later` opens only once `earlier` is finished, by its requirements or its chapter's.
    bool ComesAfter(const questType& later, int earlier, std::set<int>& seen) const {
        // A quest counts as coming after itself, since its reward is paid when it is finished and
        // cannot help to finish it.
        if (later.id == earlier) return true;
        // Ends the search where requirements run in a circle. A quest seen before can be answered
        // with false, because had it led to `earlier`, the search would already have returned
        // true.
        if (!seen.insert(later.id).second) return false;
        const auto after = [&](const requirementsType& requirements) {
            if (requirements.questIdSpecified) {
                const questType* before = _design.quests.Find(requirements.questId);
                if (before && ComesAfter(*before, earlier, seen)) return true;
            }
            if (!requirements.chapterIdSpecified) return false;
            // A required chapter must be finished as a whole, so a single quest in it that comes
            // after `earlier` holds back `later` too. If quest 9 needs chapter 2 and quest 5 of
            // chapter 2 needs quest 3, quest 9 comes after quest 3.
            return std::ranges::any_of(_design.quests, [&](const questType& quest) {
                return quest.chapterId == requirements.chapterId && ComesAfter(quest, earlier, seen);
            });
        };
        const chapterType* chapter = _design.chapters.Find(later.chapterId);
        // Both must be met for the quest to open, so either one of them is enough to place it
        // after `earlier`.
        return after(later.requirements) || (chapter && after(chapter->requirements));
    }

    bool ComesAfter(const questType& later, int earlier) const {
        // Starts each question with an empty set; one left from another question would cut off
        // paths that still have to be followed.
        std::set<int> seen;
        return ComesAfter(later, earlier, seen);
    }

    /// A quest whose reward gives the resource but that opens only after `questId`, or itself.
    const questType* LaterRewarding(int resourceId, int questId) const {
        // Returns the first such quest in table order, and null when no quest that comes later
        // gives the resource.
        for (const questType& quest : _design.quests) {
            if (std::ranges::any_of(
                    quest.reward,
                    [&](const resourceAmountType& item) { return item.resourceId == resourceId && item.amount > 0; }) &&
                ComesAfter(quest, questId))
                return &quest;
        }
        return nullptr;
    }

    /// Whether the merchant sells some of the resource or pays with it, again and again.
    static bool Trades(const merchantType& merchant, int resourceId) {
        // A stock line without an amount has no daily limit and counts, while one with 0 sells
        // nothing. For what the merchant buys, the resource looked for is the payment, so `cost`
        // is read and not the line's own id.
        return std::ranges::any_of(merchant.stockItem,
                                   [&](const itemTradeType& line) {
                                       return line.resourceId == resourceId &&
                                              (!line.amountSpecified || line.amount > 0);
                                   }) ||
               std::ranges::any_of(merchant.acceptedItem, [&](const itemTradeType& line) {
                   return line.cost.resourceId == resourceId && line.cost.amount > 0;
               });
    }

    /// Whether anything in play puts some of the resource into the inventory before the quest `questId` is finished;
    /// a quest's reward comes only after that quest.
    bool CanEnterInventory(int resourceId, int questId, bool withTreasures = true) const {
        // An amount of 0 or less gives nothing, so the item's presence in a list is not enough.
        // `CanEverBeHad` passes quest id 0; as long as no quest has that id, none comes after it
        // and the rewards of all quests count.
        const auto gives = [resourceId](const resourceAmountType& item) {
            return item.resourceId == resourceId && item.amount > 0;
        };
        const auto anyGives = [&](const std::vector<resourceAmountType>& items) {
            return std::ranges::any_of(items, gives);
        };
        return anyGives(_design.rules.startingItems) || IsHarvested(resourceId) ||
               std::ranges::any_of(
                   _design.gatherGroups,
                   [&](const gatherGroupType& group) { return Yields(group, resourceId) && !NeverFills(group); }) ||
               std::ranges::any_of(_design.merchants,
                                   [&](const merchantType& merchant) { return Trades(merchant, resourceId); }) ||
               std::ranges::any_of(
                   _design.quests,
                   [&](const questType& quest) { return anyGives(quest.reward) && !ComesAfter(quest, questId); }) ||
               (withTreasures &&
                std::ranges::any_of(_design.treasures,
                                    [&](const treasureType& treasure) { return anyGives(treasure.reward); })) ||
               std::ranges::any_of(_design.levels,
                                   [&](const playerLevelType& level) { return anyGives(level.levelUpChoice); });
    }

    /// The most of a resource that play can ever give before the quest `questId` is finished, where each source gives
    /// it once; none where a gather group, field, well or merchant gives it again and again.
    std::optional<std::int64_t> MostGivenOnce(int resourceId, int questId) const {
        // Any source that gives again and again makes the total unbounded, and there is no number
        // to return. These have to be the same sources that `CanEnterInventory` counts as
        // repeating, or a task would be refused although the resource can be had in plenty.
        const bool isTraded = std::ranges::any_of(
            _design.merchants, [&](const merchantType& merchant) { return Trades(merchant, resourceId); });
        if (isTraded || IsHarvested(resourceId) ||
            std::ranges::any_of(_design.gatherGroups, [&](const gatherGroupType& group) {
                return Yields(group, resourceId) && !NeverFills(group);
            }))
            return std::nullopt;
        const auto amountIn = [resourceId](const std::vector<resourceAmountType>& items) {
            std::int64_t amount = 0;
            for (const resourceAmountType& item : items) {
                // A negative amount counts as 0, so that one wrong line does not lower what the
                // others give.
                if (item.resourceId == resourceId) amount += std::max(item.amount, 0);
            }
            return amount;
        };
        std::int64_t most = amountIn(_design.rules.startingItems);
        for (const questType& quest : _design.quests) {
            // Leaves out the quest itself and those that open after it, as their rewards come too
            // late for its tasks.
            if (!ComesAfter(quest, questId)) most += amountIn(quest.reward);
        }
        for (const treasureType& treasure : _design.treasures) most += amountIn(treasure.reward);
        // A level-up gives one of its choices.
        for (const playerLevelType& level : _design.levels) {
            // The best choice of the level and not the sum. A level that offers 3 or 5 of the
            // resource adds 5; one that does not offer it adds 0.
            std::int64_t choice = 0;
            for (const resourceAmountType& item : level.levelUpChoice) {
                if (item.resourceId == resourceId) choice = std::max<std::int64_t>(choice, item.amount);
            }
            most += choice;
        }
        return most;
    }

    static bool Yields(const gatherGroupType& group, int resourceId) {
        return std::ranges::count(group.gatherItem, resourceId, &gatherItemType::resourceId) > 0;
    }

    /// A group that the server never fills, as it plays: why, where, and what to do.
    std::optional<DeadEnd> NeverFills(const gatherGroupType& group) const {
        const Engine::Origin at = Engine::OriginOf(group);
        // The smallest of three numbers decides, so the one to blame has to be found: a cap below
        // 1 first, then the number of spots, and otherwise the daily most. With no cap and
        // `availableSpots` at 0, the spots are named.
        if (MostFilledSpots(group) < 1) {
            const bool isCapped = group.maxFilledSpotsSpecified && group.maxFilledSpots < 1;
            const bool hasNoSpots = !isCapped && group.availableSpots < 1;
            // A reference, so that `PlaceOf` is handed the record's own field and not a copy of
            // its number.
            const int& field = isCapped     ? group.maxFilledSpots
                               : hasNoSpots ? group.availableSpots
                                            : group.iDailyRespawnMax;
            const char* name = isCapped ? "maxFilledSpots" : hasNoSpots ? "availableSpots" : "iDailyRespawnMax";
            return DeadEnd{fmt::format("{} fills no spot, as its {} is {}", group.id, name, field),
                           Or(PlaceOf(field), at),
                           isCapped     ? "make maxFilledSpots 1 or more, or leave it out"
                           : hasNoSpots ? "make availableSpots 1 or more, and place a spot for each"
                                        : "make iDailyRespawnMax 1 or more"};
        }
        const std::vector<Seconds> starts = FillingStarts(_design, group);
        // One start at which the group shows is enough for it to fill. Only the starts matter,
        // since a filling is hidden or not by the time of day at which it begins.
        if (std::ranges::all_of(starts, [&](Seconds start) { return IsHiddenAt(_design, group, start); })) {
            // Those in which it fills, in the order of the day.
            std::vector<std::string> daytimes;
            for (const Seconds start : starts) {
                const std::string id = std::to_string(_design.DaytimeAt(start).id);
                // Several fillings may start in one daytime, which is then named once. A set of
                // strings would sort "10" before "2" and lose the order of the day.
                if (std::ranges::count(daytimes, id) == 0) daytimes.push_back(id);
            }
            return DeadEnd{fmt::format("{} is hidden at every time of day at which it fills, as its hideOnDaytimeIds "
                                       "are \"{}\"",
                                       group.id, group.hideOnDaytimeIds),
                           Or(PlaceOf(group.hideOnDaytimeIds), at),
                           fmt::format("take {} out of hideOnDaytimeIds, so that the group shows at that time",
                                       daytimes.size() == 1 ? "the daytime " + daytimes.front()
                                                            : "one of the daytimes " + Engine::Join(daytimes, ", "))};
        }
        return std::nullopt;
    }

    /// The requirements of unlocking a building, which none has when the player starts with it.
    Way UnlockOf(const buildingType& building, const char* verb) const {
        // A way without needs counts as open in `IsOpen`, which is right for a building that the
        // player has from the start, whatever its record requires.
        if (std::ranges::count(_design.rules.startingBuildingIds, building.id) > 0) return {};
        return PlacedWay(building, fmt::format("{} building {}", verb, building.id), "in");
    }

    /// The requirements of a record placed in a scene, then those of its scene.
    template <typename Placed>
    Way PlacedWay(const Placed& placed, const std::string& what, const char* preposition) const {
        // `what` is told for the record itself, and again with the scene added, so that a wait
        // names the one of the two that holds it up. A scene that the table lacks adds no need.
        Way way{{&placed.requirements, what, Engine::OriginOf(placed)}};
        if (const sceneType* scene = _design.scenes.Find(placed.sceneId))
            way.push_back({&scene->requirements, fmt::format("{} {} scene {}", what, preposition, scene->id),
                           Engine::OriginOf(*scene)});
        return way;
    }

    bool IsOpen(const Gate& gate) const {
        // A way without needs is open, and a gate without ways is closed; `GatesOf` relies on
        // both.
        return std::ranges::any_of(gate, [&](const Way& way) {
            return std::ranges::all_of(way, [&](const Need& need) { return Meets(*need.requirements); });
        });
    }

    /// A quest's tasks in the order in which it reaches them.
    void ForEachTask(const questType& quest, const auto& step) const {
        // The chain ends where `nextTaskId` finds no task, and also at a task already visited, so
        // tasks that lead back to each other are each visited once.
        std::set<int> seen;
        for (const questTaskType* task = _design.FirstTaskOf(quest); task && seen.insert(task->id).second;
             task = _design.tasks.Find(task->nextTaskId)) {
            step(*task);
        }
    }

    // Tells whether the quest can be finished with what has been reached so far. A false answer is
    // not final, as the constructor asks again after other quests are finished.
    bool CanFinish(const questType& quest) const {
        const chapterType* chapter = _design.chapters.Find(quest.chapterId);
        bool tasksCanFinish = true;
        ForEachTask(quest, [&](const questTaskType& task) {
            // A task may wait for other quests to be finished, and here they must be finished
            // already. Two quests whose tasks wait for each other are therefore never finished,
            // and `CircleFrom` later finds them.
            for (const auto& needed : task.taskFulfillQuests) tasksCanFinish &= _finished.contains(needed.questId);
            tasksCanFinish &= _deadEndsOf.at(task.id).empty() &&
                              std::ranges::all_of(_gatesOf.at(task.id), [&](const Gate& gate) { return IsOpen(gate); });
        });
        return Meets(quest.requirements) && (!chapter || Meets(chapter->requirements)) && tasksCanFinish;
    }

    /// Levels can always be reached, since fields can be harvested again and again.
    bool Meets(const requirementsType& requirements) const {
        // Quests and stickers are looked up in what has been reached so far, so the answer can
        // turn from false to true between passes but not back.
        if (requirements.questIdSpecified && !_finished.contains(requirements.questId)) return false;
        if (requirements.stickerIdSpecified && !_stickers.contains(requirements.stickerId)) return false;
        // The chapter is finished when each of its quests is. A chapter without quests passes, as
        // there is nothing in it left to do.
        return !requirements.chapterIdSpecified || std::ranges::all_of(_design.quests, [&](const questType& quest) {
            return quest.chapterId != requirements.chapterId || _finished.contains(quest.id);
        });
    }

    /// A level-up offers the stickers with a weight whose recommended level it reaches.
    bool IsOfferedAtLevelUps(const stickerType& sticker) const {
        // A player starts at level 1, so the first level-up reaches level 2. If the table ends at
        // level 4, a sticker recommended for level 5 is never offered, while one recommended for
        // level 1 is offered from level 2.
        return sticker.weight > 0 && std::ranges::any_of(_design.levels, [&](const playerLevelType& level) {
                   return level.id >= 2 && level.id >= sticker.recommendedLevel;
               });
    }

    /// `lead` says who needs the requirements; `outer` is where a quest named the sticker whose requirements these are.
    void AddWaits(const requirementsType& requirements, const std::string& lead, const Engine::Origin& record,
                  const Engine::Origin* outer, std::vector<Wait>& waits) const {
        // When a sticker's own requirements are followed, the place stays where the quest named
        // the sticker. Otherwise it is the field itself, or its record if the field has no place.
        const auto at = [&](const int& field) { return outer ? *outer : Or(PlaceOf(field, requirements), record); };
        if (requirements.questIdSpecified && !_finished.contains(requirements.questId)) {
            waits.push_back({requirements.questId, fmt::format("{} quest {}", lead, requirements.questId),
                             at(requirements.questId)});
        }
        if (requirements.chapterIdSpecified) {
            // One wait for each unfinished quest of the chapter, since any of them may be the one
            // through which a circle runs.
            for (const questType& quest : _design.quests) {
                if (quest.chapterId != requirements.chapterId || _finished.contains(quest.id)) continue;
                waits.push_back(
                    {quest.id,
                     fmt::format("{} chapter {} finished, with its quest {}", lead, quest.chapterId, quest.id),
                     at(requirements.chapterId)});
            }
        }
        // The rest is about a sticker that is out of reach, so no quest that gives it has been
        // finished and no level-up could hand it out yet.
        if (!requirements.stickerIdSpecified || _stickers.contains(requirements.stickerId)) return;
        const int stickerId = requirements.stickerId;
        const Engine::Origin stickerAt = at(requirements.stickerId);
        bool isGiven = false;
        for (const questType& quest : _design.quests) {
            // Each quest that gives the sticker becomes a wait. None of them can be finished, or
            // the sticker would be in `_stickers`, so they are all possible links of a circle.
            if (std::ranges::count(quest.stickerReward, stickerId, &stickerIdType::stickerId) == 0) continue;
            waits.push_back(
                {quest.id, fmt::format("{} sticker {}, which quest {} gives", lead, stickerId, quest.id), stickerAt});
            isGiven = true;
        }
        const stickerType* sticker = _design.stickers.Find(stickerId);
        if (sticker && IsOfferedAtLevelUps(*sticker)) {
            // Level-ups do offer the sticker, so it is its own requirements that hold it back. It
            // must not be reported as given by nothing.
            isGiven = true;
            // One sticker deep: a sticker that waits for another is followed no further.
            if (!outer) {
                // Passing `stickerAt` as `outer` is what stops the next call from going deeper,
                // which also keeps two stickers that require each other from calling without end.
                AddWaits(sticker->requirements, fmt::format("{} sticker {}, which needs", lead, stickerId), record,
                         &stickerAt, waits);
            }
        }
        if (!isGiven) {
            // Quest id 0 makes this a fault of its own, reported with its remedy when no circle is
            // found. `isOpening` starts as true and `WaitsOf` changes it for a task.
            waits.push_back({0,
                             fmt::format("{} sticker {}, which no quest gives, no level-up offers and no player "
                                         "starts with",
                                         lead, stickerId),
                             stickerAt, true,
                             "give the sticker as a quest's stickerReward or in the server's startingStickerIds, or "
                             "take the requirement away"});
        }
    }

    // Held by reference, and the needs point into its records as well, so the design must outlive
    // this object.
    const Design& _design;
    // By task id. A task is in reach when each of its gates is open and it has no dead ends.
    std::map<int, std::vector<Gate>> _gatesOf;
    std::map<int, std::vector<DeadEnd>> _deadEndsOf;
    std::set<int> _finished;
    // Those the player starts with, those that finished quests give, and those that a level-up can
    // offer with their requirements met.
    std::set<int> _stickers;
};

/// The shortest way from a quest back to itself, if there is one.
std::vector<const Wait*> CircleFrom(int start, const std::map<int, std::vector<Wait>>& waitsOf) {
    // How the search came to a quest: from which one, and by which wait. Following `from` leads
    // back to the start.
    struct Step {
        int from;
        const Wait* wait;
    };
    std::map<int, Step> reachedBy;
    // Quests are taken in the order in which they were reached, nearest first, so the first way
    // back to the start is a shortest one.
    std::deque<int> next{start};
    while (!next.empty()) {
        const int questId = next.front();
        next.pop_front();
        for (const Wait& wait : waitsOf.at(questId)) {
            // Drops waits for quests that can be finished and those with id 0, as neither is in
            // the map. The start is not entered in `reachedBy`, so that coming back to it is not
            // taken for a repeated visit.
            if (!waitsOf.contains(wait.questId) || reachedBy.contains(wait.questId)) continue;
            if (wait.questId == start) {
                std::vector<const Wait*> circle{&wait};
                // Built backwards from the wait that closes the circle. If 1 waits for 2, 2 for 3
                // and 3 for 1, the list holds 3 to 1, then 2 to 3, then 1 to 2, and is reversed to
                // read from the start.
                for (int at = questId; at != start; at = reachedBy.at(at).from) circle.push_back(reachedBy.at(at).wait);
                // The pointers lead into `waitsOf`, so the map must not be changed while the
                // circle is in use.
                return {circle.rbegin(), circle.rend()};
            }
            reachedBy[wait.questId] = {questId, &wait};
            next.push_back(wait.questId);
        }
    }
    // The quest is not on a circle itself, though it may wait for one that is.
    return {};
}

}  // namespace

void CheckQuestsCanBeFinished(const Design& design) {
    const QuestReach reach(design);
    // Holds the quests that cannot be finished and no others; `CircleFrom` relies on this to tell
    // which waits to follow.
    std::map<int, std::vector<Wait>> waitsOf;
    for (const questType& quest : design.quests) {
        if (!reach.CanBeFinished(quest.id)) waitsOf[quest.id] = reach.WaitsOf(quest);
    }
    // A quest on a circle is at fault; the others only wait for one. A circle that an author closes by naming a later
    // quest is told at the first quest on it, whose requirement is the likely change.
    for (const questType& quest : design.quests) {
        if (!waitsOf.contains(quest.id)) continue;
        const std::vector<const Wait*> circle = CircleFrom(quest.id, waitsOf);
        if (circle.empty()) continue;
        std::vector<std::string> steps;
        for (const Wait* wait : circle) steps.push_back(wait->how);
        // Points at the first quest's own wait, which is the first step of the circle, and falls
        // back on the quest's record.
        Or(circle.front()->at, Engine::OriginOf(quest))
            .Fail(fmt::format("{} {} can never be finished, as it waits for itself: {}; take one of these "
                              "requirements away",
                              Engine::TypeNameOf<questType>(), quest.id, Engine::Join(steps, ", ")));
    }
    // Comes after the search for circles, so that a quest which waits for itself is told as such
    // before any dead end.
    for (const questType& quest : design.quests) {
        if (!waitsOf.contains(quest.id)) continue;
        for (const Wait& wait : waitsOf.at(quest.id)) {
            // A wait for another quest is not the root of the trouble. That quest is in the same
            // map if it cannot be finished, and its own waits are looked at in turn.
            if (wait.questId != 0) continue;
            Or(wait.at, Engine::OriginOf(quest))
                .Fail(fmt::format("{} {} can never {}: {}; {}", Engine::TypeNameOf<questType>(), quest.id,
                                  wait.isOpening ? "open" : "be finished", wait.how, wait.remedy));
        }
    }
}

void CheckBuildingsToBuild(const Design& design) {
    const std::vector<int>& given = design.rules.startingBuildingIds;
    for (const questTaskType& task : design.tasks) {
        const auto& unlock = task.taskUnlockBuilding;
        // A building given at the start is already unlocked, so a task to unlock it has nothing
        // left to wait for. Tasks that name no building are passed over.
        if (!unlock.buildingIdSpecified || std::ranges::count(given, unlock.buildingId) == 0) continue;
        Or(Engine::OriginOf(unlock), Engine::OriginOf(task))
            .Fail(fmt::format("{} {} asks the player to build {} {}, but the server's rules give it at the start{}, so "
                              "the player can never build it; take it out of startingBuildingIds, or ask for another "
                              "building",
                              Engine::TypeNameOf<questTaskType>(), task.id, Engine::TypeNameOf<buildingType>(),
                              unlock.buildingId, AtWhere(Engine::OriginOf(given))));
    }
}

void CheckCostsCanBePaid(const Design& design) {
    const QuestReach reach(design);
    // What a task asks to build or upgrade is said with the quest that it holds up.
    const auto isTasked = [&](int buildingId, int level) {
        // Level 1 stands for unlocking the building and higher levels for upgrades. With a goal of
        // level 3, levels 2 and 3 are left to the check of quests, while level 4 is still checked
        // here.
        return std::ranges::any_of(design.tasks,
                                   [&](const questTaskType& task) {
                                       return task.taskUnlockBuilding.buildingIdSpecified &&
                                              task.taskUnlockBuilding.buildingId == buildingId;
                                   }) ||
               std::ranges::any_of(design.rules.upgradeGoals, [&](const ServerRules::UpgradeGoal& goal) {
                   return level > 1 && goal.buildingId == buildingId && goal.level >= level;
               });
    };
    const auto check = [&](const std::vector<resourceAmountType>& cost, const Engine::Origin& record,
                           const std::string& what) {
        for (const resourceAmountType& item : cost) {
            // An item with an amount below 1 costs nothing. Unlike the check of a task, this one
            // accepts any quest's reward, since no quest waits for the cost to be paid.
            if (item.amount < 1 || reach.CanEverBeHad(item.resourceId)) continue;
            Or(PlaceOf(item.resourceId, item), record)
                .Fail(fmt::format("{} for {} of {}, which nothing in play ever gives: no gather group that fills, "
                                  "field, well, merchant, treasure, quest, level-up or starting item, so it can never "
                                  "be paid; give it as a reward, sell it at a merchant or let a gather group yield it, "
                                  "or ask for another resource",
                                  what, item.amount, NamedOrId(design, item.resourceId)));
        }
    };
    for (const buildingType& building : design.buildings) {
        // The player never pays for a building that is there from the start, so its cost is not
        // looked at.
        if (std::ranges::count(design.rules.startingBuildingIds, building.id) > 0 || isTasked(building.id, 1)) continue;
        check(building.cost, Engine::OriginOf(building),
              fmt::format("{} {} is unlocked", Engine::TypeNameOf<buildingType>(), building.id));
    }
    for (const buildingFeatureType& feature : design.features) {
        // Starts at index 1, which is level 2, as a feature is at level 1 without being upgraded.
        // A feature with one level or none is passed over.
        for (std::size_t index = 1; index < feature.level.size(); ++index) {
            const int level = static_cast<int>(index) + 1;
            if (isTasked(feature.buildingId, level)) continue;
            check(feature.level[index].cost, Or(Engine::OriginOf(feature.level[index]), Engine::OriginOf(feature)),
                  fmt::format("{} {} reaches level {}", Engine::TypeNameOf<buildingFeatureType>(), feature.id, level));
        }
    }
}

}  // namespace VEK::Pelora::LocalServer
