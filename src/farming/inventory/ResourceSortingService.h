/*
 * Holds the display order of resources as a list of ids, where an id's position is its rank.
 * Lookups go both ways, from id to position and from position to id. Describe binds the list to
 * its field and attaches content checks, which compare it with the balancing tables so that the
 * lookups can rely on a complete list without repeats.
 */
#pragma once

#include <fmt/core.h>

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
                // Checks the listed ids against the resource rows; CheckListsEveryResource looks
                // the other way, from the rows to the list.
                RequireRows<resourceType>(check, service._resourceIdsInOrder);
            })
            .Check(&ResourceSortingService::CheckListsEveryResource)
            .Check(&ResourceSortingService::CheckListsEachResourceOnce);
    }

    int ResourceCount() const override { return static_cast<int>(_resourceIdsInOrder.size()); }

    // With the list 40, 10, 30, id 10 gives 1. An id that is not listed gives 0, the same rank as
    // the first entry, so the result alone does not tell whether the id is listed.
    int GetSortingOrderForResourceId(int id) const override {
        const auto found = std::ranges::find(_resourceIdsInOrder, id);
        return found == _resourceIdsInOrder.end() ? 0 : static_cast<int>(found - _resourceIdsInOrder.begin());
    }

    int GetResourceIdAtIndex(int index) const override {
        // Indexes count from zero and must not be negative: in a list of three, 2 is the last
        // entry and 3 gives kInvalidResourceId, while -1 makes at() throw.
        return index < ResourceCount() ? _resourceIdsInOrder.at(index) : kInvalidResourceId;
    }

    /// A resource that the list lacks comes first.
    bool IsAssetValid(std::string&) override { return true; }

private:
    /// One that the list lacks would stand first wherever resources are listed.
    void CheckListsEveryResource(ContentCheck& check) const {
        // Resources may be spread over several containers, so every one is searched.
        for (const Ref<BalancingDataContainer>& tables : check.All<BalancingDataContainer>()) {
            for (const Owned<resourceType>& resource : tables->GetBalancingDataOfType<resourceType>()) {
                if (std::ranges::count(_resourceIdsInOrder, resource->id) > 0) continue;
                const std::string where = OriginOf(*resource).Where();
                const std::string fault = fmt::format(
                    "_resourceIdsInOrder leaves out {} {} ({}){}; list every resource, where it should stand",
                    TypeNameOf<resourceType>(), resource->id, resource->name, where.empty() ? "" : ", at " + where);
                const Origin at = OriginOf(_resourceIdsInOrder);
                // The fault is reported at the list's own place; if no file is known for that, it
                // goes to the check itself.
                if (!at.file) check.Fail(fault);
                at.Fail(fault);
            }
        }
    }

    /// One listed twice would be shown twice wherever resources are listed, and would stand at its first place.
    void CheckListsEachResourceOnce(ContentCheck& check) const {
        for (auto id = _resourceIdsInOrder.begin(); id != _resourceIdsInOrder.end(); ++id) {
            // Searches only the entries before this one, so getting id back means there is no
            // earlier match. In 5, 8, 5 the third entry finds the first.
            const auto first = std::ranges::find(_resourceIdsInOrder.begin(), id, *id);
            if (first == id) continue;
            const Origin listAt = OriginOf(_resourceIdsInOrder);
            // The entry's own place is the more exact one; the place of the whole list stands in
            // when the entry has no file.
            const Origin at = OriginOf(*id).file ? OriginOf(*id) : listAt;
            const Origin firstAt = OriginOf(*first).file ? OriginOf(*first) : listAt;
            // A list written on one line has both entries at the same place.
            const std::string firstPlace = firstAt.Where() == at.Where() ? "" : firstAt.Where();
            // Stays empty when no table has the id, and the message then gives the number alone.
            std::string name;
            for (const Ref<BalancingDataContainer>& tables : check.All<BalancingDataContainer>()) {
                for (const Owned<resourceType>& resource : tables->GetBalancingDataOfType<resourceType>())
                    if (resource->id == *id) name = fmt::format(" ({})", resource->name);
            }
            // Positions are counted from one for the reader: a repeat at indexes 0 and 2 is
            // reported as entries 1 and 3.
            const std::string fault = fmt::format(
                "_resourceIdsInOrder lists {} {}{} twice, as its entries {} and {}{}; keep the one where it should "
                "stand",
                TypeNameOf<resourceType>(), *id, name, first - _resourceIdsInOrder.begin() + 1,
                id - _resourceIdsInOrder.begin() + 1, firstPlace.empty() ? "" : ", here and at " + firstPlace);
            if (!at.file) check.Fail(fault);
            at.Fail(fault);
        }
    }

    // Reordering these ids changes the display order; their numeric values play no part in it.
    std::vector<int> _resourceIdsInOrder;
};

}  // namespace VEK::Pelora
