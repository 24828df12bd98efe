/*
 * Describes a quest: its title, its history entry in the chapter, its tasks and the objects to
 * spawn per scene while it is active. A caller can ask with HasObjectWhenQuestBecomesActive
 * whether a scene has such an object, then load it with GetObjectWhenQuestBecomesActive.
 * Validation ties the tutorial flag to that same list, since a tutorial shows its steps through
 * the spawned objects.
 */
#include "content/api/QuestBalancingAsset.h"

#include <algorithm>

#include "content/api/BalancingDataContainer.h"
#include "content/api/BalancingRecords.h"
#include "engine/core/Origins.h"
#include "engine/scene/SceneObject.h"

namespace VEK::Pelora::Balancing {

void QuestBalancingAsset::Describe(Type<QuestBalancingAsset>& type) {
    type.Base<ABalancingAsset>()
        .Field("_titleLocaKeyRef", &QuestBalancingAsset::_titleLocaKeyRef)
        .Field("_leavesHistoryEntryInChapter", &QuestBalancingAsset::_leavesHistoryEntryInChapter)
        .Field("_historyEntryLocaKeyRef", &QuestBalancingAsset::_historyEntryLocaKeyRef)
        .Field("_isTutorial", &QuestBalancingAsset::_isTutorial)
        .Field("_spawnWhenQuestIsActive", &QuestBalancingAsset::_spawnWhenQuestIsActive)
        .Field("_allQuestTaskBalancingAssets", &QuestBalancingAsset::_allQuestTaskBalancingAssets)
        .Property("TitleLocaKeyRef", &QuestBalancingAsset::TitleLocaKeyRef)
        .Property("HasHistoryEntryInChapter", &QuestBalancingAsset::HasHistoryEntryInChapter)
        .Property("IsTutorial", &QuestBalancingAsset::IsTutorial)
        .Check(&QuestBalancingAsset::ValidateTutorial);
}

// IsAssetValid decides and names the fault; this adds how to mend it and where it was written.
void QuestBalancingAsset::ValidateTutorial(ContentCheck& check) {
    std::string fault;
    if (IsAssetValid(fault)) return;
    fault +=
        "; name the tutorial's steps that it shows under _spawnWhenQuestIsActive, such as [{SceneId: 1, "
        "SpawnWhenQuestBecomesActive: !guid tutorial/steps/welcome}], or leave _isTutorial out";
    // Prefers the place where content wrote _isTutorial. An origin without a file means that no
    // such place is known, and then the asset as a whole is blamed.
    if (const Origin at = OriginOf(_isTutorial); at.file) at.Fail(fault);
    check.Fail(fault);
}

Owned<QuestBalancingAsset> QuestBalancingAsset::Create(int id, std::string titleLocaKeyRef) {
    auto asset = MakeOwned<QuestBalancingAsset>();
    asset->_id = id;
    asset->_titleLocaKeyRef = std::move(titleLocaKeyRef);
    return asset;
}

Task<Ref<LocalizationKey>> QuestBalancingAsset::GetTitleLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _titleLocaKeyRef);
}

Task<Ref<LocalizationKey>> QuestBalancingAsset::GetHistoryEntryLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _historyEntryLocaKeyRef);
}

void QuestBalancingAsset::SceneToSceneObjectToSpawn::Describe(Type<SceneToSceneObjectToSpawn>& type) {
    type.Field("SceneId", &SceneToSceneObjectToSpawn::SceneId)
        .Field("SpawnWhenQuestBecomesActive", &SceneToSceneObjectToSpawn::SpawnWhenQuestBecomesActive)
        .Check([](const SceneToSceneObjectToSpawn& spawn, const ContentCheck& check) {
            // Spawned only in the scene of this id; an unknown one never spawns.
            RequireRowIfWritten<sceneType>(check, spawn.SceneId);
        });
}

// Answers from the list alone, without a load, whether the scene has an entry.
bool QuestBalancingAsset::HasObjectWhenQuestBecomesActive(int sceneId) const {
    return std::ranges::count(_spawnWhenQuestIsActive, sceneId, &SceneToSceneObjectToSpawn::SceneId) > 0;
}

Task<Ref<SceneObject>> QuestBalancingAsset::GetObjectWhenQuestBecomesActive(int sceneId,
                                                                            Ref<IAssetsLoader> assetsLoader) {
    // Takes the first entry for the scene; a second one for the same scene is never spawned by
    // this method.
    const auto entry = std::ranges::find(_spawnWhenQuestIsActive, sceneId, &SceneToSceneObjectToSpawn::SceneId);
    // Null here means that the quest has nothing for this scene, which is an ordinary case and not
    // an error.
    if (entry == _spawnWhenQuestIsActive.end()) co_return nullptr;
    // Goes straight to the loader and catches nothing, so an exception from it reaches whoever
    // awaits this task.
    co_return co_await assetsLoader->LoadAssetByGuidAsync<SceneObject>(entry->SpawnWhenQuestBecomesActive);
}

bool QuestBalancingAsset::IsAssetValid(std::string& errorEncountered) {
    // Only a tutorial with an empty spawn list is invalid; a quest that is no tutorial may spawn
    // objects or not. On success errorEncountered is left as it was, so callers should go by the
    // returned value and not by the text.
    if (!_isTutorial || !_spawnWhenQuestIsActive.empty()) return true;
    errorEncountered = "Quest cannot be tutorial but not spawn an object";
    return false;
}

}  // namespace VEK::Pelora::Balancing
