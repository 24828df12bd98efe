#include "dialogue/quests/QuestData.h"

#include <fmt/core.h>

#include "content/api/ChapterBalancingAsset.h"
#include "content/api/QuestBalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "engine/core/Origins.h"

namespace VEK::Pelora {

namespace {

template <class TAsset>
Ref<TAsset> FindById(const std::vector<Ref<TAsset>>& assets, int id) {
    for (const Ref<TAsset>& asset : assets) {
        if (asset && asset->Id() == id) return asset;
    }
    return nullptr;
}

/// The quest service finds these by id here and nowhere else.
template <class TAsset>
void CheckHoldsAll(const std::vector<Ref<TAsset>>& held, const char* field, const ContentCheck& check) {
    for (const Ref<TAsset>& asset : check.All<TAsset>()) {
        if (FindById(held, asset->Id())) continue;
        const std::string fault = fmt::format("{0} lacks {1}, the {2} with the id {3}; add it there", field,
                                              asset->Name(), SimpleTypeName(typeid(TAsset)), asset->Id());
        const Origin at = OriginOf(held);
        if (!at.file) check.Fail(fault);
        at.Fail(fault);
    }
}

}  // namespace

void QuestContainer::Describe(Type<QuestContainer>& type) {
    type.Field("_allQuestBalancingAssets", &QuestContainer::_allQuestBalancingAssets)
        .Field("_allQuestTaskBalancingAssets", &QuestContainer::_allQuestTaskBalancingAssets)
        .Field("_allQuestChapterBalancingAssets", &QuestContainer::_allQuestChapterBalancingAssets)
        .Check([](const QuestContainer& container, const ContentCheck& check) {
            CheckHoldsAll(container._allQuestBalancingAssets, "_allQuestBalancingAssets", check);
            CheckHoldsAll(container._allQuestTaskBalancingAssets, "_allQuestTaskBalancingAssets", check);
            CheckHoldsAll(container._allQuestChapterBalancingAssets, "_allQuestChapterBalancingAssets", check);
        });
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
