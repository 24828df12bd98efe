/*
 * Links a stickerType row to the sticker's name, description and icon template, which load on
 * demand, and to the flag that tells whether the user interface should list it.
 */
#pragma once

#include "content/api/ABalancingAsset.h"

namespace VEK::Pelora::Balancing {

class StickerBalancingAsset : public ABalancingAsset {
public:
    static void Describe(Type<StickerBalancingAsset>& type);
    static Owned<StickerBalancingAsset> Create(int id, std::string nameLocaKeyRef, std::string iconTemplateRef);

    const std::type_info& RecordClass() const override { return typeid(stickerType); }

    bool ShouldBeDisplayedInUserUi() const { return _shouldBeDisplayedInUserUi; }
    const std::string& IconTemplateRef() const { return _iconTemplateRef; }

    Task<Ref<LocalizationKey>> GetNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<LocalizationKey>> GetDescriptionLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    // The icon is a SceneObject template rather than a Sprite, so it has to be instantiated to be
    // shown.
    Task<Ref<SceneObject>> GetIconTemplateAsync(const Ref<IAssetsLoader>& assetsLoader);

private:
    // False from the start, so ShouldBeDisplayedInUserUi says no until something sets it.
    bool _shouldBeDisplayedInUserUi = false;
    std::string _nameLocaKeyRef;
    std::string _descriptionLocaKeyRef;
    std::string _iconTemplateRef;
};

}  // namespace VEK::Pelora::Balancing
