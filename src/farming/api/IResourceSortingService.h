#pragma once

#include "content/api/BalancingRecords.h"
#include "farming/api/InventoryItem.h"

namespace VEK::Pelora {

/// The one order in which resources are listed everywhere.
class IResourceSortingService : public Engine::Interface {
public:
    static constexpr int kInvalidResourceId = -1;

    virtual int ResourceCount() const = 0;
    /// 0 for a resource that is not listed.
    virtual int GetSortingOrderForResourceId(int id) const = 0;
    /// `kInvalidResourceId` past the end; throws for a negative index.
    virtual int GetResourceIdAtIndex(int index) const = 0;
};

/// Orders records by their resource; `std::sort` takes it as it is.
template <class TRecord, int TRecord::* kResourceId>
class ResourceOrder {
public:
    explicit ResourceOrder(Engine::Ref<IResourceSortingService> sorting) : _sorting(std::move(sorting)) {}

    /// Negative when `left` comes first.
    int Compare(const TRecord& left, const TRecord& right) const {
        return _sorting->GetSortingOrderForResourceId(left.*kResourceId) -
               _sorting->GetSortingOrderForResourceId(right.*kResourceId);
    }
    bool operator()(const TRecord& left, const TRecord& right) const { return Compare(left, right) < 0; }

private:
    Engine::Ref<IResourceSortingService> _sorting;
};

using InventoryItemDifferenceComparator = ResourceOrder<InventoryItemDifference, &InventoryItemDifference::ItemId>;
using ResourceAmountComparator = ResourceOrder<resourceAmountType, &resourceAmountType::resourceId>;
using ResourceComparator = ResourceOrder<InventoryItem, &InventoryItem::ItemId>;

}  // namespace VEK::Pelora
