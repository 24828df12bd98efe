/*
 * Loads the balancing container that the service answers from, and lets a start-up step trigger
 * that load. An empty string reports success, other text the error.
 */
#include "content/balancing/BalancingService.h"

#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"

namespace VEK::Pelora::Balancing {

void BalancingService::Describe(Type<BalancingService>& type) {
    type.Field("_isEnabled", &BalancingService::_isEnabled)
        .Field("_dataContainerReference", &BalancingService::_dataContainerReference);
}

Task<std::string> BalancingService::InitializeAsync() {
    try {
        _dataContainer = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<BalancingDataContainer>(
            _dataContainerReference);
        co_return "";
    } catch (const std::exception& error) {
        // The exception is caught by reference, so typeid gives its actual class, not
        // std::exception.
        co_return SimpleTypeName(typeid(error)) + ": " + error.what();
    }
}

Task<std::string> MonoBalancingInitializer::InitializeAsync() {
    const auto service = Toolbox::Get<IBalancingService>().As<IAsyncInitializer>();
    // A balancing service that needs no asynchronous start counts as success.
    if (!service) co_return "";
    co_return co_await service->InitializeAsync();
}

}  // namespace VEK::Pelora::Balancing
