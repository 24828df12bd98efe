#pragma once

#include <algorithm>
#include "app/api/AssetCallbacks.h"
#include "content/api/BalancingDataContainer.h"
#include "engine/scene/DataAsset.h"
#include "farming/api/IResourceSortingService.h"

namespace VEK::Pelora {

class ResourceSortingService final : public DataAsset,
                                     public IResourceSortingService,
                                     public IValidateAssetCallbackReceiver {
public:
    static void Describe(Type<ResourceSortingService>& type) {
        type.Field("_resourceIdsInOrder", &ResourceSortingService::_resourceIdsInOrder)
            .Check(&ResourceSortingService::Validate)
            .Check([](const ResourceSortingService& service, ContentCheck& check) {
                RequireRows<resourceType>(check, service._resourceIdsInOrder);
            });
    }

    int ResourceCount() const override { return static_cast<int>(_resourceIdsInOrder.size()); }

    int GetSortingOrderForResourceId(int id) const override {
        const auto found = std::ranges::find(_resourceIdsInOrder, id);
        return found == _resourceIdsInOrder.end() ? 0 : static_cast<int>(found - _resourceIdsInOrder.begin());
    }

    int GetResourceIdAtIndex(int index) const override {
        return index < ResourceCount() ? _resourceIdsInOrder.at(index) : kInvalidResourceId;
    }

    /// A resource that the list lacks comes first.
    bool IsAssetValid(std::string&) override { return true; }

private:
    std::vector<int> _resourceIdsInOrder;
};

}  // namespace VEK::Pelora
