/*
 * Registers the fields of a building's texts, builds such an asset from code, and loads its name
 * and description on demand through Load.
 */
#include "content/api/BuildingBalancingAsset.h"

namespace VEK::Pelora::Balancing {

void BuildingBalancingAsset::Describe(Type<BuildingBalancingAsset>& type) {
    type.Base<ABalancingAsset>()
        .Field("_nameLocaKeyRef", &BuildingBalancingAsset::_nameLocaKeyRef)
        .Field("_descLocaKeyRef", &BuildingBalancingAsset::_descLocaKeyRef);
}

// The strings come by value and are moved in, so a caller that passes temporaries pays for no
// copy.
Owned<BuildingBalancingAsset> BuildingBalancingAsset::Create(int id, std::string nameLocaKeyRef,
                                                             std::string descLocaKeyRef) {
    auto asset = MakeOwned<BuildingBalancingAsset>();
    asset->_id = id;
    asset->_nameLocaKeyRef = std::move(nameLocaKeyRef);
    asset->_descLocaKeyRef = std::move(descLocaKeyRef);
    return asset;
}

// Not a coroutine itself: it passes on the task that Load returns, and the caller awaits that.
Task<Ref<LocalizationKey>> BuildingBalancingAsset::GetNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _nameLocaKeyRef);
}

Task<Ref<LocalizationKey>> BuildingBalancingAsset::GetDescriptionLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return Load<LocalizationKey>(assetsLoader, _descLocaKeyRef);
}

}  // namespace VEK::Pelora::Balancing
