#include <gmock/gmock.h>

#include "app/api/Toolbox.h"
#include "engine/graphs/GraphOwner.h"
#include "presentation/api/IUiServiceNew.h"
#include "support/game/GameTest.h"
#include "world/api/IPlayerService.h"
#include "world/api/XpGainHelper.h"

namespace {

using namespace VEK::Pelora;
using LocalServer::CommandCode;
using LocalServer::StatusCode;

class LevelUpTest : public Testing::GameTest {
protected:
    /// As after an answer that brought enough XP for level 3.
    Task<> EarnTwoLevels() {
        EnterGame();
        Player player = StoredPlayer();
        player.xp = 140;
        server.SavePlayer(player);
        return XpGainHelper().DisplayFullXpGainAsync({1, 0, 50, 140, 140, true});
    }

    void Take(const std::string& slot) {
        WaitForObject("LevelUpDialog/Hint");
        RunFor(0.2f);
        hands.Click(slot);
        hands.Click("TakeReward");
    }
};

TEST_F(LevelUpTest, TwoLevelsBringTwoChoicesBeforeTheDisplayEnds) {
    const Task<> display = EarnTwoLevels();
    WaitForText("Choose your reward");
    RunFor(1);
    hands.Click("Slot3");
    hands.Click("Slot1");
    Photograph("level-up");
    hands.Click("TakeReward");
    Take("Slot2");
    EXPECT_FALSE(display.IsCompleted());
    Await(display);

    EXPECT_EQ(server.CountOf(CommandCode::PlayerLevelUp), 2);
    EXPECT_EQ(Toolbox::Get<IPlayerService>()->Level(), 3);
    EXPECT_TRUE(StoredPlayer().stickers.contains(4));
    WaitForObject("Pellet/Amount");
}

TEST_F(LevelUpTest, ALevelUpLeftPendingIsOfferedAtTheNextStart) {
    StartClientAs([](Player& player) {
        player.name = "Robin";
        player.xp = 60;
    });
    WaitForObject("LevelUpDialog");
    RunFor(3);
    Photograph("level-up-at-start");
    Take("Slot1");
    WaitFor("the level", [this] { return StoredPlayer().level == 2; });
}

TEST_F(LevelUpTest, ADialogClosedWithoutAChoiceEndsTheDisplay) {
    const Task<> display = EarnTwoLevels();
    WaitForText("Choose your reward");
    Toolbox::Get<IUiServiceNew>()->CloseAllAsync();
    EXPECT_THROW(Await(display), std::runtime_error);
    EXPECT_EQ(server.CountOf(CommandCode::PlayerLevelUp), 0);
}

TEST_F(LevelUpTest, AConfirmationGraphThatFailsClosesTheDialog) {
    const Task<> display = EarnTwoLevels();
    Take("Slot1");
    WaitForObject("LevelUpDialog/Screen")->GetComponent<GraphOwner>()->StopBehaviour(false);
    EXPECT_THROW(Await(display), std::runtime_error);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("did not succeed"));
    EXPECT_FALSE(IsShown("Level up!"));
}

TEST_F(LevelUpTest, WithNoRewardOnOfferNoDialogOpens) {
    server.ForceStatus(CommandCode::PlayerLevelChoices, StatusCode::Ok);
    Await(EarnTwoLevels());
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("no reward is offered"));
    EXPECT_FALSE(IsShown("Choose your reward"));
    EXPECT_EQ(server.CountOf(CommandCode::PlayerLevelUp), 0);
}

}  // namespace
