/*
 * Builds the row of reward items for a quest from a pool. InitAsync clears the old items and adds
 * the new ones one after another, waiting for each to load, so that they appear in order. Dispose
 * returns the items to the pool and makes the running fill's ticket stale, after which
 * AddItemAsync adds nothing more for that fill.
 */
#include "dialogue/rewards/QuestRewardList.h"

#include <algorithm>

#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/StickerBalancingAsset.h"
#include "farming/api/IResourceSortingService.h"

namespace VEK::Pelora {

void QuestRewardList::Describe(Type<QuestRewardList>& type) {
    type.Field("_questRewardItemTemplate", &QuestRewardList::_questRewardItemTemplate)
        .Field("_holder", &QuestRewardList::_holder);
}

Task<> QuestRewardList::InitAsync(Ref<questType> quest) {
    Dispose();
    // Taken after Dispose, which invalidates the counter. A ticket taken before it would be stale
    // at once, and no item would be added.
    const RunTicket fill = _fills.Current();
    if (quest->xpRewardSpecified) co_await AddItemAsync({.XpReward = quest->xpReward}, fill);

    for (const stickerIdType reward : quest->stickerReward) {
        const auto sticker = co_await Toolbox::Get<Balancing::IBalancingAssetMappingService>()
                                 ->GetAssetOfTypeAsync<Balancing::StickerBalancingAsset>(reward.stickerId);
        if (sticker->ShouldBeDisplayedInUserUi()) co_await AddItemAsync({.StickerReward = reward}, fill);
    }

    std::vector<resourceAmountType> resources = quest->reward;
    // Sorts a copy, so the quest's own list keeps its order. Resources that the comparator ranks
    // equal stay in the order the quest gives them.
    std::ranges::stable_sort(resources, ResourceAmountComparator(Toolbox::Get<IResourceSortingService>()));
    for (const resourceAmountType& reward : resources) co_await AddItemAsync({.Reward = reward}, fill);
}

void QuestRewardList::Dispose() {
    _fills.Invalidate();
    for (const Ref<QuestRewardItem>& item : std::exchange(_questRewardItems, {})) {
        // An entry can be empty, and there is then nothing to dispose or recycle.
        if (!item) continue;
        item->Dispose();
        Toolbox::Get<IPoolingService>()->RecycleObject(_questRewardItemTemplate, item);
    }
}

Task<> QuestRewardList::AddItemAsync(QuestRewardItemProperties properties, RunTicket fill) {
    if (!_fills.IsCurrent(fill) || IsDestroyed()) return CompletedTask();
    // Listed before it has loaded, so that a disposal returns it to the pool as well.
    _questRewardItems.push_back(Toolbox::Get<IPoolingService>()->GetOrCreateObject(
        _questRewardItemTemplate, _holder ? _holder : GetSceneObject()));
    return _questRewardItems.back()->InitAsync(properties);
}

}  // namespace VEK::Pelora
