/*
 * Holds the lookups by id over the quest, task and chapter assets, and describes the fields of the
 * quest data assets. The lookups share one linear search over the container's lists. Since an
 * asset missing from its list cannot be found there, the container's content check compares the
 * lists with all assets of each type and reports the gaps together.
 */
#include "dialogue/quests/QuestData.h"

#include <fmt/core.h>

#include "content/api/ChapterBalancingAsset.h"
#include "content/api/QuestBalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"
#include "engine/core/Origins.h"
#include "engine/core/Strings.h"

namespace VEK::Pelora {

namespace {

// Skips empty entries, so a gap in a list does no harm. Of two assets with the same id, the first
// in the list hides the other.
template <class TAsset>
Ref<TAsset> FindById(const std::vector<Ref<TAsset>>& assets, int id) {
    for (const Ref<TAsset>& asset : assets) {
        if (asset && asset->Id() == id) return asset;
    }
    return nullptr;
}

/// The quest service finds these by id here and nowhere else. Each one that is left out is a fault of its own, at
/// its list.
template <class TAsset>
void FindMissing(const std::vector<Ref<TAsset>>& held, const char* field, const ContentCheck& check,
                 std::vector<std::pair<Origin, std::string>>& faults) {
    for (const Ref<TAsset>& asset : check.All<TAsset>()) {
        // Compares by id and not by identity, so another asset with the same id counts as present.
        if (FindById(held, asset->Id())) continue;
        faults.emplace_back(OriginOf(held), fmt::format("{0} lacks {1}, the {2} with the id {3}; add it there", field,
                                                        asset->Name(), SimpleTypeName(typeid(TAsset)), asset->Id()));
    }
}

}  // namespace

void QuestContainer::Describe(Type<QuestContainer>& type) {
    type.Field("_allQuestBalancingAssets", &QuestContainer::_allQuestBalancingAssets)
        .Field("_allQuestTaskBalancingAssets", &QuestContainer::_allQuestTaskBalancingAssets)
        .Field("_allQuestChapterBalancingAssets", &QuestContainer::_allQuestChapterBalancingAssets)
        .Check([](const QuestContainer& container, const ContentCheck& check) {
            // All three lists are searched before anything is reported, so that one run of the
            // check can show every missing asset with its place.
            std::vector<std::pair<Origin, std::string>> faults;
            FindMissing(container._allQuestBalancingAssets, "_allQuestBalancingAssets", check, faults);
            FindMissing(container._allQuestTaskBalancingAssets, "_allQuestTaskBalancingAssets", check, faults);
            FindMissing(container._allQuestChapterBalancingAssets, "_allQuestChapterBalancingAssets", check, faults);
            std::vector<std::string> placed;
            for (const auto& [at, fault] : faults) {
                // A list that is not written at all has the place of the container.
                if (!at.file) check.Fail(fault);
                placed.push_back(at.Where() + ": " + fault);
            }
            // One error carries all the placed faults, a line for each, because a throw inside the
            // loop would end it at the first.
            if (!placed.empty()) throw ContentError(Join(placed, "\n"));
        });
}

// Gives null for an unknown id, as do the two lookups below, so callers have to allow for it where
// the id may come from outside the lists.
Ref<QuestBalancingAsset> QuestContainer::FindQuestById(int id) const {
    return FindById(_allQuestBalancingAssets, id);
}

Ref<QuestTaskBalancingAsset> QuestContainer::FindQuestTaskById(int id) const {
    return FindById(_allQuestTaskBalancingAssets, id);
}

Ref<ChapterBalancingAsset> QuestContainer::FindChapterById(int id) const {
    return FindById(_allQuestChapterBalancingAssets, id);
}

// Indicator is the key under which the quest service files the entry; the GUIDs are kept as text
// and not loaded here.
void QuestIndicatorAsset::Describe(Type<QuestIndicatorAsset>& type) {
    type.Field("Indicator", &QuestIndicatorAsset::Indicator)
        .Field("AssetGuid", &QuestIndicatorAsset::AssetGuid)
        .Field("IconGuid", &QuestIndicatorAsset::IconGuid);
}

// The order of this list is data: the service takes the position as the rank, 0 for the first, and
// shows the lowest rank among a character's conversations. Moving an entry changes which indicator
// wins.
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
