#pragma once

#include "content/api/ABalancingAsset.h"
#include "presentation/api/AudioAssetReference.h"

namespace VEK::Pelora::Balancing {

/// What the player sees and hears of things that belong to no record.
class ConstantAssetMap : public DataAsset {
public:
    static void Describe(Type<ConstantAssetMap>& type);

    const std::string& XpIconRef() const { return _xpIconRef; }
    const Ref<AudioAssetReference>& XpDropSound() const { return _xpDropSound; }

    Task<Ref<LocalizationKey>> GetXpLocalizationKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<Sprite>> GetXpIconAsync(const Ref<IAssetsLoader>& assetsLoader);

private:
    std::string _xpLocaKeyRef;
    std::string _xpIconRef;
    Ref<AudioAssetReference> _xpDropSound;
};

}  // namespace VEK::Pelora::Balancing
