/*
 * Checks the whole design of the game and reports as many faults as it can in one run. `Run` goes
 * through the rules file and then the tables; `CheckTable` names the record under check in
 * `_subject` and `_at`, and `Guarded` collects its first fault so that the next record still gets
 * its turn. The `Check` overloads state what must hold for a type and lean on `Expect` and
 * `Known`, which throw. Checks that follow ids from record to record run only if no fault was
 * collected before them. The collected faults are thrown together at the end.
 */
#include "server/game/Design.h"

#include <exception>
#include <map>

#include "engine/core/ContentFaults.h"
#include "engine/core/Strings.h"
#include "server/game/Amounts.h"
#include "server/game/CheckStartingOver.h"
#include "server/game/CheckWording.h"
#include "server/game/QuestReach.h"

namespace VEK::Pelora::LocalServer {
namespace {

// Made for a single run: it keeps a reference to the design, which must outlive it, and collects
// faults that are never reset.
class DesignCheck {
public:
    explicit DesignCheck(const Design& design) : _design(design) {}

    void Run() {
        // The rules are guarded as one record, so their first fault ends their checks but not
        // those of the tables.
        Guarded([&] { CheckRules(); });
        CheckAll(_design.buildings, _design.features, _design.chapters, _design.recipes, _design.fieldSpots,
                 _design.gatherGroups, _design.merchants, _design.levels, _design.tasks, _design.quests, _design.scenes,
                 _design.stickers, _design.treasures, _design.resources);
        // These follow the ids of many records, and rely on them.
        if (_faults.Empty()) {
            // The condition above is tested once, so a fault in one of these does not keep the
            // later ones from running.
            Guarded([&] { CheckQuestsCanBeFinished(_design); });
            Guarded([&] { CheckAmountsOfNone(_design); });
            Guarded([&] { CheckTaskAmounts(_design); });
            Guarded([&] { CheckRecipeAmounts(_design); });
            Guarded([&] { CheckOfferAmounts(_design); });
            Guarded([&] { CheckStartingItems(_design); });
            Guarded([&] { CheckCostAmounts(_design); });
            Guarded([&] { CheckRewardAmounts(_design); });
            Guarded([&] { CheckMerchantMargins(_design); });
            Guarded([&] { CheckCrops(_design); });
            Guarded([&] { CheckTradesInKind(_design); });
            Guarded([&] { CheckBuildingsToBuild(_design); });
            Guarded([&] { CheckCostsCanBePaid(_design); });
            Guarded([&] { CheckStartingOver(_design); });
            WarnOfLevelsThatLoseGround(_design);
        }
        _faults.ThrowIfAny();
        if (_unexplained) std::rethrow_exception(_unexplained);
    }

private:
    /// A fault ends the checks of its record, since those after it may rely on what failed, but not those of the other
    /// records. What else a check throws, such as the `Refusal` of a missing id, comes of reading a record at fault
    /// when there is a fault, and is thrown only when there is none.
    void Guarded(const auto& checks) {
        try {
            _faults.Collect(checks);
        } catch (...) {
            if (!_unexplained) _unexplained = std::current_exception();
        }
    }

    /// Fails at the first of `places` that content wrote, else at the record being checked.
    template <class... Places>
    void Expect(bool holds, const std::string& fault, const Places&... places) const {
        // The text of the fault is built by the caller even when the check holds, so whatever it
        // reads must be valid in both cases.
        if (holds) return;
        // Takes the places from left to right and keeps the first with a file, so callers list the
        // exact field first and wider parts after it. The record itself is the last resort.
        Engine::Origin at;
        ((at = at.file ? at : Engine::OriginOf(places)), ...);
        (at.file ? at : _at).Fail(_subject + " " + fault);
    }

    /// `id` is a field or an item of a list, where content wrote it.
    template <class T, StatusCode kStatus, class... Places>
    void Known(const Table<T, kStatus>& table, const int& id, const Places&... places) const {
        // The id stands first, so the fault points at the line of the id itself if it has one.
        Expect(table.Find(id), Unknown<T>(id), id, places...);
    }

    template <class T>
    static std::string Unknown(int id) {
        return fmt::format("names the unknown {0} {1}; use the id of a {0} that exists, or add one with this id",
                           Engine::TypeNameOf<T>(), id);
    }

    template <class Record>
    void About(std::string subject, const Record& record) {
        // Must be set before the checks of a record, since `Expect` takes both the subject and the
        // fallback place from here.
        _subject = std::move(subject);
        _at = Engine::OriginOf(record);
    }

    template <class T, StatusCode kStatus>
    void CheckTable(const Table<T, kStatus>& table) {
        for (const T& record : table) {
            About(fmt::format("{} {}", Engine::TypeNameOf<T>(), record.id), record);
            // The three tests are settled at compile time by what the record type offers. A type
            // without a `Check` of its own gets just the first two, and that is no error. A
            // failure in one leaves out the rest for this record.
            Guarded([&] {
                if constexpr (requires { record.requirements; }) Check(record.requirements);
                if constexpr (requires { record.sceneId; }) Known(_design.scenes, record.sceneId);
                if constexpr (requires { this->Check(record); }) Check(record);
            });
        }
    }

    void CheckAll(const auto&... tables) { (CheckTable(tables), ...); }

    void CheckRules() {
        const ServerRules& rules = _design.rules;
        About("The server's rules file", rules);
        Check(rules.startingItems);
        Check(rules.drops);
        for (const auto& drop : rules.drops) {
            Expect(drop.amount >= 1,
                   fmt::format("drops {} of {} {} at a gather, so that the server refuses every gather of it as "
                               "storage full; give it an amount of 1 or more, or leave it out for 1",
                               drop.amount, Engine::TypeNameOf<resourceType>(), drop.resourceId),
                   drop.amount, drop);
        }
        for (const int& id : rules.startingStickerIds) Known(_design.stickers, id, rules.startingStickerIds);
        for (const int& id : rules.startingBuildingIds) Known(_design.buildings, id, rules.startingBuildingIds);
        for (const auto& goal : rules.fieldGoals) Known(_design.tasks, goal.taskId, goal);
        for (const auto& goal : rules.upgradeGoals) {
            Known(_design.tasks, goal.taskId, goal);
            Known(_design.buildings, goal.buildingId, goal);
        }
        for (const auto& well : rules.wells) {
            Known(_design.buildings, well.buildingId, well);
            Known(_design.resources, well.resourceId, well);
            Expect(well.tickDuration > 0, "has a well without a tick duration; give it a tickDuration of 1 or more",
                   well.tickDuration, well);
        }

        Expect(rules.longestName >= rules.shortestName, "allows no name; longestName must be shortestName or more",
               rules.longestName);

        // From here on faults speak of another table. When it is empty it has no place to show,
        // and faults keep that of the rules file.
        _subject = "The table of daytimes";
        if (_design.daytimes.begin() != _design.daytimes.end()) _at = Engine::OriginOf(_design.daytimes.begin()->get());
        for (int id = 1; id <= 4; ++id) {
            Expect(_design.daytimes.Find(id), "needs the ids 1 to 4");
        }
        // The loop has found four ids, so a count of 4 shuts out a fifth part.
        Expect(std::ranges::distance(_design.daytimes) == 4 && _design.DayLength() > 0,
               "needs four parts of some length");
    }

    void Check(const requirementsType& requirements) const {
        // The fields are optional, and one that was not set must not be looked up by its default.
        if (requirements.stickerIdSpecified) Known(_design.stickers, requirements.stickerId, requirements);
        if (requirements.playerLevelSpecified) Known(_design.levels, requirements.playerLevel, requirements);
        if (requirements.chapterIdSpecified) Known(_design.chapters, requirements.chapterId, requirements);
        if (requirements.questIdSpecified) Known(_design.quests, requirements.questId, requirements);
    }

    void Check(const resourceAmountType& item) const {
        // An item with neither field set was left out and passes. One with an amount alone is
        // looked up all the same, by whatever id the field holds by default.
        if (item.resourceIdSpecified || item.amountSpecified) Known(_design.resources, item.resourceId, item);
    }

    // Checks several parts in one call. The bound of more than one keeps a single argument from
    // matching, which would call itself without end, and would make `CheckTable` believe that each
    // record type has a `Check`.
    void Check(const auto&... items) const
        requires(sizeof...(items) > 1)
    {
        (Check(items), ...);
    }

    void Check(const std::vector<resourceAmountType>& items) const {
        for (const auto& item : items) Check(item);
    }

    void Check(const resourceType& resource) const {
        if (resource.goldValue.resourceIdSpecified) Known(_design.resources, resource.goldValue.resourceId);
    }

    void Check(const buildingType& building) const { Check(building.cost); }
    // A field spot may belong to no farm building; it is then counted for none.
    void Check(const fieldSpotType& spot) const {
        if (spot.buildingIdSpecified) Known(_design.buildings, spot.buildingId);
    }
    void Check(const treasureType& treasure) const { Check(treasure.reward); }

    void Check(const playerLevelType& level) const {
        Check(level.levelUpChoice);
        Expect(level.id == 1 || !level.levelUpChoice.empty(), "offers no reward; list some under levelUpChoice");
        if (level.id == 1) return;
        const playerLevelType* below = _design.levels.Find(level.id - 1);
        // Has to come before the next check, which reads `below` without a test for null.
        Expect(below, "follows no level; number the levels 1, 2, 3 and so on", level.id);
        // Compared with just the level below; since each level is checked so, the whole ladder
        // rises. Needing 100 after 100 fails.
        Expect(level.requiredXp > below->requiredXp,
               fmt::format("must need more XP than level {}, which needs {}", below->id, below->requiredXp),
               level.requiredXp);
    }

    void Check(const buildingFeatureType& feature) const {
        Known(_design.buildings, feature.buildingId);
        Expect(!feature.level.empty(), "has no level; list its levels under 'level'");
        const bool isOfWell =
            std::ranges::count(_design.rules.wells, feature.buildingId, &ServerRules::Well::buildingId) > 0;
        for (const auto& level : feature.level) {
            // The position in the list, counted from 1: the third entry lies 2 after the start and
            // must be level 3. The loop variable has to be a reference for this subtraction to
            // work.
            const int number = static_cast<int>(&level - feature.level.data()) + 1;
            Expect(level.level == number,
                   fmt::format("lists level {} as its level {}; list the levels in order, from 1", level.level, number),
                   level.level, level);
            Check(level.requirements);
            Check(level.cost);
            if (!isOfWell) continue;
            // The name is a text, not a key, so no reading of the table has said that it is unknown.
            const std::string& name = level.property.name;
            const std::string nearest = Engine::SuggestNearest(name, ServerRules::Well::kNumbers);
            // `Set` is tried on a throwaway well, just to learn whether the name is one of its
            // numbers; the rules' own wells stay unchanged.
            Expect(
                ServerRules::Well().Set(name, level.property.value),
                fmt::format("sets '{}', which is none of the well's numbers{}", name,
                            nearest.empty() ? "; name one of " + Engine::QuotedList(ServerRules::Well::kNumbers, "or")
                                            : nearest),
                level.property.name, level.property, level);
            Expect(level.property.value > 0, fmt::format("must set the well's {} to more than 0", name),
                   level.property.value, level.property, level);
        }
    }

    void Check(const fieldRecipeType& recipe) const {
        Known(_design.resources, recipe.outputResource.resourceId, recipe.outputResource);
        Check(recipe.inputResource, recipe.outputResource, recipe.startWatering, recipe.dailyWatering,
              recipe.dailyBoost);
        const resourceAmountType& boost = recipe.dailyBoost;
        // A recipe that yields the seed that it is sown with most likely means the crop that it boosts.
        const bool isBoosted = !boost.resourceIdSpecified || boost.resourceId == recipe.outputResource.resourceId;
        // Catches the mix-up ahead of the general test below, to point at outputResource and not
        // at the boost. Sown with 4, yielding 4 and boosting 9, the advice is to yield 9; sown
        // with 4, yielding 7 and boosting 9, it is to boost 7.
        if (recipe.outputResource.resourceId == recipe.inputResource.resourceId) {
            Expect(isBoosted,
                   fmt::format("boosts {} {}, but yields {}, the seed that it is sown with, and the boost is added to "
                               "the harvest; yield resource {} under outputResource",
                               Engine::TypeNameOf<resourceType>(), boost.resourceId,
                               NamedOrId(_design, recipe.outputResource.resourceId), boost.resourceId),
                   recipe.outputResource.resourceId, recipe.outputResource);
        }
        Expect(isBoosted,
               fmt::format("boosts {0} {1}, but yields {0} {2}, and the boost is added to the harvest; name {0} {2}",
                           Engine::TypeNameOf<resourceType>(), boost.resourceId, recipe.outputResource.resourceId),
               boost.resourceId, boost);
    }

    void Check(const gatherGroupType& group) const {
        Expect(group.availableSpots >= 0 && group.availableSpots < 100 && group.maxFilledSpots >= 0,
               "must have 0 to 99 spots", group.availableSpots, group.maxFilledSpots);
        Expect(0 <= group.iDailyRespawnMin && group.iDailyRespawnMin <= group.iDailyRespawnMax,
               "has its respawn bounds out of order; iDailyRespawnMin must be from 0 to iDailyRespawnMax",
               group.iDailyRespawnMin, group.iDailyRespawnMax);
        Expect(!group.gatherItem.empty(), "has nothing to gather; list what it yields under gatherItem");
        for (const std::string& written : Engine::Split(group.hideOnDaytimeIds, ',')) {
            // An empty text means that the group hides at no time, and must not be read as one
            // empty id.
            if (group.hideOnDaytimeIds.empty()) break;
            const std::optional<int> id = Engine::ParseInt(Engine::Trim(written));
            Expect(id.has_value(), "hides at '" + written + "', which is no id; list daytime ids, separated by commas",
                   group.hideOnDaytimeIds);
            // Reads `id` only after the check above has thrown for a text that is no number.
            Expect(_design.daytimes.Find(*id), Unknown<daytimeType>(*id), group.hideOnDaytimeIds);
        }
        for (const auto& item : group.gatherItem) {
            Known(_design.resources, item.resourceId, item);
            Expect(item.weight > 0,
                   fmt::format("gives {} a weight of {}, so that it is never drawn; give it a weight of 1 or more",
                               NamedOrId(_design, item.resourceId), item.weight),
                   item.weight, item);
        }
    }

    /// A trade names only the resource, and the server takes the first row of it: a second row would be shown with its
    /// own price and limit, and neither would hold.
    void Check(const merchantType& merchant) const {
        const std::pair<const char*, const std::vector<itemTradeType>*> lists[] = {
            {"stockItem", &merchant.stockItem}, {"acceptedItem", &merchant.acceptedItem}};
        for (const auto& [listName, lines] : lists) {
            // Made anew for each list, so a merchant may both sell and buy the same resource.
            std::map<int, const itemTradeType*> rowOf;
            for (const itemTradeType& line : *lines) {
                Known(_design.resources, line.resourceId, line);
                Known(_design.resources, line.cost.resourceId, line.cost, line);
                // `emplace` leaves an earlier row in place, so `first` points at that row for a
                // repeat and at this one otherwise; reading it is valid either way.
                const auto [first, isNew] = rowOf.emplace(line.resourceId, &line);
                const std::string firstPlace = Engine::OriginOf(*first->second).Where();
                Expect(isNew,
                       fmt::format("lists {} {} twice under {}{}; keep one row", Engine::TypeNameOf<resourceType>(),
                                   line.resourceId, listName, firstPlace.empty() ? "" : ", here and at " + firstPlace),
                       line);
            }
        }
    }

    void Check(const questTaskType& task) const {
        Known(_design.quests, task.questId);
        if (task.taskTalkToNpc.characterIdSpecified)
            Known(_design.characters, task.taskTalkToNpc.characterId, task.taskTalkToNpc);
        if (task.taskGiveResourceToNpc.characterIdSpecified)
            Known(_design.characters, task.taskGiveResourceToNpc.characterId, task.taskGiveResourceToNpc);
        Check(task.taskBuyResource, task.taskSellResource, task.taskGatherResource, task.taskHarvestResource,
              task.taskHaveResource);
        if (task.taskGiveResourceToNpc.resourceIdSpecified)
            Known(_design.resources, task.taskGiveResourceToNpc.resourceId, task.taskGiveResourceToNpc);
        if (task.taskUnlockBuilding.buildingIdSpecified)
            Known(_design.buildings, task.taskUnlockBuilding.buildingId, task.taskUnlockBuilding);
        for (const auto& needed : task.taskFulfillQuests) Known(_design.quests, needed.questId, needed);
        if (task.nextTaskId == 0) return;
        // Comes first, so that a missing task is reported as an unknown id here and `Get` below
        // finds one.
        Known(_design.tasks, task.nextTaskId);
        // A next task of no quest at all is at fault itself, at its own questId.
        const int nextQuestId = _design.tasks.Get(task.nextTaskId).questId;
        Expect(nextQuestId == task.questId || !_design.quests.Find(nextQuestId),
               fmt::format("goes on with a task of another quest; its nextTaskId must be a task of quest {}",
                           task.questId),
               task.nextTaskId);
    }

    void Check(const questType& quest) const {
        Known(_design.chapters, quest.chapterId);
        Check(quest.reward);
        for (const auto& sticker : quest.stickerReward) Known(_design.stickers, sticker.stickerId, sticker);
        // Must precede the loop, which reads the first task without a test for null.
        Expect(_design.FirstTaskOf(quest), "has no task; add a questTaskType with its id as questId");
        // Follows the chain of next tasks from the first and remembers the ids met. With tasks 1,
        // 2 and back to 1, the third step finds 1 again and blames the nextTaskId of task 2.
        // Without this the loop would never end.
        std::set<int> seen;
        const questTaskType* previous = nullptr;
        for (int id = _design.FirstTaskOf(quest)->id; id != 0; id = previous->nextTaskId) {
            const bool isNew = seen.insert(id).second;
            if (previous) {
                Expect(isNew, "has tasks that go round in a circle; leave out the nextTaskId of its last task",
                       previous->nextTaskId, *previous);
            }
            // An unknown next task makes `Get` throw here. The task's own check reports that as a
            // fault, so this exception is kept aside by `Guarded` and gives way to it.
            previous = &_design.tasks.Get(id);
        }
    }

    const Design& _design;
    Engine::ContentFaults _faults;
    // Set at most once, and thrown only if `_faults` stayed empty.
    std::exception_ptr _unexplained;
    std::string _subject;
    /// Of the record being checked.
    Engine::Origin _at;
};

}  // namespace

// Returns normally when the design holds together; otherwise it throws at the end of the run, not
// at the first fault.
void CheckDesign(const Design& design) {
    DesignCheck(design).Run();
}

}  // namespace VEK::Pelora::LocalServer
