/*
 * Checks how an ordered list of resource ids turns into sort positions, and how trade rows are
 * ranked by them. Every test builds the service from asset text through one helper, so the list
 * written in the test is all the order there is. The row comparison then runs on that same
 * service.
 */
#include <gtest/gtest.h>

#include "farming/api/IResourceSortingService.h"
#include "farming/merchants/TradeItem.h"
#include "support/game/ServiceTest.h"

namespace VEK::Pelora {
namespace {

class ResourceSorting : public Testing::ServiceTest {
protected:
    // The ids are pasted into the asset text as they are, so they need their brackets. The asset
    // goes in before the lookup that is to find the service.
    Ref<IResourceSortingService> Sorting(const std::string& ids) {
        AddServiceAsset("{asset: ResourceSortingService, _resourceIdsInOrder: " + ids + "}");
        return Toolbox::Get<IResourceSortingService>();
    }
};

TEST_F(ResourceSorting, AnswersEachPositionAndZeroForAnUnlistedResource) {
    const auto sorting = Sorting("[7, 3, 9]");
    // The unlisted 42 answers 0, just as 7 does at the head of the list, so a position alone does
    // not tell the two apart.
    const std::pair<int, int> positions[] = {{3, 1}, {9, 2}, {7, 0}, {42, 0}};
    for (const auto& [id, position] : positions) EXPECT_EQ(sorting->GetSortingOrderForResourceId(id), position) << id;
    EXPECT_EQ(sorting->ResourceCount(), 3);
    EXPECT_EQ(sorting->GetResourceIdAtIndex(2), 9);
    // One past the end gives the invalid id, while a negative index throws.
    EXPECT_EQ(sorting->GetResourceIdAtIndex(3), IResourceSortingService::kInvalidResourceId);
    EXPECT_ANY_THROW(sorting->GetResourceIdAtIndex(-1));
}

// A resource listed twice keeps its first position, whatever was asked before: an order that depended on the
// questions asked would sort one list differently from one screen to the next.
TEST_F(ResourceSorting, AResourceListedTwiceKeepsItsFirstPosition) {
    const auto sorting = Sorting("[7, 3, 7]");
    EXPECT_EQ(sorting->GetSortingOrderForResourceId(42), 0);
    // In [7, 3, 7] the resource 7 could answer 0 or 2; the first place counts.
    EXPECT_EQ(sorting->GetSortingOrderForResourceId(7), 0);
    EXPECT_EQ(sorting->GetSortingOrderForResourceId(3), 1);
}

TEST_F(ResourceSorting, WhatThePlayerOwnsNoneOfSellsLast) {
    const TradeItemComparer comparer{Sorting("[7, 3]")};
    const auto row = [](int typeId, std::int64_t owned) {
        Owned<TradeItem> item = MakeOwned<TradeItem>();
        item->TypeId = typeId;
        item->OwnAmount = owned;
        return item;
    };
    // With nothing owned of either, the list decides: 7 at position 0 comes before 3 at position
    // 1.
    EXPECT_LT(comparer.CompareSell(*row(7, 0), *row(3, 0)), 0);
    // Owning 4 of resource 3 outweighs the better position of 7, in both directions of the call.
    EXPECT_GT(comparer.CompareSell(*row(7, 0), *row(3, 4)), 0);
    EXPECT_LT(comparer.CompareSell(*row(3, 4), *row(7, 0)), 0);
    // Once both are owned the amounts 2 and 4 play no part, and the position decides again.
    EXPECT_LT(comparer.CompareSell(*row(7, 2), *row(3, 4)), 0);
}

}  // namespace
}  // namespace VEK::Pelora
