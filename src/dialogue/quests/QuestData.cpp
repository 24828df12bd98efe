#include "dialogue/quests/QuestData.h"
#include "content/api/ChapterBalancingAsset.h"
#include "content/api/QuestBalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"

namespace VEK::Pelora {

namespace {

template <class TAsset>
Ref<TAsset> FindById(const std::vector<Ref<TAsset>>& assets, int id) {
    for (const Ref<TAsset>& asset : assets) {
        if (asset && asset->Id() == id) return asset;
    }
    return nullptr;
}

}  // namespace

void QuestContainer::Describe(Type<QuestContainer>& type) {
    type.Field("_allQuestBalancingAssets", &QuestContainer::_allQuestBalancingAssets)
        .Field("_allQuestTaskBalancingAssets", &QuestContainer::_allQuestTaskBalancingAssets)
        .Field("_allQuestChapterBalancingAssets", &QuestContainer::_allQuestChapterBalancingAssets);
}

Ref<QuestBalancingAsset> QuestContainer::FindQuestById(int id) const {
    return FindById(_allQuestBalancingAssets, id);
}

Ref<QuestTaskBalancingAsset> QuestContainer::FindQuestTaskById(int id) const {
    return FindById(_allQuestTaskBalancingAssets, id);
}

Ref<ChapterBalancingAsset> QuestContainer::FindChapterById(int id) const {
    return FindById(_allQuestChapterBalancingAssets, id);
}

void QuestIndicatorAsset::Describe(Type<QuestIndicatorAsset>& type) {
    type.Field("Indicator", &QuestIndicatorAsset::Indicator)
        .Field("AssetGuid", &QuestIndicatorAsset::AssetGuid)
        .Field("IconGuid", &QuestIndicatorAsset::IconGuid);
}

void QuestIndicatorData::Describe(Type<QuestIndicatorData>& type) {
    type.Field("IndicatorsOrdered", &QuestIndicatorData::IndicatorsOrdered);
}

void QuestTitleLocaKeyContainer::Describe(Type<QuestTitleLocaKeyContainer>& type) {
    using T = QuestTitleLocaKeyContainer;
    type.Field("TaskTalkToNpcLocaKeyRef", &T::TaskTalkToNpcLocaKeyRef)
        .Field("TaskBuyResourceLocaKeyRef", &T::TaskBuyResourceLocaKeyRef)
        .Field("TaskGatherResourceLocaKeyRef", &T::TaskGatherResourceLocaKeyRef)
        .Field("TaskHarvestResourceLocaKeyRef", &T::TaskHarvestResourceLocaKeyRef)
        .Field("TaskSellResourceLocaKeyRef", &T::TaskSellResourceLocaKeyRef)
        .Field("TaskGiveResourceToNpcLocaKeyRef", &T::TaskGiveResourceToNpcLocaKeyRef);
}

}  // namespace VEK::Pelora
