/*
 * Gives a building its player-facing name and description. The asset is tied to the building rows
 * by RecordClass and keeps both texts as string references, which become localization keys through
 * the loader that the caller passes in.
 */
#pragma once

#include "content/api/ABalancingAsset.h"

namespace VEK::Pelora::Balancing {

class BuildingBalancingAsset : public ABalancingAsset {
public:
    static void Describe(Type<BuildingBalancingAsset>& type);
    static Owned<BuildingBalancingAsset> Create(int id, std::string nameLocaKeyRef, std::string descLocaKeyRef);

    const std::type_info& RecordClass() const override { return typeid(buildingType); }

    Task<Ref<LocalizationKey>> GetNameLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);
    Task<Ref<LocalizationKey>> GetDescriptionLocaKeyAsync(const Ref<IAssetsLoader>& assetsLoader);

private:
    std::string _nameLocaKeyRef;
    std::string _descLocaKeyRef;
};

}  // namespace VEK::Pelora::Balancing
