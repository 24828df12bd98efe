/*
 * Presents a character: its name, its NPC spot and where it stands in each scene by default. The
 * name is resolved through the caller's loader, whereas locations and animation states are direct
 * references, so asking for a preferred location needs no loader and no waiting.
 */
#pragma once

#include "app/api/AssetCallbacks.h"
#include "content/api/ABalancingAsset.h"
#include "world/api/ScriptableNpcAnimationState.h"
#include "world/api/ScriptableNpcLocation.h"

namespace VEK::Pelora::Balancing {

class CharacterBalancingAsset : public ABalancingAsset, public IValidateAssetCallbackReceiver {
public:
    /// Where the character stands while no quest task places it.
    struct PreferredLocationPerScene {
        static void Describe(Type<PreferredLocationPerScene>& type);

        // The key by which an entry is found; 0 until content sets it.
        int SceneId = 0;
        Ref<ScriptableNpcLocation> PreferredLocation;
        Ref<ScriptableNpcAnimationState> AnimationState;
    };

    static void Describe(Type<CharacterBalancingAsset>& type);
    static Owned<CharacterBalancingAsset> Create(int id, std::string nameLocaKeyRef);

    const std::type_info& RecordClass() const override { return typeid(characterType); }

    const std::string& NameLocaKeyRef() const { return _nameLocaKeyRef; }
    // Hands out the bare reference string, so loading what it refers to is left to the caller.
    const std::string& CharacterNpcSpotRef() const { return _characterNpcSpotRef; }

    Task<Ref<LocalizationKey>> GetNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);

    /// Both empty for a scene that is not listed.
    std::pair<Ref<ScriptableNpcLocation>, Ref<ScriptableNpcAnimationState>> GetPreferredLocationInScene(
        int sceneId) const;
    // Returned by value, so the caller may change the list freely.
    std::vector<int> GetAllPreferredSceneIds() const;

    bool IsAssetValid(std::string& errorEncountered) override;

private:
    std::string _nameLocaKeyRef;
    std::string _characterNpcSpotRef;
    std::vector<PreferredLocationPerScene> _preferredLocationPerScene;
};

}  // namespace VEK::Pelora::Balancing
