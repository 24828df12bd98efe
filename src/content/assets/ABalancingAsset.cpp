#include "content/api/ABalancingAsset.h"

#include "app/api/Log.h"

namespace VEK::Pelora::Balancing {

Task<Ref<Object>> BalancingAssetUtils::GetObjectAsync(Ref<IAssetsLoader> assetsLoader, std::string guidReference,
                                                      WantedType wanted, Ref<Object> context) {
    if (guidReference.empty()) co_return nullptr;
    try {
        co_return co_await assetsLoader->LoadObjectByGuidAsync(guidReference, wanted, LoadMode::Async);
    } catch (const std::exception& error) {
        Log::Error<IBalancingAsset>("Could not load asset " + guidReference + " " + error.what(), context.Get());
    }
    co_return nullptr;
}

}  // namespace VEK::Pelora::Balancing
