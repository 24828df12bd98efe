/*
 * Holds a table from scene ids to character ids, which NpcLocationInitializer reads once the
 * quests have placed their characters. The content check asks for a data row behind the scene id
 * and the character ids.
 */
#pragma once

#include <span>
#include <vector>

#include "app/api/AssetCallbacks.h"
#include "content/api/BalancingDataContainer.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

/// Which characters live in which scene while no quest puts them elsewhere.
class PreferredNpcLocationContainer : public DataAsset, public IPrepareAssetCallbackReceiver {
public:
    struct SceneIdToCharacterId {
        static void Describe(Type<SceneIdToCharacterId>& type) {
            type.Field("SceneId", &SceneIdToCharacterId::SceneId)
                .Field("CharacterIds", &SceneIdToCharacterId::CharacterIds)
                .Check([](const SceneIdToCharacterId& entry, ContentCheck& check) {
                    RequireRow<sceneType>(check, entry.SceneId);
                    RequireRows<characterType>(check, entry.CharacterIds);
                });
        }

        int SceneId = 0;
        std::vector<int> CharacterIds;
    };

    static void Describe(Type<PreferredNpcLocationContainer>& type) {
        type.Field("_sceneToCharacters", &PreferredNpcLocationContainer::_sceneToCharacters);
    }

    std::span<const int> GetCharactersWhoPreferScene(int sceneId) const {
        // The first entry for the scene wins, so a second one with the same SceneId has no effect
        // here. The result is a view into this asset, not a copy, and must not outlive it.
        for (const SceneIdToCharacterId& entry : _sceneToCharacters) {
            if (entry.SceneId == sceneId) return entry.CharacterIds;
        }
        // A scene without an entry yields an empty span, which callers can loop over untested.
        return {};
    }

    PrepareAssetResult OnPrepareAsset() override { return PrepareAssetResult::AssetWasModified; }

private:
    std::vector<SceneIdToCharacterId> _sceneToCharacters;
};

}  // namespace VEK::Pelora
