/*
 * Compares what the client's services and field records hold with the account as the server stores
 * it. It works on a loaded copy, so trimming that copy leaves the account alone.
 */
#include <gmock/gmock.h>

#include "content/api/QuestBalancingAsset.h"
#include "dialogue/api/IQuestService.h"
#include "engine/entities/EntityWorld.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/IStickerService.h"
#include "farming/fields/FieldRecords.h"
#include "support/game/GameTest.h"
#include "world/api/IPlayerService.h"

namespace Testing {

using namespace VEK::Pelora;

void GameTest::ExpectMirrorEqualsServer() {
    Player stored = StoredPlayer();

    std::map<int, std::int64_t> items;
    for (const InventoryItem& item : Toolbox::Get<IInventoryService>()->GetAllItems()) items[item.ItemId] = item.Amount;
    // An amount of zero on the server counts as not owning the item: {5: 0, 7: 3} is compared as
    // {7: 3}. The client's side is not trimmed, so a zero there still fails.
    std::erase_if(stored.items, [](const auto& item) { return item.second == 0; });
    EXPECT_EQ(items, stored.items);

    EXPECT_THAT(Toolbox::Get<IStickerService>()->GetAllOwnedStickers(),
                testing::UnorderedElementsAreArray(stored.stickers));
    EXPECT_EQ(Toolbox::Get<IPlayerService>()->Level(), stored.level);
    EXPECT_EQ(Toolbox::Get<IPlayerService>()->Xp(), stored.xp);

    const auto quests = Toolbox::Get<IQuestService>();
    // Equal counts rule out extra quests on the client, and the loop then finds the ones that
    // differ.
    EXPECT_EQ(quests->GetAllActiveQuests().size(), stored.openQuests.size());
    for (const auto& [questId, quest] : stored.openQuests) {
        EXPECT_TRUE(quests->GetQuestTaskInfo(quest.taskId).IsActive) << "task " << quest.taskId;
    }

    // Only fields with a record in the active world are compared.
    for (const FarmFieldSpot& field : DefaultWorld()->With<>().Records<FarmFieldSpot>()) {
        EXPECT_EQ(field.Status, stored.fields[field.Id].status) << "field " << field.Id;
    }
    for (const FarmFieldPlant& plant : DefaultWorld()->With<>().Records<FarmFieldPlant>()) {
        EXPECT_EQ(plant.RecipeId, stored.fields[plant.FieldSlotId].recipeId) << "field " << plant.FieldSlotId;
    }
}

}  // namespace Testing
