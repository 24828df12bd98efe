/*
 * Holds what the journal shows of a chapter and picks the description that fits its progress. The
 * caller says whether the chapter is finished and which of its quests are open; the asset maps
 * those quests to a stage and loads that stage's text. Two lists work together by position:
 * _questIdsOnIndices finds the stage and _chapterDescriptionStages gives its text.
 */
#include "content/api/ChapterBalancingAsset.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace VEK::Pelora::Balancing {

void ChapterBalancingAsset::Describe(Type<ChapterBalancingAsset>& type) {
    type.Base<ABalancingAsset>()
        .Field("_titleLocaKeyRef", &ChapterBalancingAsset::_titleLocaKeyRef)
        .Field("_bannerSpriteRef", &ChapterBalancingAsset::_bannerSpriteRef)
        .Field("_chapterDescriptionStages", &ChapterBalancingAsset::_chapterDescriptionStages)
        .Field("_initialDescription", &ChapterBalancingAsset::_initialDescription)
        .Field("_questIdsOnIndices", &ChapterBalancingAsset::_questIdsOnIndices)
        .Field("_descriptionWhenFinished", &ChapterBalancingAsset::_descriptionWhenFinished)
        .Field("_journalQuestPageWhenFinished", &ChapterBalancingAsset::_journalQuestPageWhenFinished)
        .Field("_questBalancingAssets", &ChapterBalancingAsset::_questBalancingAssets);
}

Owned<ChapterBalancingAsset> ChapterBalancingAsset::Create(int id, std::string titleLocaKeyRef) {
    auto asset = MakeOwned<ChapterBalancingAsset>();
    asset->_id = id;
    asset->_titleLocaKeyRef = std::move(titleLocaKeyRef);
    return asset;
}

Task<Ref<LocalizationKey>> ChapterBalancingAsset::GetTitleLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _titleLocaKeyRef);
}

Task<Ref<Sprite>> ChapterBalancingAsset::GetBannerSpriteAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<Sprite>(assetsLoader, _bannerSpriteRef);
}

void ChapterBalancingAsset::ChapterDescriptionStage::Describe(Type<ChapterDescriptionStage>& type) {
    type.Field("_questId", &ChapterDescriptionStage::_questId)
        .Field("_chapterDescriptionLocaKeyRef", &ChapterDescriptionStage::_chapterDescriptionLocaKeyRef);
}

void ChapterBalancingAsset::QuestIdsOnIndex::Describe(Type<QuestIdsOnIndex>& type) {
    type.Field("questIds", &QuestIdsOnIndex::questIds).Shorthand("questIds");
}

bool ChapterBalancingAsset::QuestIdsOnIndex::ContainsQuest(int questId) const {
    // Asks only whether the id occurs, so a quest listed twice changes nothing.
    return std::ranges::count(questIds, questId) > 0;
}

Task<Ref<LocalizationKey>> ChapterBalancingAsset::GetChapterDescriptionAsync(
    bool isChapterFinished, const std::vector<int>& openQuestsInChapter, const Ref<IAssetsLoader>& assetsLoader) {
    // Being finished wins over any quest that is still open.
    if (isChapterFinished) return Load<LocalizationKey>(assetsLoader, _descriptionWhenFinished);
    // The size is no valid index and so stands for "no stage found"; it is still there after the
    // loop when no open quest is listed.
    std::size_t stage = _chapterDescriptionStages.size();
    // Runs to the end without a break, so the last matching index wins: with open quests at
    // indices 0 and 2, stage ends as 2. The _questId inside a stage plays no part in the choice.
    for (std::size_t i = 0; i < _questIdsOnIndices.size(); ++i) {
        if (std::ranges::any_of(openQuestsInChapter, [&](int id) { return _questIdsOnIndices[i].ContainsQuest(id); }))
            stage = i;
    }
    // The bound also covers a match at an index that has no description: with three stages, both 3
    // (nothing found) and a match at index 4 give _initialDescription.
    return Load<LocalizationKey>(assetsLoader, stage < _chapterDescriptionStages.size()
                                                   ? _chapterDescriptionStages[stage].ChapterDescriptionLocaKeyRef()
                                                   : _initialDescription);
}

}  // namespace VEK::Pelora::Balancing
