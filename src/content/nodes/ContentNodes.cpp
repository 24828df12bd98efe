/*
 * Graph nodes that fetch content while a graph runs and store the result in an output. Each gets
 * its service from the Toolbox at execution time, awaits it and reports success as a bool. The two
 * resource nodes share ResourceAsync to get from an id to its balancing asset; the scene object
 * node loads by guid and turns exceptions into a plain failure.
 */
#include "content/nodes/ContentNodes.h"

#include "app/api/Toolbox.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"

namespace VEK::Pelora {
namespace {

Task<Ref<ResourceBalancingAsset>> ResourceAsync(int id) {
    return Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<ResourceBalancingAsset>(id);
}

}  // namespace

void LoadSceneObjectByGuidNode::Describe(Type<LoadSceneObjectByGuidNode>& type) {
    type.Field("InGuidToLoad", &LoadSceneObjectByGuidNode::InGuidToLoad)
        .Field("OutSceneObject", &LoadSceneObjectByGuidNode::OutSceneObject);
}

std::string LoadSceneObjectByGuidNode::Info() const {
    return fmt::format("{0} = await loader.LoadAssetByGuidAsync<SceneObject>({1});", OutSceneObject, InGuidToLoad);
}

Task<bool> LoadSceneObjectByGuidNode::OnExecuteAsync() {
    try {
        // The load is awaited before Set runs, so a load that throws leaves the output at its
        // earlier value.
        OutSceneObject.Set(
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(InGuidToLoad.Get()));
        // A load that ends without an object counts as a failure too; by then the output has been
        // overwritten with null.
        co_return OutSceneObject.Get() != nullptr;
    } catch (const std::exception&) {
        co_return false;
    }
}

void GetResourceIconGuid::Describe(Type<GetResourceIconGuid>& type) {
    type.Field("InResourceId", &GetResourceIconGuid::InResourceId)
        .Field("OutImageGuid", &GetResourceIconGuid::OutImageGuid);
}

std::string GetResourceIconGuid::Info() const {
    return fmt::format("{0} = {1}.GetImage({2})", OutImageGuid, "ResourceBalancingAsset", InResourceId);
}

Task<bool> GetResourceIconGuid::OnExecuteAsync() {
    // There is no catch here, so an exception from the lookup leaves through the task instead of
    // becoming false.
    OutImageGuid.Set((co_await ResourceAsync(InResourceId.Get()))->IconRef());
    co_return true;
}

void GetResourceNameLocaKey::Describe(Type<GetResourceNameLocaKey>& type) {
    type.Field("InResourceId", &GetResourceNameLocaKey::InResourceId)
        .Field("OutNameLocalizationKey", &GetResourceNameLocaKey::OutNameLocalizationKey);
}

Task<bool> GetResourceNameLocaKey::OnExecuteAsync() {
    // The local handle holds on to the resource while the second await, for its name key, is
    // pending.
    const Ref<ResourceBalancingAsset> resource = co_await ResourceAsync(InResourceId.Get());
    OutNameLocalizationKey.Set(co_await resource->GetNameLocaKeyAsync(Toolbox::Get<IAssetsLoader>()));
    co_return true;
}

}  // namespace VEK::Pelora
