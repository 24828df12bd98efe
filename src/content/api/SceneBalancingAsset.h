/*
 * Links a sceneType row to the scene's guid, its localized name and the loading view used on the
 * way in.
 */
#pragma once

#include "content/api/ABalancingAsset.h"

namespace VEK::Pelora::Balancing {

class SceneBalancingAsset : public ABalancingAsset {
public:
    static void Describe(Type<SceneBalancingAsset>& type);
    static Owned<SceneBalancingAsset> Create(int id, std::string sceneNameLocaKeyRef, std::string sceneGuid);

    const std::type_info& RecordClass() const override { return typeid(sceneType); }

    // Both guids are handed out as they are, for the caller to load; only the scene's name has a
    // loading getter here.
    const std::string& SceneGuid() const { return _sceneGuid; }
    const std::string& TransitionLoadingViewTemplateGuid() const { return _sceneTransitionLoadingViewTemplateGuid; }

    Task<Ref<LocalizationKey>> GetSceneNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);

private:
    std::string _sceneNameLocaKeyRef;
    std::string _sceneGuid;
    /// Shown on the way into this scene.
    std::string _sceneTransitionLoadingViewTemplateGuid;
};

}  // namespace VEK::Pelora::Balancing
