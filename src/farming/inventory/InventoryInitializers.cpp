/*
 * Runs three start-up steps, two that request data from the server and one that loads the sorting
 * service, and reports how each ended as a text. FailureTextOf turns an exception into that text,
 * so a failed step does not throw at its caller.
 */
#include "farming/inventory/InventoryInitializers.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Log.h"
#include "farming/api/InventoryInfoMessage.h"
#include "farming/api/StickerInfoMessage.h"
#include "farming/inventory/ResourceSortingService.h"
#include "net/api/ISendNetworkMessage.h"

namespace VEK::Pelora {

namespace {

// Waits for the end without rethrowing and then reads the failure; an empty text stands for
// success.
Task<std::string> FailureTextOf(AnyTask step) {
    co_await WhenEnded(step);
    co_return step.Failure() ? MessageOf(step.Failure()) : "";
}

Task<> RegisterSortingAsync(std::string guid) {
    // Registration follows the load, so a failed load adds no tool.
    Toolbox::AddTool(Owned(co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<ResourceSortingService>(guid)));
}

}  // namespace

Task<std::string> MonoInventoryInitializer::InitializeAsync() {
    return FailureTextOf(Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(InventoryInfoMessage::Create()));
}

Task<std::string> MonoStickerInitializer::InitializeAsync() {
    return FailureTextOf(Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(StickerInfoMessage::Create()));
}

void MonoResourceSortingInitializer::Describe(Type<MonoResourceSortingInitializer>& type) {
    type.Base<FunnelStep>().Field("_resourceSortingService", &MonoResourceSortingInitializer::_resourceSortingService);
}

Task<std::string> MonoResourceSortingInitializer::InitializeAsync() {
    return FailureTextOf(RegisterSortingAsync(_resourceSortingService));
}

}  // namespace VEK::Pelora
