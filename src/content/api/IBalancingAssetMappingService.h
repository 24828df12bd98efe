#pragma once

#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingId.h"

namespace VEK::Pelora::Balancing {

class ConstantAssetMap;

/// No presentation asset of that class has that id.
class BalancingAssetException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Finds what the player sees of a balancing record: `GetAssetOfTypeAsync<ResourceBalancingAsset>(id)`.
class IBalancingAssetMappingService : public Interface {
public:
    /// Never empty: it fails with `BalancingAssetException`, or with the loader's failure.
    template <class TAssetType>
    Task<Ref<TAssetType>> GetAssetOfTypeAsync(int id) {
        return LoadedAs<TAssetType>(GetAssetAsync(WantedType::Of<TAssetType>(), id));
    }
    /// Empty until the above has delivered it.
    template <class TAssetType>
    Ref<TAssetType> TryGetCachedAssetOfType(int id) {
        return FindCachedAsset(typeid(TAssetType), id).template As<TAssetType>();
    }

    virtual Task<Ref<ConstantAssetMap>> GetConstantAssetMap() = 0;
    virtual Ref<ConstantAssetMap> TryGetCachedConstantAssetMap() = 0;

private:
    virtual Task<Ref<Object>> GetAssetAsync(WantedType wanted, int id) = 0;
    virtual Ref<Object> FindCachedAsset(const std::type_info& assetClass, int id) = 0;
};

}  // namespace VEK::Pelora::Balancing
