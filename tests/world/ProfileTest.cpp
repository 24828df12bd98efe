/*
 * The player's level and name are checked as they arrive from the server, along with the startup
 * step that depends on them. Level records go straight to the player service, while the startup
 * step requests player info from a test server whose replies are forced. The step then switches on
 * one of two child branches, and the text it returns is empty on success.
 */
#include <gmock/gmock.h>
#include "app/api/Initializers.h"
#include "net/schema/Hex.h"
#include "net/schema/SubMessages.pb.h"
#include "support/game/ConnectedTest.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {

namespace {

class Profile : public Testing::ConnectedTest {
protected:
    LevelDifference Reach(int level, std::int64_t xp) {
        Protobuf::LevelParam record;
        record.set_level(level);
        record.set_xptotal(xp);
        return player->HandleLevel(record);
    }

    const Ref<IPlayerService> player = Toolbox::Get<IPlayerService>();
};

TEST_F(Profile, ALevelSpansFromItsThresholdToTheNext) {
    EXPECT_EQ(Reach(1, 7), (LevelDifference{1, 0, 50, 7}));
    EXPECT_EQ(Reach(2, 60), (LevelDifference{2, 50, 130, 60}));
    // The last threshold is 2300, and -1 stands for the absent next one. Level 11 lies past it but
    // keeps its own number with the same span.
    EXPECT_EQ(Reach(10, 2400), (LevelDifference{10, 2300, -1, 2400}));
    EXPECT_EQ(Reach(11, 2400), (LevelDifference{11, 2300, -1, 2400}));
    EXPECT_EQ(player->Xp(), 2400);
}

TEST(LevelDifferences, MergeOnTheSameLevelAndOtherwiseKeepTheHigher) {
    const LevelDifference lower{4, 250, 420, 400, 30}, first{5, 420, 650, 520, 10}, second{5, 420, 650, 500, 30, true};
    EXPECT_EQ(lower.Merge(first), first);
    EXPECT_EQ(first.Merge(lower), first);
    // On the same level the fifth values add up, 10 + 30 = 40, the flag is kept if the second has
    // it, and the experience stays at 520. On different levels the lower one's 30 is dropped,
    // whichever side it is on.
    EXPECT_EQ(first.Merge(second), (LevelDifference{5, 420, 650, 520, 40, true}));
}

TEST_F(Profile, APlayerWithoutANameTakesTheBranchThatAsksForOne) {
    LogIn();
    const auto tree = Spawn(R"(
        PlayerInfoInitializer: {_playerCustomizeInitializer: ^Naming, _defaultInitializer: ^Usual}
        children: [{name: Naming, active: false}, {name: Usual}])");
    const auto step = tree->GetComponent<IAsyncInitializer>();

    server.ForceStatus(CommandCode::PlayerInfo, StatusCode::Ok, Hex("12 01 41"));
    EXPECT_THAT(Await(step->InitializeAsync()), testing::HasSubstr("lacks its LevelParam"));
    // The name from the reply is stored although the step fails for want of a level.
    EXPECT_EQ(std::pair(player->PlayerName(), player->Level()), std::pair(std::string("A"), 0));

    server.ForceStatus(CommandCode::PlayerInfo, StatusCode::Ok, Hex("12 01 41 9A 06 02 08 03"));
    EXPECT_EQ(Await(step->InitializeAsync()), "");
    EXPECT_EQ(std::pair(player->PlayerName(), player->Level()), std::pair(std::string("A"), 3));
    EXPECT_FALSE(tree->Find("Naming")->IsActiveSelf());

    // The forced reply served one request only. This one is answered without a name, which
    // switches the branches over.
    EXPECT_EQ(Await(step->InitializeAsync()), "");
    EXPECT_TRUE(tree->Find("Naming")->IsActiveSelf());
    EXPECT_FALSE(tree->Find("Usual")->IsActiveSelf());
}

TEST_F(Profile, AnEmptyPlayerInfoReplyStillAsksForANameBeforeItFailsTheStep) {
    LogIn();
    const auto tree = Spawn(R"(
        PlayerInfoInitializer: {_playerCustomizeInitializer: ^Naming, _defaultInitializer: ^Usual}
        children: [{name: Naming, active: false}, {name: Usual}])");
    player->SetPlayerName("Old");
    server.ForceStatus(CommandCode::PlayerInfo, StatusCode::Ok);
    EXPECT_THAT(Await(tree->GetComponent<IAsyncInitializer>()->InitializeAsync()),
                testing::HasSubstr("lacks its LevelParam"));
    EXPECT_TRUE(tree->Find("Naming")->IsActiveSelf());
    EXPECT_FALSE(tree->Find("Usual")->IsActiveSelf());
    // The old name is overwritten before the branch is chosen, and the missing level is reported
    // only after that, so a failed step still leaves the naming branch active.
    EXPECT_EQ(player->PlayerName(), "");
    EXPECT_EQ(player->Level(), 0);
}

}  // namespace

}  // namespace VEK::Pelora
