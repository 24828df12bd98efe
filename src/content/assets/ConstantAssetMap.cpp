/*
 * Keeps the name, icon and drop sound of XP, which belong to no single record, and loads the name
 * and icon on demand.
 */
#include "content/api/ConstantAssetMap.h"

#include "engine/render/Sprite.h"

namespace VEK::Pelora::Balancing {

void ConstantAssetMap::Describe(Type<ConstantAssetMap>& type) {
    // Registers no base and no id, unlike the record assets, so there is no row to match.
    type.Field("_xpLocaKeyRef", &ConstantAssetMap::_xpLocaKeyRef)
        .GuidField<Sprite>("_xpIconRef", &ConstantAssetMap::_xpIconRef)
        .Field("_xpDropSound", &ConstantAssetMap::_xpDropSound)
        .Property("XpIconRef", &ConstantAssetMap::XpIconRef)
        .Property("XpDropSound", &ConstantAssetMap::XpDropSound);
}

Task<Ref<LocalizationKey>> ConstantAssetMap::GetXpLocalizationKeyAsync(const Ref<IAssetsLoader>& assetsLoader) {
    // Passes this along as the object on whose behalf the asset is loaded.
    return BalancingAssetUtils::GetGenericAsync<LocalizationKey>(assetsLoader, _xpLocaKeyRef, this);
}

Task<Ref<Sprite>> ConstantAssetMap::GetXpIconAsync(const Ref<IAssetsLoader>& assetsLoader) {
    return BalancingAssetUtils::GetGenericAsync<Sprite>(assetsLoader, _xpIconRef, this);
}

}  // namespace VEK::Pelora::Balancing
