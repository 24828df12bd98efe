#include "server/game/Design.h"

namespace VEK::Pelora::LocalServer {
namespace {

class DesignCheck {
public:
    explicit DesignCheck(const Design& design) : _design(design) {}

    void Run() {
        CheckRules();
        CheckAll(_design.buildings, _design.features, _design.chapters, _design.recipes, _design.fieldSpots,
                 _design.gatherGroups, _design.merchants, _design.levels, _design.tasks, _design.quests, _design.scenes,
                 _design.stickers, _design.treasures);
    }

private:
    void Expect(bool holds, const std::string& fault) const {
        if (!holds) throw Engine::ContentError(_subject + " " + fault);
    }

    template <class T, StatusCode kStatus>
    void Known(const Table<T, kStatus>& table, int id) const {
        Expect(table.Find(id), fmt::format("names the unknown {} {}", Engine::TypeNameOf<T>(), id));
    }

    template <class T, StatusCode kStatus>
    void CheckTable(const Table<T, kStatus>& table) {
        for (const T& record : table) {
            _subject = fmt::format("{} {}", Engine::TypeNameOf<T>(), record.id);
            if constexpr (requires { record.requirements; }) Check(record.requirements);
            if constexpr (requires { record.sceneId; }) Known(_design.scenes, record.sceneId);
            if constexpr (requires { this->Check(record); }) Check(record);
        }
    }

    void CheckAll(const auto&... tables) { (CheckTable(tables), ...); }

    void CheckRules() {
        const ServerRules& rules = _design.rules;
        _subject = "The server's rules file";
        Check(rules.startingItems);
        Check(rules.drops);
        for (const int id : rules.startingStickerIds) Known(_design.stickers, id);
        for (const int id : rules.startingBuildingIds) Known(_design.buildings, id);
        for (const auto& goal : rules.fieldGoals) Known(_design.tasks, goal.taskId);
        for (const auto& goal : rules.upgradeGoals) Known(_design.tasks, goal.taskId);
        for (const auto& well : rules.wells) {
            Known(_design.buildings, well.buildingId);
            Known(_design.resources, well.resourceId);
            Expect(well.tickDuration > 0, "has a well without a tick duration");
        }

        _subject = "The table of daytimes";
        for (int id = 1; id <= 4; ++id)
            Expect(_design.daytimes.Find(id) && _design.daytimes.Get(id).duration >= 0, "needs the ids 1 to 4");
        Expect(std::ranges::distance(_design.daytimes) == 4 && _design.DayLength() > 0,
               "needs four parts of some length");
    }

    void Check(const requirementsType& requirements) const {
        if (requirements.stickerIdSpecified) Known(_design.stickers, requirements.stickerId);
        if (requirements.playerLevelSpecified) Known(_design.levels, requirements.playerLevel);
        if (requirements.chapterIdSpecified) Known(_design.chapters, requirements.chapterId);
        if (requirements.questIdSpecified) Known(_design.quests, requirements.questId);
    }

    void Check(const resourceAmountType& item) const {
        if (item.resourceIdSpecified || item.amountSpecified) Known(_design.resources, item.resourceId);
        Expect(item.amount >= 0, "has a negative amount");
    }

    void Check(const std::vector<resourceAmountType>& items) const {
        for (const auto& item : items) Check(item);
    }

    void Check(const buildingType& building) const { Check(building.cost); }
    void Check(const fieldSpotType& spot) const { Known(_design.buildings, spot.buildingId); }
    void Check(const treasureType& treasure) const { Check(treasure.reward); }

    void Check(const playerLevelType& level) const {
        Check(level.levelUpChoice);
        Expect(level.id == 1 || !level.levelUpChoice.empty(), "offers no reward");
    }

    void Check(const buildingFeatureType& feature) const {
        Known(_design.buildings, feature.buildingId);
        Expect(!feature.level.empty(), "has no level");
        const bool isOfWell =
            std::ranges::count(_design.rules.wells, feature.buildingId, &ServerRules::Well::buildingId) > 0;
        for (const auto& level : feature.level) {
            Check(level.requirements);
            Check(level.cost);
            Expect(!isOfWell ||
                       (ServerRules::Well().Set(level.property.name, level.property.value) && level.property.value > 0),
                   "must set one of the well's numbers to more than 0");
        }
    }

    void Check(const fieldRecipeType& recipe) const {
        Known(_design.resources, recipe.outputResource.resourceId);
        Check({recipe.inputResource, recipe.outputResource, recipe.startWatering, recipe.dailyWatering,
               recipe.dailyBoost});
    }

    void Check(const gatherGroupType& group) const {
        Expect(group.availableSpots >= 0 && group.availableSpots < 100 && group.maxFilledSpots >= 0,
               "must have 0 to 99 spots");
        Expect(0 <= group.iDailyRespawnMin && group.iDailyRespawnMin <= group.iDailyRespawnMax,
               "has its respawn bounds out of order");
        Expect(!group.gatherItem.empty(), "has nothing to gather");
        for (const auto& item : group.gatherItem) {
            Known(_design.resources, item.resourceId);
            Expect(item.weight > 0, "has an item without weight");
        }
    }

    void Check(const merchantType& merchant) const {
        for (const auto* lines : {&merchant.stockItem, &merchant.acceptedItem}) {
            for (const itemTradeType& line : *lines) {
                Known(_design.resources, line.resourceId);
                Known(_design.resources, line.cost.resourceId);
                Check(line.cost);
            }
        }
    }

    void Check(const questTaskType& task) const {
        Known(_design.quests, task.questId);
        Check({task.taskBuyResource, task.taskSellResource, task.taskGatherResource, task.taskHarvestResource,
               task.taskHaveResource});
        if (task.taskGiveResourceToNpc.resourceIdSpecified)
            Known(_design.resources, task.taskGiveResourceToNpc.resourceId);
        if (task.taskUnlockBuilding.buildingIdSpecified) Known(_design.buildings, task.taskUnlockBuilding.buildingId);
        for (const auto& needed : task.taskFulfillQuests) Known(_design.quests, needed.questId);
        if (task.nextTaskId == 0) return;
        Known(_design.tasks, task.nextTaskId);
        Expect(_design.tasks.Get(task.nextTaskId).questId == task.questId, "goes on with a task of another quest");
    }

    void Check(const questType& quest) const {
        Known(_design.chapters, quest.chapterId);
        Check(quest.reward);
        for (const auto& sticker : quest.stickerReward) Known(_design.stickers, sticker.stickerId);
        Expect(_design.FirstTaskOf(quest), "has no task");
        std::set<int> seen;
        for (int id = _design.FirstTaskOf(quest)->id; id != 0; id = _design.tasks.Get(id).nextTaskId) {
            Expect(seen.insert(id).second, "has tasks that go round in a circle");
        }
    }

    const Design& _design;
    std::string _subject;
};

}  // namespace

void CheckDesign(const Design& design) {
    DesignCheck(design).Run();
}

}  // namespace VEK::Pelora::LocalServer
