#pragma once

#include "app/api/AssetCallbacks.h"
#include "content/api/ABalancingAsset.h"
#include "content/api/QuestTaskBalancingAsset.h"

namespace VEK::Pelora::Balancing {

class QuestBalancingAsset : public ABalancingAsset,
                            public IPrepareAssetCallbackReceiver,
                            public IValidateAssetCallbackReceiver {
public:
    /// What the tutorial places in a scene while the quest is active.
    struct SceneToSceneObjectToSpawn {
        static void Describe(Type<SceneToSceneObjectToSpawn>& type);

        int SceneId = 0;
        /// The GUID of a template.
        std::string SpawnWhenQuestBecomesActive;
    };

    static void Describe(Type<QuestBalancingAsset>& type);
    static Owned<QuestBalancingAsset> Create(int id, std::string titleLocaKeyRef);

    const std::type_info& RecordClass() const override { return typeid(questType); }

    const std::string& TitleLocaKeyRef() const { return _titleLocaKeyRef; }
    bool HasHistoryEntryInChapter() const { return _leavesHistoryEntryInChapter; }
    bool IsTutorial() const { return _isTutorial; }
    const std::vector<Ref<QuestTaskBalancingAsset>>& Tasks() const { return _allQuestTaskBalancingAssets; }

    Task<Ref<LocalizationKey>> GetTitleLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<LocalizationKey>> GetHistoryEntryLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);

    bool HasObjectWhenQuestBecomesActive(int sceneId) const;
    /// Empty when that scene has none. Unlike the others, this fails when the load does.
    Task<Ref<SceneObject>> GetObjectWhenQuestBecomesActive(int sceneId, Ref<IAssetsLoader> assetsLoader);

    PrepareAssetResult OnPrepareAsset() override { return PrepareAssetResult::AssetWasModified; }
    bool IsAssetValid(std::string& errorEncountered) override;

private:
    /// `IsAssetValid`, at the line of `_isTutorial`, with what to do.
    void ValidateTutorial(ContentCheck& check);

    std::string _titleLocaKeyRef;
    bool _leavesHistoryEntryInChapter = false;
    std::string _historyEntryLocaKeyRef;
    bool _isTutorial = false;
    std::vector<SceneToSceneObjectToSpawn> _spawnWhenQuestIsActive;
    std::vector<Ref<QuestTaskBalancingAsset>> _allQuestTaskBalancingAssets;
};

}  // namespace VEK::Pelora::Balancing
