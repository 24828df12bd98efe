#pragma once

#include "app/api/ConsoleInitializer.h"
#include "engine/core/Task.h"

namespace VEK::Pelora {

/// Console commands that complete a quest or a task.
class QuestCheats final : public Object {
public:
    QuestCheats();

private:
    void CompleteQuestId(int questId);
    void CompleteQuest(const std::string& questName);
    /// Sends the regular command, whose answer only a conversation applies; a refusal is said in the console.
    Task<> CompleteQuestTaskId(int taskId);
    void CompleteQuestTask(const std::string& taskName);
};

class QuestCheatsInitializer final : public ConsoleInitializer {
    void InstallCommands() override { MakeOwned<QuestCheats>(); }
};

}  // namespace VEK::Pelora
