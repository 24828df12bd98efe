#pragma once

#include <map>
#include <typeindex>

#include "app/api/AssetCallbacks.h"
#include "app/api/Initializers.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora::Balancing {

/// Three lists side by side, which the packer bakes: index i of each describes one presentation asset.
class BalancingAssetMappingService : public DataAsset,
                                     public IBalancingAssetMappingService,
                                     public IPrepareAssetCallbackReceiver,
                                     public IValidateAssetCallbackReceiver {
public:
    static void Describe(Type<BalancingAssetMappingService>& type);

    Task<Ref<ConstantAssetMap>> GetConstantAssetMap() override;
    Ref<ConstantAssetMap> TryGetCachedConstantAssetMap() override;
    PrepareAssetResult OnPrepareAsset() override { return PrepareAssetResult::AssetWasAlreadyPrepared; }
    bool IsAssetValid(std::string& errorEncountered) override;

private:
    Task<Ref<Object>> GetAssetAsync(WantedType wanted, int id) override;
    Ref<Object> FindCachedAsset(const std::type_info& assetClass, int id) override;
    /// Throws when nothing is mapped.
    const std::string& MappedGuid(const std::string& className, int id) const;
    bool Maps(const std::string& className, int id) const;
    /// Each row of a table that a presentation class presents must have an asset of that class.
    void CheckEveryRowIsMapped(ContentCheck& check) const;

    std::vector<std::string> _allBalancingAssetGuids;
    std::vector<std::string> _matchingAssetTypes;
    std::vector<int> _matchingBalancingIds;
    std::string _constantAssetMapGuid;
    std::map<std::pair<std::type_index, int>, Ref<Object>> _cacheByTypeAndId;
};

/// Loads the mapping and adds it to the toolbox.
class MonoBalancingAssetMappingInitializer : public FunnelStep<AsyncInitializer> {
public:
    static void Describe(Type<MonoBalancingAssetMappingInitializer>& type);

    Task<std::string> InitializeAsync() override;
    std::string Description() const override { return "IBalancingAssetMappingService"; }

private:
    std::string _balancingAssetMappingServiceRef;
};

}  // namespace VEK::Pelora::Balancing
