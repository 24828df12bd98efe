#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogue/api/QuestIndicatorType.h"
#include "engine/core/Task.h"
#include "net/api/WireRecords.h"

namespace Engine {
template <class T>
class Type;
}

namespace VEK::Pelora {

namespace Balancing {
class ChapterBalancingAsset;
class QuestBalancingAsset;
class QuestTaskBalancingAsset;
}  // namespace Balancing

class QuestContainer;
class QuestIndicatorData;

/// All zero for a quest that the tables lack.
struct QuestInfo {
    static QuestInfo Null() { return {}; }
    bool operator==(const QuestInfo& other) const {
        return QuestId == other.QuestId && QuestChapterId == other.QuestChapterId && IsActive == other.IsActive;
    }

    int QuestId = 0;
    int QuestChapterId = 0;
    bool IsActive = false;
    Engine::Ref<Balancing::QuestBalancingAsset> BalancingAsset;
};

/// All zero for a task that the tables lack. The amounts are zero unless it is its quest's current task.
struct QuestTaskInfo {
    static QuestTaskInfo Null() { return {}; }
    bool HasNextTask() const { return NextTaskId != 0; }
    bool HasTargetAmount() const { return TargetAmount > 0; }
    bool operator==(const QuestTaskInfo& other) const {
        return QuestTaskId == other.QuestTaskId && QuestId == other.QuestId && QuestChapterId == other.QuestChapterId &&
               NextTaskId == other.NextTaskId && IsActive == other.IsActive && CurrentAmount == other.CurrentAmount &&
               TargetAmount == other.TargetAmount;
    }

    int QuestTaskId = 0;
    int QuestId = 0;
    int QuestChapterId = 0;
    int NextTaskId = 0;
    bool IsActive = false;
    std::int64_t CurrentAmount = 0;
    std::int64_t TargetAmount = 0;
    Engine::Ref<Balancing::QuestTaskBalancingAsset> BalancingAsset;
};

struct QuestIndicatorAsset {
    static void Describe(Engine::Type<QuestIndicatorAsset>& type);

    QuestIndicatorType Indicator = QuestIndicatorType::None;
    /// The model above the character.
    std::string AssetGuid;
    /// The sprite on a quest choice.
    std::string IconGuid;
};

/// One quest conversation that a character offers.
struct QuestConversationContainer {
    int QuestId = 0;
    std::string CombinerLocaKeyGuid;
    std::string QuestTitleLocaKeyGuid;
    std::string LineOpenerLocaKeyGuid;
    std::string NodeConversationGuid;
    std::optional<std::string> IconGuid;
};

/// The client's copy of the player's open quests. Only the server's answers and pushes change it, and every change
/// sends `AnyQuestUpdatedEvent`.
class IQuestService : public Engine::Interface {
public:
    virtual Engine::Task<> InitializeAsync(Engine::Ref<QuestContainer> container,
                                           Engine::Ref<QuestIndicatorData> questIndicatorData) = 0;

    virtual std::vector<Engine::Ref<Balancing::QuestTaskBalancingAsset>> GetAllActiveTasks() const = 0;
    virtual std::vector<Engine::Ref<Balancing::QuestBalancingAsset>> GetAllActiveQuests() const = 0;
    virtual std::vector<Engine::Ref<Balancing::ChapterBalancingAsset>> GetAllActiveChapters() const = 0;
    /// In the chapter's own order.
    virtual std::vector<Engine::Ref<Balancing::QuestBalancingAsset>> GetActiveQuestsInChapter(int chapterId) const = 0;
    /// Empty when the quest is not active.
    virtual Engine::Ref<Balancing::QuestTaskBalancingAsset> GetActiveTaskInQuest(int questId) const = 0;
    virtual QuestTaskInfo GetQuestTaskInfo(int taskId) const = 0;
    virtual QuestInfo GetQuestInfo(int questId) const = 0;

    virtual std::vector<QuestConversationContainer> GetQuestConversationsForCharacter(int characterId) const = 0;
    /// The marker of the highest priority among those conversations.
    virtual std::optional<QuestIndicatorAsset> GetQuestIndicatorForCharacter(int characterId) const = 0;
    virtual std::string GetGiveToCombinedText(const std::string& message, const std::string& resourceAmount,
                                              const std::string& resourceName) const = 0;

    /// Replaces the copy. The event has no instance.
    virtual void SetAllQuestsProgress(const WireList<Protobuf::QuestParam>& activeQuests) = 0;
    /// A quest without a task is finished. Quests and tasks that the tables lack are skipped.
    virtual void UpdateQuestProgress(const WireList<Protobuf::QuestParam>& updatedOrNewQuests) = 0;
    virtual void UpdateQuestProgress(const Protobuf::QuestParam& questUpdated) = 0;
};

}  // namespace VEK::Pelora
