/*
 * Describes a character's name, its spot and where it prefers to stand in each scene. Placement
 * asks by scene id and gets a location with an animation state. Lookup takes the first entry for a
 * scene, so validation reports every further entry for the same one.
 */
#include "content/api/CharacterBalancingAsset.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/api/BalancingDataContainer.h"
#include "content/api/BalancingRecords.h"

namespace VEK::Pelora::Balancing {

void CharacterBalancingAsset::Describe(Type<CharacterBalancingAsset>& type) {
    type.Base<ABalancingAsset>()
        .Field("_nameLocaKeyRef", &CharacterBalancingAsset::_nameLocaKeyRef)
        .Field("_characterNpcSpotRef", &CharacterBalancingAsset::_characterNpcSpotRef)
        .Field("_preferredLocationPerScene", &CharacterBalancingAsset::_preferredLocationPerScene)
        .Property("NameLocaKeyRef", &CharacterBalancingAsset::NameLocaKeyRef)
        .Property("CharacterNpcSpotRef", &CharacterBalancingAsset::CharacterNpcSpotRef)
        .Check(&CharacterBalancingAsset::Validate);
}

Owned<CharacterBalancingAsset> CharacterBalancingAsset::Create(int id, std::string nameLocaKeyRef) {
    auto asset = MakeOwned<CharacterBalancingAsset>();
    asset->_id = id;
    asset->_nameLocaKeyRef = std::move(nameLocaKeyRef);
    return asset;
}

Task<Ref<LocalizationKey>> CharacterBalancingAsset::GetNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _nameLocaKeyRef);
}

void CharacterBalancingAsset::PreferredLocationPerScene::Describe(Type<PreferredLocationPerScene>& type) {
    type.Field("SceneId", &PreferredLocationPerScene::SceneId)
        .Field("PreferredLocation", &PreferredLocationPerScene::PreferredLocation)
        .Field("AnimationState", &PreferredLocationPerScene::AnimationState)
        .Check([](const PreferredLocationPerScene& entry, const ContentCheck& check) {
            // Placement matches the scene being entered by this id; an unknown one never matches.
            RequireRowIfWritten<sceneType>(check, entry.SceneId);
        });
}

// The first entry for the scene decides. Without one the result is an empty pair, so callers must
// be ready for a scene in which the character has no preference.
std::pair<Ref<ScriptableNpcLocation>, Ref<ScriptableNpcAnimationState>>
CharacterBalancingAsset::GetPreferredLocationInScene(int sceneId) const {
    const auto entry = std::ranges::find(_preferredLocationPerScene, sceneId, &PreferredLocationPerScene::SceneId);
    if (entry == _preferredLocationPerScene.end()) return {};
    return {entry->PreferredLocation, entry->AnimationState};
}

// Keeps the written order and any repeats; IsAssetValid depends on the repeats to find duplicates.
std::vector<int> CharacterBalancingAsset::GetAllPreferredSceneIds() const {
    std::vector<int> ids;
    for (const PreferredLocationPerScene& entry : _preferredLocationPerScene) ids.push_back(entry.SceneId);
    return ids;
}

bool CharacterBalancingAsset::IsAssetValid(std::string& errorEncountered) {
    // Messages are appended below and an empty string is the sign of success, so text left by the
    // caller would count as a fault.
    errorEncountered.clear();
    const std::vector<int> ids = GetAllPreferredSceneIds();
    for (auto id = ids.begin(); id != ids.end(); ++id) {
        // Searches only the ids before this one; find returns the end of that range, which is id
        // itself, when there is no earlier copy. For scenes 4, 7, 4 the third finds the first and
        // is reported. A scene written three times is reported twice.
        if (std::find(ids.begin(), id, *id) == id) continue;
        errorEncountered += fmt::format("Character {0} has duplicated scene preferences for scene {1}\n", Name(), *id);
    }
    return errorEncountered.empty();
}

}  // namespace VEK::Pelora::Balancing
