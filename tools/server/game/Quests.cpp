/*
 * Works out how far the current task of each open quest has come, and moves quests along from
 * there. Deeds such as gathering or selling are counted by `CountTowards` as they happen, while
 * other goals are read afresh from the player's state each time. `AdvanceQuests` then takes one
 * step at a time, finishing a reached task or opening a quest, until neither is possible. To learn
 * what a command changed, take `QuestProgress` before it and hand that to `QuestsChangedSince`
 * afterwards.
 */
#include "server/game/Quests.h"

#include <algorithm>

namespace VEK::Pelora::LocalServer {
namespace {

bool Reaches(const Player& player, const ServerRules::FieldGoal& goal) {
    return std::ranges::any_of(player.fields, [&](const auto& field) { return field.second.status >= goal.status; });
}

bool Reaches(const Player& player, const ServerRules::UpgradeGoal& goal) {
    const auto building = player.buildings.find(goal.buildingId);
    return building != player.buildings.end() &&
           std::ranges::any_of(building->second.featureLevels,
                               [&](const auto& feature) { return feature.second >= goal.level; });
}

TaskProgress ProgressOf(const Turn& turn, const OpenQuest& quest) {
    const Player& player = turn.player;
    const questTaskType& task = turn.design.tasks.Get(quest.taskId);
    // Capping at the target lets the rest of the code test for a reached goal by equality: owning
    // 15 of 10 wanted gives 10 of 10. The minimum is taken in 64 bits, so a huge stock is cut down
    // before it is narrowed to int.
    const auto progress = [&](std::int64_t current, int target) {
        return TaskProgress{task.id, static_cast<int>(std::min<std::int64_t>(current, target)), target};
    };

    // These deeds leave nothing in the player's state from which they could be told later, so they
    // rely on the stored count. The first goal that is specified decides, here and below.
    for (const auto* counted :
         {&task.taskGatherResource, &task.taskHarvestResource, &task.taskSellResource, &task.taskBuyResource}) {
        if (counted->resourceIdSpecified) {
            return progress(quest.count, counted->amount);
        }
    }
    if (const auto& have = task.taskHaveResource; have.resourceIdSpecified) {
        return progress(turn.Owned(have.resourceId), have.amount);
    }
    if (const auto& give = task.taskGiveResourceToNpc; give.resourceIdSpecified) {
        return progress(turn.Owned(give.resourceId), give.amount);
    }
    if (task.taskUnlockBuilding.buildingIdSpecified) {
        return progress(player.buildings.contains(task.taskUnlockBuilding.buildingId), 1);
    }
    for (const auto& goal : turn.design.rules.fieldGoals) {
        if (goal.taskId == task.id) {
            return progress(Reaches(player, goal), 1);
        }
    }
    for (const auto& goal : turn.design.rules.upgradeGoals) {
        if (goal.taskId == task.id) {
            return progress(Reaches(player, goal), 1);
        }
    }
    // A task with none of the goals above and no quests to fulfil comes to 0 of 0, which counts as
    // reached. Talk tasks are kept from completing that way by `IsCompletedInConversation`.
    const auto isFinished = [&](const auto& needed) { return player.finishedQuests.contains(needed.questId); };
    return progress(std::ranges::count_if(task.taskFulfillQuests, isFinished),
                    static_cast<int>(task.taskFulfillQuests.size()));
}

bool OpenNextQuest(Turn& turn) {
    for (const questType& quest : turn.design.quests) {
        const bool isNew = !turn.player.openQuests.contains(quest.id) && !turn.player.finishedQuests.contains(quest.id);
        if (isNew && turn.Meets(quest.requirements) &&
            turn.Meets(turn.design.chapters.Get(quest.chapterId).requirements)) {
            turn.player.openQuests[quest.id] = {.taskId = turn.design.FirstTaskOf(quest)->id};
            return true;
        }
    }
    return false;
}

bool CompleteNextReachedTask(Turn& turn) {
    // The loop runs over a snapshot, so completing a task may erase from `openQuests`. It returns
    // after one completion because the rewards can change the progress of other tasks, which makes
    // the snapshot stale.
    for (const auto& [questId, progress] : QuestProgress(turn)) {
        if (progress.current == progress.target && !IsCompletedInConversation(turn.design.tasks.Get(progress.taskId))) {
            CompleteCurrentTask(turn, questId);
            return true;
        }
    }
    return false;
}

}  // namespace

std::map<int, TaskProgress> QuestProgress(const Turn& turn) {
    std::map<int, TaskProgress> progress;
    for (const auto& [questId, quest] : turn.player.openQuests) {
        progress[questId] = ProgressOf(turn, quest);
    }
    return progress;
}

std::set<int> QuestsChangedSince(const Turn& turn, const std::map<int, TaskProgress>& before) {
    const auto after = QuestProgress(turn);
    std::set<int> changed;
    for (const auto& [questId, progress] : before) {
        // A quest that is missing now was finished. The comparison includes the task id, so going
        // from 0 of 5 in one task to 0 of 5 in the next still counts as a change.
        if (!after.contains(questId) || after.at(questId) != progress) {
            changed.insert(questId);
        }
    }
    for (const auto& [questId, progress] : after) {
        if (!before.contains(questId)) {
            changed.insert(questId);
        }
    }
    return changed;
}

bool IsCompletedInConversation(const questTaskType& task) {
    return task.taskTalkToNpc.characterIdSpecified || task.taskGiveResourceToNpc.resourceIdSpecified;
}

void CountTowards(Turn& turn, resourceAmountType questTaskType::* goal, int resourceId, std::int64_t amount) {
    for (auto& [questId, quest] : turn.player.openQuests) {
        const resourceAmountType& wanted = turn.design.tasks.Get(quest.taskId).*goal;
        if (wanted.resourceIdSpecified && wanted.resourceId == resourceId) {
            // Stops at the wanted amount: with 3 of 5 done, a deed of 4 gives 5, and the surplus
            // is not carried into the next task.
            quest.count = static_cast<int>(std::min<std::int64_t>(quest.count + amount, wanted.amount));
        }
    }
}

void CompleteCurrentTask(Turn& turn, int questId) {
    OpenQuest& open = turn.player.openQuests.at(questId);
    if (const int nextTaskId = turn.design.tasks.Get(open.taskId).nextTaskId; nextTaskId != 0) {
        // Replacing the whole record also drops the count of the task just done.
        open = {.taskId = nextTaskId};
        return;
    }
    // `open` refers into the map and must not be used after this. Moving the id to
    // `finishedQuests` keeps `OpenNextQuest` from opening the quest again.
    turn.player.openQuests.erase(questId);
    turn.player.finishedQuests.insert(questId);

    const questType& quest = turn.design.quests.Get(questId);
    turn.GrantXp(quest.xpReward);
    turn.Grant(quest.reward);
    for (const auto& sticker : quest.stickerReward) {
        turn.GrantSticker(sticker.stickerId);
    }
}

void AdvanceQuests(Turn& turn) {
    // Reached tasks are completed before another quest is opened. Each step can enable the next:
    // finishing quest 1 may meet the requirements of quest 2, whose first task may be reached
    // already.
    while (CompleteNextReachedTask(turn) || OpenNextQuest(turn)) {
    }
}

}  // namespace VEK::Pelora::LocalServer
