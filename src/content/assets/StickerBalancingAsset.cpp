/*
 * Holds a sticker's texts, icon template and display flag, and loads the texts and the template
 * through the caller's loader. The flag is only exposed; no getter here consults it.
 */
#include "content/api/StickerBalancingAsset.h"

#include "engine/scene/SceneObject.h"

namespace VEK::Pelora::Balancing {

void StickerBalancingAsset::Describe(Type<StickerBalancingAsset>& type) {
    type.Base<ABalancingAsset>()
        .Field("_shouldBeDisplayedInUserUi", &StickerBalancingAsset::_shouldBeDisplayedInUserUi)
        .Field("_nameLocaKeyRef", &StickerBalancingAsset::_nameLocaKeyRef)
        .Field("_descriptionLocaKeyRef", &StickerBalancingAsset::_descriptionLocaKeyRef)
        .Field("_iconTemplateRef", &StickerBalancingAsset::_iconTemplateRef)
        .Property("ShouldBeDisplayedInUserUi", &StickerBalancingAsset::ShouldBeDisplayedInUserUi)
        .Property("IconTemplateRef", &StickerBalancingAsset::IconTemplateRef);
}

// Sets neither the description reference nor _shouldBeDisplayedInUserUi, so both keep the values
// that a new object starts with.
Owned<StickerBalancingAsset> StickerBalancingAsset::Create(int id, std::string nameLocaKeyRef,
                                                           std::string iconTemplateRef) {
    auto asset = MakeOwned<StickerBalancingAsset>();
    asset->_id = id;
    asset->_nameLocaKeyRef = std::move(nameLocaKeyRef);
    asset->_iconTemplateRef = std::move(iconTemplateRef);
    return asset;
}

Task<Ref<LocalizationKey>> StickerBalancingAsset::GetNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _nameLocaKeyRef);
}

Task<Ref<LocalizationKey>> StickerBalancingAsset::GetDescriptionLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _descriptionLocaKeyRef);
}

// The icon is loaded as a SceneObject, not as a Sprite like a resource's icon, so the reference
// must lead to a scene object template.
Task<Ref<SceneObject>> StickerBalancingAsset::GetIconTemplateAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<SceneObject>(assetsLoader, _iconTemplateRef);
}

}  // namespace VEK::Pelora::Balancing
