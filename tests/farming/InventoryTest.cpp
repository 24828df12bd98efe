/*
 * Drives the inventory, sticker and requirement services through their interfaces and checks
 * amounts, differences, list order and events. The fixture counts inventory and sticker events in
 * one counter, so an expected count is the sum of both. Inventory changes go in as wire items with
 * a version, while stickers come from a server answer or from direct calls. The requirement test
 * compares costs with amounts that it has stored first.
 */
#include <gmock/gmock.h>
#include "farming/api/IInventoryService.h"
#include "farming/api/IRequirementService.h"
#include "farming/api/IStickerService.h"
#include "farming/api/InventoryUpdatedEvent.h"
#include "farming/api/StickerInfoMessage.h"
#include "farming/api/StickersUpdatedEvent.h"
#include "net/schema/Hex.h"
#include "net/schema/SubMessages.pb.h"
#include "support/game/ConnectedTest.h"

namespace VEK::Pelora {

namespace {

using enum InventoryItemDifferenceSettings;
using Differences = std::vector<InventoryItemDifference>;

constexpr int kWood = 2, kStone = 3, kWater = 4;

// Each number is followed by the flag that makes it count.
resourceAmountType Cost(int resourceId, int amount) {
    return {resourceId, true, amount, true};
}

class Inventory : public Testing::ConnectedTest {
protected:
    Inventory() {
        const auto events = Toolbox::Get<IEventsDispatcher>();
        events->AddListener<InventoryUpdatedEvent>([this] { ++updates; });
        events->AddListener<StickersUpdatedEvent>([this] { ++updates; });
    }

    // Collects into a fresh list, so the result holds the differences of this call alone. An
    // exception from the service passes through to the test.
    Differences Update(std::initializer_list<std::pair<int, std::int64_t>> totals, int version,
                       InventoryItemDifferenceSettings settings = AddAllDifferences) {
        WireList<Protobuf::ItemParam> items;
        for (const auto& [id, amount] : totals) {
            Protobuf::ItemParam& item = *items.Add();
            item.set_typeid_(id);
            item.set_amount(amount);
        }
        Differences differences;
        inventory->UpdateInventory(items, version, differences, settings);
        return differences;
    }

    const Ref<IInventoryService> inventory = Toolbox::Get<IInventoryService>();
    const Ref<IStickerService> stickers = Toolbox::Get<IStickerService>();
    int updates = 0;
};

TEST_F(Inventory, OnlyANewerAnswerReplacesAnAmount) {
    // Stone goes from nothing to 0, which is no difference.
    EXPECT_EQ(Update({{kWood, 5}, {kStone, 0}}, 9), (Differences{{kWood, 5}}));
    // An equal version is not newer, so wood stays at 5.
    EXPECT_EQ(Update({{kWood, 1}}, 9), Differences());
    // Versions are kept for each item: 7 is too old for wood, which has 9, but water had no amount
    // yet and takes it.
    EXPECT_EQ(Update({{kWood, 1}, {kWater, 2}}, 7), (Differences{{kWater, 2}}));
    // Wood falls from 5 to 3, which is stored but not reported; water rises from 2 to 4 and
    // reports 2.
    EXPECT_EQ(Update({{kWood, 3}, {kWater, 4}}, 10, IgnoreNegatives), (Differences{{kWater, 2}}));
    // The -3 shows that the call before did store wood as 3. Water's rise of 16 is left out.
    EXPECT_EQ(Update({{kWood, 0}, {kWater, 20}}, 11, IgnorePositives), (Differences{{kWood, -3}}));
    // Wood and stone, both at 0, are not listed.
    EXPECT_EQ(inventory->GetAllItems(), (std::vector<InventoryItem>{{kWater, 20, 20, 11}}));
    // One event for each of the five calls, even the second, which changed nothing.
    EXPECT_EQ(updates, 5);

    // Water at 20 can take no more, while wood at 0 can.
    EXPECT_FALSE(inventory->CouldCollectItem(kWater));
    EXPECT_TRUE(inventory->CouldCollectItem(kWood));
}

TEST_F(Inventory, AnUnknownResourceFailsTheRestOfItsUpdate) {
    EXPECT_THROW(Update({{kWood, 1}, {999, 1}, {kStone, 1}}, 1), MissingObjectError);
    // Wood came before the unknown id and stays; stone came after it and is never reached. The
    // exception also keeps the event from being sent.
    EXPECT_EQ(inventory->GetAllItems().size(), 1U);
    EXPECT_EQ(updates, 0);
}

TEST_F(Inventory, StickersFollowOnlyTheOwnPlayersList) {
    LogIn();
    Await(Send(StickerInfoMessage::Create()));
    server.ForceStatus(CommandCode::StickerInfo, StatusCode::Ok, Hex("08 01 12 01 07"));
    Await(Send(StickerInfoMessage::Create()));
    // The forced second answer leaves the list as the first one set it.
    EXPECT_EQ(stickers->GetAllOwnedStickers(), std::vector{1});

    const std::vector ids{3, 1, 3};
    std::vector<int> added;
    stickers->AddOwnedStickers({ids.begin(), ids.end()}, added);
    // Sticker 1 is already owned, and 3 is reported once although it is listed twice.
    EXPECT_EQ(added, std::vector{3});
    stickers->SetAllOwnedStickers({});
    EXPECT_FALSE(stickers->HasSticker(1));
    // The addition and the clearing send one event each, which leaves a single one for the login
    // and both answers.
    EXPECT_EQ(updates, 3);
}

TEST_F(Inventory, ReplacedStickersKeepTheListAsItCameAndAddedOnesAreOwnedOnce) {
    const auto ids = [](std::vector<int> list) { return IStickerService::Ids(list.begin(), list.end()); };
    stickers->SetAllOwnedStickers(ids({1}));
    std::vector<int> differences;
    stickers->SetAllOwnedStickers(ids({3, 1, 3}), differences);
    // Differences are taken against the stickers owned before the call, here only 1, so both
    // entries of 3 count as new.
    EXPECT_EQ(differences, (std::vector{3, 3}));
    EXPECT_EQ(stickers->GetAllOwnedStickers(), (std::vector{3, 1, 3}));

    stickers->AddOwnedStickers(ids({2, 3, 2}));
    // Adding drops repeats and keeps the order of first appearance: 3, 1, 3 followed by 2, 3, 2
    // becomes 3, 1, 2.
    EXPECT_EQ(stickers->GetAllOwnedStickers(), (std::vector{3, 1, 2}));
    EXPECT_TRUE(stickers->HasSticker(1));
    EXPECT_EQ(updates, 3);
}

TEST_F(Inventory, EachStickerChangeIsWholeWhenItIsAnnouncedAndOnlyAddsToTheDifferences) {
    std::vector<int> announced;
    bool ownedWhenAnnounced = false;
    // Runs while the change is being made, so the list and the lookup by id must both be up to
    // date before the event is sent.
    Toolbox::Get<IEventsDispatcher>()->AddListener<StickersUpdatedEvent>([&] {
        announced = stickers->GetAllOwnedStickers();
        ownedWhenAnnounced = std::ranges::all_of(announced, [&](int id) { return stickers->HasSticker(id); });
    });
    enum Change { Replace, Add };
    // The steps build on each other, so their order matters. The array is the list expected after
    // the step, and the new ones are what the step appends to the differences: with only 2 owned,
    // replacing by 5, 5, 2 reports 5 twice.
    const struct {
        Change change;
        std::vector<int> ids;
        std::vector<int> array;
        std::vector<int> newOnes;
    } steps[] = {
        {Replace, {3, 1, 3}, {3, 1, 3}, {3, 1, 3}},
        {Replace, {2}, {2}, {2}},
        {Add, {2}, {2}, {}},
        {Replace, {5, 5, 2}, {5, 5, 2}, {5, 5}},
        // Adding makes the list of what is owned, each once, even when nothing is new.
        {Add, {}, {5, 2}, {}},
        {Add, {7, 5, 7}, {5, 2, 7}, {7}},
    };
    for (const bool withDifferences : {false, true}) {
        // Both passes have to start with nothing owned, or the first step would report fewer new
        // stickers.
        stickers->SetAllOwnedStickers({});
        for (const auto& [change, ids, array, newOnes] : steps) {
            SCOPED_TRACE(::testing::PrintToString(ids));
            const IStickerService::Ids list(ids.begin(), ids.end());
            // The 9 stands for an entry from earlier use; it must still come first after the call.
            std::vector<int> differences{9};
            const int updatesBefore = updates;
            if (change == Replace && withDifferences) stickers->SetAllOwnedStickers(list, differences);
            if (change == Replace && !withDifferences) stickers->SetAllOwnedStickers(list);
            if (change == Add && withDifferences) stickers->AddOwnedStickers(list, differences);
            if (change == Add && !withDifferences) stickers->AddOwnedStickers(list);
            EXPECT_EQ(updates, updatesBefore + 1);
            EXPECT_EQ(stickers->GetAllOwnedStickers(), array);
            EXPECT_EQ(announced, array);
            EXPECT_TRUE(ownedWhenAnnounced);
            // Checks the lookup for ids that are gone as well: once 2 has replaced the list,
            // neither 1 nor 3 may be found.
            for (const int id : {1, 3}) EXPECT_EQ(stickers->HasSticker(id), std::ranges::count(array, id) > 0) << id;
            if (!withDifferences) continue;
            std::vector<int> expected{9};
            expected.insert(expected.end(), newOnes.begin(), newOnes.end());
            EXPECT_EQ(differences, expected);
        }
    }
}

TEST_F(Inventory, RequirementsNameAllThatIsMissingInDisplayOrder) {
    using enum RequirementResult::Status;
    // This display order, not the order of the costs, decides how missing resources are listed.
    AddServiceAsset("{asset: ResourceSortingService, _resourceIdsInOrder: [4, 3, 2]}");
    AddServiceAsset("{asset: RequirementService}");
    const auto requirements = Toolbox::Get<IRequirementService>();
    Toolbox::Get<IPlayerService>()->HandleLevel(Protobuf::Parse<Protobuf::LevelParam>(Hex("08 02")));
    Update({{kWood, 3}, {kWater, 1}}, 1);

    const RequirementsQuery unmet{
        {.stickerId = 5, .stickerIdSpecified = true, .playerLevel = 3, .playerLevelSpecified = true},
        {Cost(kWood, 5), Cost(kWater, 1), Cost(kStone, 4)}};
    const RequirementResult result = requirements->GetRequirementDetails(unmet);
    EXPECT_EQ(std::pair(result.StickerIdMissing, result.LevelThatWasRequired), std::pair(5, 3));
    // Wood lacks 5 - 3 = 2 and stone 4 - 0 = 4, while water has exactly the 1 it needs. Stone is
    // listed first because 3 comes before 2 in the display order.
    EXPECT_EQ(result.ResourcesMissing, (Differences{{kStone, 4}, {kWood, 2}}));
    EXPECT_FALSE(result.DoesFulfillAllRequirements());
    // Without a sticker or level the costs alone still fail.
    EXPECT_FALSE(requirements->AreRequirementsMet({.Costs = unmet.Costs}));

    // Exactly enough is enough, and a number without its flag asks for nothing.
    const RequirementsQuery met{{.stickerId = 5, .playerLevel = 2, .playerLevelSpecified = true}, {Cost(kWood, 3)}};
    EXPECT_TRUE(requirements->AreRequirementsMet(met));
    const RequirementResult fine = requirements->GetRequirementDetails(met);
    // The sticker's flag was left unset, so its number 5 is not checked.
    EXPECT_EQ(std::tuple(fine.Sticker, fine.Level, fine.Resources),
              std::tuple(NotRequired, RequirementMet, RequirementMet));
    EXPECT_EQ(Await(requirements->GetExpectedFloatingTextAsync(fine)), "");
}

}  // namespace

}  // namespace VEK::Pelora
