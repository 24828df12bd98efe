/*
 * Shows the open quests and completes their tasks, either in a conversation or through cheats. The
 * handlers check that the task or quest is really the player's current one and leave the advance
 * to CompleteCurrentTask. Their answers name only the quest; its new state is written by Write,
 * which both the quest list and the push in Game use.
 */
#include "net/schema/cheat/CompleteQuestCheat.pb.h"
#include "net/schema/cheat/CompleteQuestTaskCheat.pb.h"
#include "net/schema/game/CompleteQuestTask.pb.h"
#include "net/schema/game/QuestInfo.pb.h"
#include "server/commands/CommandTable.h"

namespace VEK::Pelora::LocalServer {
namespace {

using namespace Protobuf::Game;

void QuestInfo(Turn& turn, const QuestInfoRequest&, QuestInfoResponse& response) {
    // A set, so that a chapter with several open quests is listed once, and in ascending order.
    std::set<int> chapterIds;
    for (const auto& [questId, quest] : turn.player.openQuests) {
        Write(*response.add_quest(), turn, questId);
        chapterIds.insert(turn.design.quests.Get(questId).chapterId);
    }
    response.mutable_activechapterid()->Add(chapterIds.begin(), chapterIds.end());
}

// Finds the quest through the task. A task of a quest that is not open is refused, and so is an
// earlier or later task of an open one.
const questTaskType& RequireCurrentTask(const Turn& turn, int taskId) {
    const questTaskType& task = turn.design.tasks.Get(taskId);
    const auto quest = turn.player.openQuests.find(task.questId);
    RefuseUnless(quest != turn.player.openQuests.end() && quest->second.taskId == taskId, StatusCode::InvalidAction);
    return task;
}

void CompleteQuestTask(Turn& turn, const CompleteQuestTaskRequest& request, CompleteQuestTaskResponse& response) {
    const questTaskType& task = RequireCurrentTask(turn, request.taskid());
    // Other kinds of task are not finished on the client's word.
    RefuseUnless(IsCompletedInConversation(task), StatusCode::InvalidAction);
    // Paid before the task is completed, so a failed payment leaves it open.
    turn.Spend(task.taskGiveResourceToNpc.resourceId, task.taskGiveResourceToNpc.amount);
    CompleteCurrentTask(turn, task.questId);
    response.mutable_quest()->set_questid(task.questId);
}

void CompleteQuestTaskCheat(Turn& turn, const CompleteQuestTaskCheatRequest& request,
                            CompleteQuestTaskCheatResponse& response) {
    // Needs the current task like the normal command, but skips the conversation check and the
    // payment.
    const int questId = RequireCurrentTask(turn, request.taskid()).questId;
    CompleteCurrentTask(turn, questId);
    response.mutable_quest()->set_questid(questId);
}

void CompleteQuestCheat(Turn& turn, const CompleteQuestCheatRequest& request, CompleteQuestCheatResponse& response) {
    const int questId = turn.design.quests.Get(request.questid()).id;
    // Without this, a quest that is not open would skip the loop and be answered as completed.
    RefuseUnless(turn.player.openQuests.contains(questId), StatusCode::InvalidAction);
    // Completes task after task until the quest leaves openQuests, so three remaining tasks take
    // three rounds. The loop relies on CompleteCurrentTask moving the quest on at each call.
    while (turn.player.openQuests.contains(questId)) {
        CompleteCurrentTask(turn, questId);
    }
    response.mutable_quest()->set_questid(questId);
}

}  // namespace

void Write(Protobuf::QuestParam& param, const Turn& turn, int questId) {
    param.set_questid(questId);
    const auto open = QuestProgress(turn);
    // A quest that QuestProgress does not list goes out with its id alone. The task is touched
    // only inside the branch, because mutable_task would create an empty one.
    if (const auto progress = open.find(questId); progress != open.end()) {
        param.mutable_task()->set_taskid(progress->second.taskId);
        param.mutable_task()->set_currentvalue(progress->second.current);
        param.mutable_task()->set_targetvalue(progress->second.target);
    }
}

void AddQuestCommands(CommandTable& table) {
    table.Add(CommandCode::QuestInfo, QuestInfo);
    table.Add(CommandCode::CompleteQuestTask, CompleteQuestTask);
    table.Add(CommandCode::CompleteQuestTaskCheat, CompleteQuestTaskCheat);
    table.Add(CommandCode::CompleteQuestCheat, CompleteQuestCheat);
}

}  // namespace VEK::Pelora::LocalServer
