#pragma once

#include "content/api/BalancingRecords.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingId.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class SceneObject;
class Sprite;
}  // namespace Engine

namespace VEK::Pelora::Balancing {

class IBalancingAsset : public IBalancingId {};

namespace BalancingAssetUtils {

Task<Ref<Object>> GetObjectAsync(Ref<IAssetsLoader> assetsLoader, std::string guidReference, WantedType wanted,
                                 Ref<Object> context);

/// Never fails: an empty reference gives nothing, and so does a failed load, which is logged.
template <class T>
Task<Ref<T>> GetGenericAsync(Ref<IAssetsLoader> assetsLoader, std::string guidReference, Ref<Object> context) {
    return LoadedAs<T>(
        GetObjectAsync(std::move(assetsLoader), std::move(guidReference), WantedType::Of<T>(), std::move(context)));
}

}  // namespace BalancingAssetUtils

/// What the player sees of the balancing record with the same id. It holds GUIDs, and its `Get...Async` operations load
/// them as `GetGenericAsync` does.
class ABalancingAsset : public DataAsset, public IBalancingAsset {
public:
    static void Describe(Type<ABalancingAsset>& type);

    int Id() const override { return _id; }
    /// The class of the rows that it presents, such as `resourceType`.
    virtual const std::type_info& RecordClass() const = 0;

protected:
    /// Where the content has a table of its rows, one of them must have its id.
    void CheckRowExists(ContentCheck& check) const;

    template <class T>
    Task<Ref<T>> Load(const Ref<IAssetsLoader>& assetsLoader, const std::string& guid) {
        return BalancingAssetUtils::GetGenericAsync<T>(assetsLoader, guid, this);
    }

    int _id = 0;
};

}  // namespace VEK::Pelora::Balancing
