/*
 * Tests how the balancing service looks up rows by type and id, and how it tells a missing row
 * from a broken table. The fixture loads a container that maps row types to tables, and the tests
 * read it through IBalancingService. A missing row or type gives an empty result, while a repeated
 * id or a table of the wrong type makes the lookup by id throw.
 */
#include "content/api/BalancingDataContainer.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace VEK::Pelora {
namespace {

class BalancingTables : public Testing::EngineTest {
protected:
    BalancingTables() {
        RegisterBalancingTableTypes(Engine::TypeRegistry::Get());
        // The stickerType entry points at the quest table on purpose, and resourceType has no
        // entry at all.
        AddContent(
            {{"quests.yaml",
              "{asset: questsTypeSO, quest: [{id: 3, name: a, xpReward: 0}, {id: 1, requirements: {playerLevel: 2}}]}"},
             {"scenes.yaml", "{asset: scenesTypeSO, scene: [{id: 5}, {id: 7}]}"},
             {"all.yaml",
              "{asset: BalancingDataContainer, _dataEntries: [{Type: questType, Data: quests}, "
              "{Type: sceneType, Data: scenes}, {Type: stickerType, Data: quests}]}"}});
        tables = Load<BalancingDataContainer>("all");
    }

    Engine::Ref<IBalancingService> tables;
};

TEST_F(BalancingTables, ANumberIsSpecifiedExactlyWhenItIsWritten) {
    const auto written = tables->GetBalancingDataWithId<questType>(3);
    EXPECT_EQ(written->Name(), "a");
    // The reward is written as 0, so the flag follows the presence of the key and not its value.
    EXPECT_TRUE(written->xpRewardSpecified);
    EXPECT_FALSE(written->requirements.playerLevelSpecified);

    const auto other = tables->GetBalancingDataWithId<questType>(1);
    EXPECT_FALSE(other->xpRewardSpecified);
    EXPECT_TRUE(other->requirements.playerLevelSpecified);
    EXPECT_FALSE(other->requirements.stickerIdSpecified);
}

TEST_F(BalancingTables, WhatIsMissingIsEmptyAndWhatIsWrongThrows) {
    EXPECT_FALSE(tables->GetBalancingDataWithId<questType>(2));
    EXPECT_FALSE(tables->GetBalancingDataWithId<resourceType>(1));
    EXPECT_TRUE(tables->GetBalancingDataOfType<resourceType>().empty());

    // A table with an id twice, as the packer refuses it but a store may still hold it.
    auto& scenes = Load<Generated::Balancing::scenesTypeSO>("scenes")->rows;
    // The rows belong to the table that the container reads, so this third row shows up in its
    // count below.
    scenes.push_back(Engine::MakeOwned<sceneType>());
    scenes.back()->id = 5;
    // Id 7 is unique, yet the lookup fails because 5 occurs twice; the second attempt shows that
    // the failure lasts.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(tables->GetBalancingDataWithId<sceneType>(7), std::runtime_error);
    EXPECT_EQ(tables->GetBalancingDataOfType<sceneType>().size(), 3U);

    // The rows are quests and not stickers, so a lookup by id throws, while the listing comes back
    // empty.
    EXPECT_THROW(tables->GetBalancingDataWithId<stickerType>(1), std::bad_cast);
    EXPECT_TRUE(tables->GetBalancingDataOfType<stickerType>().empty());
}

TEST_F(BalancingTables, AnIdTwiceIsRefusedAtItsSecondRow) {
    EXPECT_THAT(
        [&] {
            AddContent(
                {{"more.yaml", "asset: scenesTypeSO\nscene:\n  - {id: 5}\n  - {id: 7}\n  - {id: 5}\n"},
                 {"more/all.yaml", "{asset: BalancingDataContainer, _dataEntries: [{Type: sceneType, Data: more}]}"}});
        },
        testing::ThrowsMessage<Engine::ContentError>(testing::StrEq(
            "more.yaml:5: Two sceneType records have the id 5, here and at more.yaml:3; give one of them "
            "another id")));
}

}  // namespace
}  // namespace VEK::Pelora
