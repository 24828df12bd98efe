#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/ContentWarnings.h"
#include "engine/core/Global.h"
#include "engine/core/Origins.h"
#include "engine/core/Strings.h"
#include "pack/game/CheckedContent.h"
#include "pack/game/DesignChecks.h"
#include "pack/game/GameAssetKinds.h"
#include "server/game/Design.h"

namespace Pack {
namespace {

using namespace Engine;
using namespace VEK::Pelora;
using namespace VEK::Pelora::LocalServer;

std::string Listed(const auto& ids) {
    std::vector<std::string> texts;
    for (const int id : ids) texts.push_back(std::to_string(id));
    return Join(texts, ", ");
}

/// What content may mean but most likely does not: it packs, and the author hears of it.
class QuestWarnings {
public:
    QuestWarnings(BakeContext& context, const Design& design) : _context(context), _design(design) {}

    void Run() {
        for (const PackedAsset& asset : _context.Assets()) FindEndings(asset.data);
        for (const questType& quest : _design.quests) {
            WarnOfRewards(quest);
            WarnOfLevels(quest);
        }
    }

private:
    std::set<int> Before(const questType& quest) const { return _design.QuestsBefore(quest); }

    std::vector<const questTaskType*> TasksOf(const questType& quest) const {
        std::vector<const questTaskType*> tasks;
        for (const questTaskType& task : _design.tasks) {
            if (task.questId == quest.id) tasks.push_back(&task);
        }
        return tasks;
    }

    /// A tree that waits for ever while any quest of a list is open, and then goes on: a chapter's ending, when they
    /// are of one chapter.
    void FindEndings(const Data& data) {
        if (data.IsMap()) {
            const Data* loop = data.Find("While");
            const Data* condition = loop && loop->IsMap() ? loop->Find("condition") : nullptr;
            const Data* any = condition && condition->IsMap() ? condition->Find("AnyOf") : nullptr;
            const Data* wait = loop && loop->IsMap() ? loop->Find("do") : nullptr;
            const bool waitsForever = wait && std::ranges::any_of(wait->Items(), [](const Data& step) {
                                          return (step.IsScalar() && step.Scalar() == "WaitForever") ||
                                                 (step.IsMap() && step.Find("WaitForever"));
                                      });
            if (any && any->IsList() && waitsForever) WarnOfEnding(*any);
        }
        for (const Data& child : data.Children()) FindEndings(child);
    }

    void WarnOfEnding(const Data& any) {
        std::set<int> listed;
        for (const Data& item : any.Items()) {
            const Data* node = item.IsMap() ? item.Find("IsQuestActiveNode") : nullptr;
            const Data* id = node && node->IsMap() ? node->Find("InQuestId") : nullptr;
            if (!id || !id->IsScalar()) return;
            listed.insert(static_cast<int>(id->AsInteger()));
        }
        std::set<int> chapters;
        for (const int id : listed) {
            if (const questType* quest = _design.quests.Find(id)) chapters.insert(quest->chapterId);
        }
        if (chapters.size() != 1) return;
        std::vector<int> unlisted;
        for (const questType& quest : _design.quests) {
            if (quest.chapterId == *chapters.begin() && !listed.contains(quest.id)) unlisted.push_back(quest.id);
        }
        if (unlisted.empty()) return;
        const bool isOne = unlisted.size() == 1;
        std::set<int> unknown;
        for (const int id : listed) {
            if (!_design.quests.Find(id)) unknown.insert(id);
        }
        for (const int id : unknown) listed.erase(id);
        const std::string names = unknown.empty()
                                      ? ""
                                      : fmt::format(" (it names {} too, which no quest has{})", Listed(unknown),
                                                    unknown.size() == 1 ? " as its id" : " as their ids");
        Warn(any.origin, fmt::format("this waits while any of the quests {} of chapter {} is open{}, but not while {} "
                                     "{} of it is, so what follows plays while that may still be open; add an "
                                     "IsQuestActiveNode for {} here, if it should wait for {} too",
                                     Listed(listed), *chapters.begin(), names, isOne ? "quest" : "the quests",
                                     Listed(unlisted), isOne ? "it" : "each", isOne ? "it" : "them"));
    }

    /// A reward of resources that already holds what a later quest's task asks the player to have or give, or a
    /// sticker that opens the way of a quest that does not open at once. Later is any quest that the rewarding one
    /// need not wait for: a side quest may be finished before a quest of the story starts.
    void WarnOfRewards(const questType& quest) {
        for (const questType& later : _design.quests) {
            if (later.id == quest.id || Before(quest).contains(later.id)) continue;
            const std::string when = Before(later).contains(quest.id)
                                         ? "a later quest, before it starts"
                                         : fmt::format("if quest {} is finished before that quest starts", quest.id);
            const bool opensAtOnce = later.requirements.questIdSpecified && later.requirements.questId == quest.id;
            for (const questTaskType* task : TasksOf(later)) {
                for (const resourceAmountType& item : quest.reward) {
                    const auto& give = task->taskGiveResourceToNpc;
                    const resourceAmountType& have = task->taskHaveResource;
                    const bool isHave = have.resourceIdSpecified && have.resourceId == item.resourceId;
                    const bool isGive = give.resourceIdSpecified && give.resourceId == item.resourceId;
                    const int asked = isHave ? have.amount : give.amount;
                    if ((!isHave && !isGive) || asked > item.amount || !_said.emplace(&item, later.id).second) continue;
                    Warn(Or(OriginOf(item), OriginOf(quest)),
                         fmt::format("this reward of quest {} gives {} of {}, which already finishes task {}"
                                     "{} of quest {}, {}; give less, or ask that task for more",
                                     quest.id, item.amount, ResourceNamed(item.resourceId), task->id,
                                     Written(OriginOf(*task)), later.id, when));
                }
                if (opensAtOnce) continue;
                for (const auto& sticker : quest.stickerReward) {
                    const std::string way = WayNeeding(*task, sticker.stickerId);
                    if (!way.empty() && _said.emplace(&sticker, later.id).second) {
                        Warn(Or(OriginOf(sticker), OriginOf(quest)),
                             fmt::format("this reward of quest {} gives sticker {}, which opens the way of task {}{} "
                                         "of quest {}: {}, before that quest starts; give the sticker at the quest "
                                         "that comes just before it, or have quest {} open right after quest {}",
                                         quest.id, sticker.stickerId, task->id, Written(OriginOf(*task)), later.id, way,
                                         later.id, quest.id));
                    }
                }
            }
        }
    }

    /// What of a task's way needs the sticker, as a fault says it; empty when nothing does.
    std::string WayNeeding(const questTaskType& task, int stickerId) const {
        const auto needs = [&](const requirementsType& requirements) {
            return requirements.stickerIdSpecified && requirements.stickerId == stickerId;
        };
        const auto sceneNeeds = [&](int sceneId) {
            const sceneType* scene = _design.scenes.Find(sceneId);
            return scene && needs(scene->requirements);
        };
        if (task.taskGatherResource.resourceIdSpecified) {
            for (const gatherGroupType& group : _design.gatherGroups) {
                if (std::ranges::count(group.gatherItem, task.taskGatherResource.resourceId,
                                       &gatherItemType::resourceId) == 0)
                    continue;
                if (needs(group.requirements)) return fmt::format("gather group {}", group.id);
                if (sceneNeeds(group.sceneId))
                    return fmt::format("scene {} of gather group {}", group.sceneId, group.id);
            }
        }
        for (const resourceAmountType* held :
             {&task.taskHaveResource, static_cast<const resourceAmountType*>(nullptr)}) {
            const int resourceId = held ? held->resourceId : task.taskGiveResourceToNpc.resourceId;
            if (!(held ? held->resourceIdSpecified : task.taskGiveResourceToNpc.resourceIdSpecified)) continue;
            for (const treasureType& treasure : _design.treasures) {
                if (std::ranges::count(treasure.reward, resourceId, &resourceAmountType::resourceId) == 0) continue;
                if (needs(treasure.requirements)) return fmt::format("treasure {}", treasure.id);
                if (sceneNeeds(treasure.sceneId))
                    return fmt::format("scene {} of treasure {}", treasure.sceneId, treasure.id);
            }
        }
        if (const buildingType* building = _design.buildings.Find(task.taskUnlockBuilding.buildingId);
            building && task.taskUnlockBuilding.buildingIdSpecified) {
            if (needs(building->requirements)) return fmt::format("building {}", building->id);
            if (sceneNeeds(building->sceneId))
                return fmt::format("scene {} of building {}", building->sceneId, building->id);
        }
        return "";
    }

    /// The least XP that the player has on finishing a quest is what the quests before it give.
    void WarnOfLevels(const questType& quest) {
        if (quest.xpReward <= 0) return;
        std::int64_t before = 0;
        for (const int id : Before(quest)) before += std::max(_design.quests.Get(id).xpReward, 0);
        std::vector<int> crossed;
        for (const playerLevelType& level : _design.levels) {
            if (level.requiredXp > before && level.requiredXp <= before + quest.xpReward) crossed.push_back(level.id);
        }
        if (crossed.size() < 2) return;
        Warn(Or(OriginOf(quest.xpReward), OriginOf(quest)),
             fmt::format("quest {} gives {} XP, which carries a player who has the {} XP of the quests before it "
                         "across the levels {} at once, so that one level-up hides the others; give less XP, or "
                         "spread the levels' requiredXp",
                         quest.id, quest.xpReward, before, Listed(crossed)));
    }

    std::string ResourceNamed(int id) const {
        const resourceType* resource = _design.resources.Find(id);
        return resource ? fmt::format("resource {} ({})", id, resource->name) : fmt::format("resource {}", id);
    }

    static Origin Or(const Origin& first, const Origin& second) { return first.file ? first : second; }

    static void Warn(const Origin& at, const std::string& message) { Global<ContentWarnings>().Add(at, message); }

    BakeContext& _context;
    const Design& _design;
    /// A reward, and a later quest of which it has been said.
    std::set<std::pair<const void*, int>> _said;
};

}  // namespace

void AddQuestWarnings(AssetKinds& kinds) {
    AddDesignCheck(kinds, [](BakeContext& context, const Design& design) { QuestWarnings(context, design).Run(); });
}

}  // namespace Pack
