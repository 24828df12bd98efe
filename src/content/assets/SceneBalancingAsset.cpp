/*
 * Holds a scene's GUID, its transition view's GUID and a reference to its name. Only the name can
 * be loaded through this class; the two GUIDs are handed out as properties for others to use.
 */
#include "content/api/SceneBalancingAsset.h"

namespace VEK::Pelora::Balancing {

void SceneBalancingAsset::Describe(Type<SceneBalancingAsset>& type) {
    type.Base<ABalancingAsset>()
        .Field("_sceneNameLocaKeyRef", &SceneBalancingAsset::_sceneNameLocaKeyRef)
        .Field("_sceneGuid", &SceneBalancingAsset::_sceneGuid)
        .Field("_sceneTransitionLoadingViewTemplateGuid", &SceneBalancingAsset::_sceneTransitionLoadingViewTemplateGuid)
        .Property("SceneGuid", &SceneBalancingAsset::SceneGuid)
        .Property("TransitionLoadingViewTemplateGuid", &SceneBalancingAsset::TransitionLoadingViewTemplateGuid);
}

// Leaves _sceneTransitionLoadingViewTemplateGuid as MakeOwned made it, since no parameter supplies
// it.
Owned<SceneBalancingAsset> SceneBalancingAsset::Create(int id, std::string sceneNameLocaKeyRef, std::string sceneGuid) {
    auto asset = MakeOwned<SceneBalancingAsset>();
    asset->_id = id;
    asset->_sceneNameLocaKeyRef = std::move(sceneNameLocaKeyRef);
    asset->_sceneGuid = std::move(sceneGuid);
    return asset;
}

Task<Ref<LocalizationKey>> SceneBalancingAsset::GetSceneNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _sceneNameLocaKeyRef);
}

}  // namespace VEK::Pelora::Balancing
