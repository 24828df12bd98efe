/*
 * Registers a building feature's texts and its panel flag, and loads the name and description by
 * their references. Apart from the flag it works just as the building asset does.
 */
#include "content/api/BuildingFeatureBalancingAsset.h"

namespace VEK::Pelora::Balancing {

void BuildingFeatureBalancingAsset::Describe(Type<BuildingFeatureBalancingAsset>& type) {
    // The flag is registered twice: as a field under the member's own name, and as a property that
    // goes through the getter.
    type.Base<ABalancingAsset>()
        .Field("_shouldDisplayInFeaturePanel", &BuildingFeatureBalancingAsset::_shouldDisplayInFeaturePanel)
        .Field("_nameLocaKeyRef", &BuildingFeatureBalancingAsset::_nameLocaKeyRef)
        .Field("_descLocaKeyRef", &BuildingFeatureBalancingAsset::_descLocaKeyRef)
        .Property("ShouldDisplayInFeaturePanel", &BuildingFeatureBalancingAsset::ShouldDisplayInFeaturePanel);
}

// Has no parameter for _shouldDisplayInFeaturePanel, so an asset made here keeps the member's
// default.
Owned<BuildingFeatureBalancingAsset> BuildingFeatureBalancingAsset::Create(int id, std::string nameLocaKeyRef,
                                                                           std::string descLocaKeyRef) {
    auto asset = MakeOwned<BuildingFeatureBalancingAsset>();
    asset->_id = id;
    asset->_nameLocaKeyRef = std::move(nameLocaKeyRef);
    asset->_descLocaKeyRef = std::move(descLocaKeyRef);
    return asset;
}

Task<Ref<LocalizationKey>> BuildingFeatureBalancingAsset::GetNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _nameLocaKeyRef);
}

Task<Ref<LocalizationKey>> BuildingFeatureBalancingAsset::GetDescriptionLocaKeyAsync(
    const Ref<IAssetsLoader>& assetsLoader) {
    // The field is named with the short "desc" while the getter spells out "Description"; content
    // has to use the field's registered name.
    return Load<LocalizationKey>(assetsLoader, _descLocaKeyRef);
}

}  // namespace VEK::Pelora::Balancing
