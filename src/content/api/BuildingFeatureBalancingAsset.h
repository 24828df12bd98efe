/*
 * Gives a building feature its name and description, held as string references and resolved
 * through the caller's loader, and says whether the feature panel lists it.
 */
#pragma once

#include "content/api/ABalancingAsset.h"

namespace VEK::Pelora::Balancing {

class BuildingFeatureBalancingAsset : public ABalancingAsset {
public:
    static void Describe(Type<BuildingFeatureBalancingAsset>& type);
    static Owned<BuildingFeatureBalancingAsset> Create(int id, std::string nameLocaKeyRef, std::string descLocaKeyRef);

    const std::type_info& RecordClass() const override { return typeid(buildingFeatureType); }

    bool ShouldDisplayInFeaturePanel() const { return _shouldDisplayInFeaturePanel; }

    Task<Ref<LocalizationKey>> GetNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<LocalizationKey>> GetDescriptionLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);

private:
    // Shown by default; Create takes no argument for it.
    bool _shouldDisplayInFeaturePanel = true;
    std::string _nameLocaKeyRef;
    std::string _descLocaKeyRef;
};

}  // namespace VEK::Pelora::Balancing
