#pragma once

#include "server/game/Turn.h"

namespace VEK::Pelora::LocalServer {

/// A quest's current task as the client is told it.
struct TaskProgress {
    int taskId = 0;
    int current = 0;
    int target = 0;

    bool operator==(const TaskProgress&) const = default;
};

/// By quest id, for the open quests.
std::map<int, TaskProgress> QuestProgress(const Turn& turn);
/// The quests that were opened, advanced or finished since `before`.
std::set<int> QuestsChangedSince(const Turn& turn, const std::map<int, TaskProgress>& before);

/// Talk and give tasks are completed by a command of their own, all others by play.
bool IsCompletedInConversation(const questTaskType& task);

/// Counts a deed towards the current tasks that have it as their `goal`.
void CountTowards(Turn& turn, resourceAmountType questTaskType::* goal, int resourceId, std::int64_t amount);

/// Moves an open quest on to its next task, or finishes and rewards it.
void CompleteCurrentTask(Turn& turn, int questId);

/// Completes the tasks whose goals are reached and opens the quests whose requirements are met, until nothing is left
/// to do.
void AdvanceQuests(Turn& turn);

}  // namespace VEK::Pelora::LocalServer
