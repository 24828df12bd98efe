/*
 * Describes the presentation data of a resource (texts, icon, world visual, minigame properties)
 * and loads each piece on request. The object holds only references; each getter passes its own
 * reference and the caller's loader to Load and returns the resulting task. Describe makes the
 * fields known by name, while Create fills a small part of them from code.
 */
#include "content/api/ResourceBalancingAsset.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "farming/api/MinigameProperties.h"

namespace VEK::Pelora::Balancing {

// The quoted strings are the registered names and don't follow the C++ identifiers: renaming a
// member leaves its registered name alone, and changing a string changes the name under which the
// field is known. GuidField also states the asset class behind a reference, here Sprite and
// SceneObject, whereas plain Field registers the member alone.
void ResourceBalancingAsset::Describe(Type<ResourceBalancingAsset>& type) {
    type.Base<ABalancingAsset>()
        .Field("_nameLocaKeyRef", &ResourceBalancingAsset::_nameLocaKeyRef)
        .Field("_namePluralLocaKeyRef", &ResourceBalancingAsset::_namePluralLocaKeyRef)
        .Field("_descriptionLocaKeyRef", &ResourceBalancingAsset::_descriptionLocaKeyRef)
        .Field("_descriptionForLocaKeyRef", &ResourceBalancingAsset::_descriptionForLocaKeyRef)
        .Field("_descriptionQuoteLocaKeyRef", &ResourceBalancingAsset::_descriptionQuoteLocaKeyRef)
        .Field("_descriptionQuoteCharacterLocaKeyRef", &ResourceBalancingAsset::_descriptionQuoteCharacterLocaKeyRef)
        .GuidField<Sprite>("_iconRef", &ResourceBalancingAsset::_iconRef)
        .GuidField<SceneObject>("_worldVisualTemplateRef", &ResourceBalancingAsset::_worldVisualTemplateRef)
        .Field("_inventoryFullLocaKeyRef", &ResourceBalancingAsset::_inventoryFullLocaKeyRef)
        .Field("_minigamePropertiesRef", &ResourceBalancingAsset::_minigamePropertiesRef)
        .Property("NameLocaKeyRef", &ResourceBalancingAsset::NameLocaKeyRef)
        .Property("NamePluralLocaKeyRef", &ResourceBalancingAsset::NamePluralLocaKeyRef)
        .Property("IconRef", &ResourceBalancingAsset::IconRef);
}

// Sets the id, the name and the icon only. The plural, the descriptions, the world visual, the
// inventory text and the minigame reference stay as MakeOwned left them, so their getters have
// nothing from this call to load. The strings are taken by value and moved in, which spares a
// second copy.
Owned<ResourceBalancingAsset> ResourceBalancingAsset::Create(int id, std::string nameLocaKeyRef, std::string iconRef) {
    auto asset = MakeOwned<ResourceBalancingAsset>();
    asset->_id = id;
    asset->_nameLocaKeyRef = std::move(nameLocaKeyRef);
    asset->_iconRef = std::move(iconRef);
    return asset;
}

// Not a coroutine itself: it hands back the task from Load, and this class keeps no loaded result
// of its own. The other getters work the same way and differ only in the reference and the asset
// class.
Task<Ref<LocalizationKey>> ResourceBalancingAsset::GetNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _nameLocaKeyRef);
}

Task<Ref<LocalizationKey>> ResourceBalancingAsset::GetNamePluralLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _namePluralLocaKeyRef);
}

Task<Ref<LocalizationKey>> ResourceBalancingAsset::GetDescriptionLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _descriptionLocaKeyRef);
}

Task<Ref<LocalizationKey>> ResourceBalancingAsset::GetDescriptionForLocaKeyAsync(
    const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _descriptionForLocaKeyRef);
}

Task<Ref<LocalizationKey>> ResourceBalancingAsset::GetDescriptionQuoteLocaKeyAsync(
    const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _descriptionQuoteLocaKeyRef);
}

Task<Ref<LocalizationKey>> ResourceBalancingAsset::GetDescriptionQuoteCharacterLocaKeyAsync(
    const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _descriptionQuoteCharacterLocaKeyRef);
}

// The class asked for here matches the one that Describe gives for _iconRef; change both together.
Task<Ref<Sprite>> ResourceBalancingAsset::GetIconAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<Sprite>(assetsLoader, _iconRef);
}

Task<Ref<SceneObject>> ResourceBalancingAsset::GetWorldVisualTemplateAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<SceneObject>(assetsLoader, _worldVisualTemplateRef);
}

Task<Ref<LocalizationKey>> ResourceBalancingAsset::GetInventoryFullLocaKeyAsync(
    const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _inventoryFullLocaKeyRef);
}

Task<Ref<MinigameProperties>> ResourceBalancingAsset::GetMinigamePropertiesAsync(
    const Ref<IAssetsLoader>& assetsLoader) {
    return Load<MinigameProperties>(assetsLoader, _minigamePropertiesRef);
}

}  // namespace VEK::Pelora::Balancing
