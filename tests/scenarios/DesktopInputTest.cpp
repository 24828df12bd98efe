#include "ConversationTest.h"
#include "FarmTest.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "farming/merchants/MerchantItem.h"
#include "farming/merchants/TradeItem.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {
namespace {

using Protobuf::CommandCode;

/// What a player with a mouse and a keyboard does besides clicking once.
class DesktopInput : public FarmTest {
protected:
    static bool IsOpen(const std::string& name) { return static_cast<bool>(Testing::Hands::Find(name)); }

    void OpenShop() {
        Toolbox::Get<IPlayerService>()->Teleport({14.5f, 0, -1});
        RunFor(2);
        ClickWorld(WaitForObject("Merchant")->Position() + kUp * 2.0f);
        Press("TradeButton");
        WaitForObject("Goods/Ware");
        RunFor(1);
    }

    /// As a hand does it: the second press comes a moment after the first click, when that click has done its work.
    void DoubleClick(const std::string& name) {
        const Vector2 point = hands.PositionOf(name);
        hands.Click(point);
        RunFor(0.15f);
        Global<Input>().Push(MouseButtonEvent{point, true, MouseButton::Primary, 2});
        Step();
        hands.Release(point);
    }

    void ChooseWare(int resourceId) {
        for (const auto& ware : Testing::Hands::Find("Goods/Rows")->GetComponentsInChildren<MerchantItem>()) {
            if (ware->TradeItem()->TypeId == resourceId)
                hands.Click(Ui::ScreenPositionOf(ware->GetSceneObject()).value());
        }
        WaitForObject("Deal");
        RunFor(1);
    }
};

TEST_F(DesktopInput, TheSecondClickOfADoubleClickOnAClosingButtonReachesNothingBehindIt) {
    EnterGame([](Player& player) { player.items = {{kCoin, 12}, {kWood, 6}, {kStone, 4}, {kCarrot, 7}}; });

    OpenShop();
    Press("SellTab");
    RunFor(1);
    ChooseWare(kCarrot);
    DoubleClick("Deal");
    RunFor(1);
    Photograph("double-click-sell");
    EXPECT_EQ(server.CountOf(CommandCode::SellResourceToMerchant), 1);
    EXPECT_FALSE(IsOpen("Deal")) << "no second trade dialog behind the first";
    Press("LeaveShop");
    WaitUntilFree();

    Toolbox::Get<IPlayerService>()->Teleport({-14, 0, 9});
    RunFor(2);
    struct Case {
        std::string spot, action;
        CommandCode command;
    };
    for (const Case& each : {Case{"Buildings/Farm", "RepairButton", CommandCode::UnlockBuilding},
                             Case{"Buildings/Well", "UpgradeButton", CommandCode::UpgradeBuildingFeature}}) {
        SCOPED_TRACE(each.action);
        OpenMenu(each.spot, each.action);
        Choose(each.action);
        WaitForObject("Confirm");
        RunFor(1);
        const Vector3 standing = PlayerPosition();
        DoubleClick("Confirm");
        WaitFor("the answer", [&] { return server.CountOf(each.command) == 1; });
        WaitUntilFree();
        RunFor(2);
        EXPECT_EQ(server.CountOf(each.command), 1);
        EXPECT_LT(glm::distance(PlayerPosition(), standing), 0.1f) << "the second click walked the player off";
    }
}

TEST_F(DesktopInput, TheWheelOverTheConsoleScrollsItAndLeavesTheCameraAlone) {
    launch.hasConsole = true;
    EnterGame();
    hands.Stroke(Key::F1);
    hands.Type("help");
    hands.Stroke(Key::Enter);
    const auto output = Testing::Hands::Find("Output")->GetComponent<ScrollView>();
    const float height = Camera::Main()->Position().y;
    for (int notch = 0; notch < 4; ++notch) hands.Wheel(hands.PositionOf("Output"), 1);
    RunFor(0.3f);
    Photograph("console-wheel");
    EXPECT_LT(output->Offset(), output->MaxOffset()) << "the console scrolled";
    EXPECT_NEAR(Camera::Main()->Position().y, height, 0.01f) << "the game zoomed";
}

TEST_F(DesktopInput, EnterPressesADialogsMainButtonAndEscapeItsCloseButton) {
    StartClient();
    WaitForText("Type your name");
    RunFor(1);
    hands.Type("Rowan");
    WaitForText("A fine name!");
    hands.Stroke(Key::Enter);
    WaitFor("the name", [&] { return server.CountOf(CommandCode::ChangePlayerName) == 1; });

    EnterGame([](Player& player) { player.items = {{kWood, 6}}; });
    Toolbox::Get<IPlayerService>()->Teleport({-14, 0, 9});
    RunFor(2);
    Press("JournalButton");
    WaitForObject("JournalDialog");
    RunFor(1);
    hands.Stroke(Key::Escape);
    WaitFor("the journal to close", [] { return !IsOpen("JournalDialog"); });

    OpenMenu("Buildings/Farm", "RepairButton");
    for (const Key key : {Key::Escape, Key::Enter}) {
        if (!IsOpen("ContextMenu/RepairButton")) OpenMenu("Buildings/Farm", "RepairButton");
        Choose("RepairButton");
        WaitForObject("Confirm");
        RunFor(1);
        if (key == Key::Escape) Photograph("repair-before-escape");
        hands.Stroke(key);
        WaitUntilFree();
        EXPECT_FALSE(IsOpen("Confirm"));
    }
    WaitForObject("RepairedFarm");
    EXPECT_EQ(server.CountOf(CommandCode::UnlockBuilding), 1);
}

TEST_F(ConversationTest, EscapeTakesTheRewardsOfTheQuestCompleteCard) {
    EnterAtTask(203);
    const auto gardener = WaitForObject("Gardener");
    Toolbox::Get<IPlayerService>()->Teleport(gardener->Position() + Vector3(-3, 0, -5));
    RunFor(2);
    ClickWorld(gardener->Position() + Vector3(0, 2, 0));
    WaitForText("There you are");
    Choose(0);
    ReadOn();
    WaitForObject("AcceptRewards");
    RunFor(1);
    hands.Stroke(Key::Escape);
    ReadOn();
    WaitForObject("Pellet/Amount");
    EXPECT_EQ(Owns(kCarrotSeeds), 4);
    ExpectToWalk();
}

}  // namespace
}  // namespace VEK::Pelora
