/*
 * Declares a data asset that implements the quest interface. Progress messages enter through
 * SetAllQuestsProgress and the two UpdateQuestProgress overloads. The queries by chapter, quest,
 * task or character are const, so they report on the held state without replacing it. Quest and
 * indicator data are handed in through InitializeAsync rather than looked up by the caller of a
 * query.
 */
#pragma once

#include <map>
#include "content/api/ChapterBalancingAsset.h"
#include "content/api/QuestBalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "dialogue/quests/ActiveQuests.h"
#include "dialogue/quests/QuestData.h"
#include "presentation/api/LocalizationKey.h"

namespace VEK::Pelora {

class QuestService final : public DataAsset, public IQuestService {
public:
    static void Describe(Type<QuestService>& type);

    Task<> InitializeAsync(Ref<QuestContainer> container, Ref<QuestIndicatorData> questIndicatorData) override;
    // The list is returned by value, so a later progress update can't change the vector that a
    // caller is looping over. The assets in it are still shared references.
    std::vector<Ref<QuestTaskBalancingAsset>> GetAllActiveTasks() const override;
    std::vector<Ref<QuestBalancingAsset>> GetAllActiveQuests() const override;
    std::vector<Ref<ChapterBalancingAsset>> GetAllActiveChapters() const override;
    std::vector<Ref<QuestBalancingAsset>> GetActiveQuestsInChapter(int chapterId) const override;
    Ref<QuestTaskBalancingAsset> GetActiveTaskInQuest(int questId) const override;
    QuestTaskInfo GetQuestTaskInfo(int taskId) const override;
    QuestInfo GetQuestInfo(int questId) const override;
    std::vector<QuestConversationContainer> GetQuestConversationsForCharacter(int characterId) const override;
    // The result can be empty, so a caller has to test it before using the indicator.
    std::optional<QuestIndicatorAsset> GetQuestIndicatorForCharacter(int characterId) const override;
    std::string GetGiveToCombinedText(const std::string& message, const std::string& resourceAmount,
                                      const std::string& resourceName) const override;
    void SetAllQuestsProgress(const WireList<Protobuf::QuestParam>& activeQuests) override;
    void UpdateQuestProgress(const WireList<Protobuf::QuestParam>& updatedOrNewQuests) override;
    void UpdateQuestProgress(const Protobuf::QuestParam& questUpdated) override;

private:
    struct RankedIndicator {
        int order;
        QuestIndicatorAsset asset;
    };

    std::vector<QuestTaskBalancingAsset::CharacterToConversation> ConversationsOf(int taskId, int characterId) const;
    std::optional<QuestIndicatorAsset> IndicatorOf(QuestIndicatorType type) const;

    /// {0}: the quest's title, {1}: the opening line.
    std::string _questCombinerLocaKeyRef;
    /// {0}: the answer, {1}: the amount, {2}: the resource's name.
    std::string _questGiveToCombineLocaKeyRef;

    ActiveQuests _activeQuestToTaskMap;
    Ref<QuestContainer> _container;
    // Keyed by type, so a type has at most one indicator here. IndicatorOf returns an optional,
    // which leaves room for a type without an entry.
    std::map<QuestIndicatorType, RankedIndicator> _questIndicators;
    Ref<LocalizationKey> _questGiveToCombineKey;
};

}  // namespace VEK::Pelora
