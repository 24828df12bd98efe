#pragma once

#include "app/api/Pelora.h"
#include "dialogue/api/IQuestService.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// The presentation of every quest, task and chapter that the server can report.
class QuestContainer final : public DataAsset {
public:
    static void Describe(Type<QuestContainer>& type);

    /// Each gives the first asset with that id, if any.
    Ref<Balancing::QuestBalancingAsset> FindQuestById(int id) const;
    Ref<Balancing::QuestTaskBalancingAsset> FindQuestTaskById(int id) const;
    Ref<Balancing::ChapterBalancingAsset> FindChapterById(int id) const;

private:
    std::vector<Ref<Balancing::QuestBalancingAsset>> _allQuestBalancingAssets;
    std::vector<Ref<Balancing::QuestTaskBalancingAsset>> _allQuestTaskBalancingAssets;
    std::vector<Ref<Balancing::ChapterBalancingAsset>> _allQuestChapterBalancingAssets;
};

class QuestIndicatorData final : public DataAsset {
public:
    static void Describe(Type<QuestIndicatorData>& type);

    /// Highest priority first.
    std::vector<QuestIndicatorAsset> IndicatorsOrdered;
};

/// The title text of each kind of task, as GUIDs of text keys.
class QuestTitleLocaKeyContainer final : public DataAsset {
public:
    static void Describe(Type<QuestTitleLocaKeyContainer>& type);

    std::string TaskTalkToNpcLocaKeyRef;
    std::string TaskBuyResourceLocaKeyRef;
    std::string TaskGatherResourceLocaKeyRef;
    std::string TaskHarvestResourceLocaKeyRef;
    std::string TaskSellResourceLocaKeyRef;
    std::string TaskGiveResourceToNpcLocaKeyRef;
};

}  // namespace VEK::Pelora
