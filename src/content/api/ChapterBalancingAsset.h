/*
 * Presents a journal chapter: title, banner, quests and a description that changes as quests open.
 * Title and banner are string references resolved through the caller's loader, while the quests
 * are held as direct references. The description depends on two lists that run in parallel, one of
 * stages and one of the quest ids for which each stage applies.
 */
#pragma once

#include "app/api/AssetCallbacks.h"
#include "content/api/ABalancingAsset.h"
#include "content/api/QuestBalancingAsset.h"

namespace VEK::Pelora::Balancing {

/// A chapter of the journal: its quests, and a description that moves on with them.
class ChapterBalancingAsset : public ABalancingAsset,
                              public IPrepareAssetCallbackReceiver,
                              public IValidateAssetCallbackReceiver {
public:
    struct ChapterDescriptionStage {
        static void Describe(Type<ChapterDescriptionStage>& type);

        int QuestId() const { return _questId; }
        const std::string& ChapterDescriptionLocaKeyRef() const { return _chapterDescriptionLocaKeyRef; }

    private:
        int _questId = 0;
        std::string _chapterDescriptionLocaKeyRef;
    };

    // Wraps the id list in a type with a description of its own, so that the asset can hold a list
    // of lists.
    struct QuestIdsOnIndex {
        static void Describe(Type<QuestIdsOnIndex>& type);

        bool ContainsQuest(int questId) const;

        std::vector<int> questIds;
    };

    static void Describe(Type<ChapterBalancingAsset>& type);
    static Owned<ChapterBalancingAsset> Create(int id, std::string titleLocaKeyRef);

    const std::type_info& RecordClass() const override { return typeid(chapterType); }

    const std::vector<Ref<QuestBalancingAsset>>& Quests() const { return _questBalancingAssets; }

    Task<Ref<LocalizationKey>> GetTitleLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<Sprite>> GetBannerSpriteAsync(const Ref<IAssetsLoader>& assetsLoader);
    /// That of the last stage with an open quest.
    Task<Ref<LocalizationKey>> GetChapterDescriptionAsync(bool isChapterFinished,
                                                          const std::vector<int>& openQuestsInChapter,
                                                          const Ref<IAssetsLoader>& assetsLoader);

    // Reports a change on every call, although it alters nothing itself.
    PrepareAssetResult OnPrepareAsset() override { return PrepareAssetResult::AssetWasModified; }
    // Accepts every chapter and never writes to the error text.
    bool IsAssetValid(std::string&) override { return true; }

private:
    std::string _titleLocaKeyRef;
    std::string _bannerSpriteRef;
    // Must keep the order of _questIdsOnIndices, since the two are matched by index. If entry 0
    // lists quests 1 and 2 and entry 1 lists quest 3, then with 2 and 3 open both stages match,
    // and the later one, stage 1, counts.
    std::vector<ChapterDescriptionStage> _chapterDescriptionStages;
    std::string _initialDescription;
    /// Entry i lists the quests during which stage i applies.
    std::vector<QuestIdsOnIndex> _questIdsOnIndices;
    std::string _descriptionWhenFinished;
    std::string _journalQuestPageWhenFinished;
    std::vector<Ref<QuestBalancingAsset>> _questBalancingAssets;
};

}  // namespace VEK::Pelora::Balancing
