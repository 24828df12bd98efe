/*
 * Plays what a mouse and a keyboard add to single clicks: double clicks, the wheel, and the Enter
 * and Escape keys, on the farm, in the shop and in conversations. The recurring question is where
 * the input ends up: a second click must not reach what lay behind a view that the first one
 * closed, and a key has to act on the dialog in front. The tests judge this by the commands the
 * server counted, by the views still open and by how far the player has moved.
 */
#include "ConversationTest.h"
#include "FarmTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "farming/merchants/MerchantItem.h"
#include "farming/merchants/TradeItem.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {
namespace {

using Protobuf::CommandCode;

/// How long a hand takes between the two clicks of a double click.
constexpr float kBetweenClicks = 0.15f;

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

    // Needs the shop open on the tab that has the ware: it goes through the rows there and clicks
    // the one with that resource id. If none matches, nothing is clicked and the wait for Deal has
    // to find that out.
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
    // The first click sells and closes the dialog; the second, 0.15 seconds later, lands on the
    // shop behind it. One sale and no new trade dialog show that the shop did not take it.
    hands.DoubleClick("Deal", kBetweenClicks);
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
        hands.DoubleClick("Confirm", kBetweenClicks);
        // The count reaches one here and is checked again after two more seconds, so a second
        // request that comes late is caught too.
        WaitFor("the answer", [&] { return server.CountOf(each.command) == 1; });
        WaitUntilFree();
        RunFor(2);
        EXPECT_EQ(server.CountOf(each.command), 1);
        EXPECT_LT(glm::distance(PlayerPosition(), standing), 0.1f) << "the second click walked the player off";
    }
}

/// A double click on a button that closes its view ends as a single click does: its second click, which lands on what
/// lay behind the view, does nothing there.
TEST_F(DesktopInput, EveryButtonThatClosesItsViewEndsADoubleClickAsItsSingleClick) {
    EnterGame([](Player& player) {
        player.items = {{kCoin, 500}, {kWood, 6}, {kCarrot, 7}, {kCarrotSeeds, 3}};
        // Naming the key is enough: indexing adds the farm with its default state.
        player.buildings[kFarm];
        player.fields[1] = {.status = Protobuf::FieldStatusType::Plowed};
    });
    const auto toTheFarm = [this] {
        Toolbox::Get<IPlayerService>()->Teleport({-14, 0, 9});
        RunFor(2);
    };
    const auto toTheShop = [this](const std::string& tab, int ware) {
        OpenShop();
        Press(tab);
        RunFor(1);
        ChooseWare(ware);
    };
    struct Case {
        std::string button;
        std::function<void()> open;
    };
    // A case pairs a closing button with the way to bring it on screen. It runs twice, so that way
    // has to work again after the clearing up below.
    const Case cases[] = {
        {"Book/Close",
         [&] {
             toTheFarm();
             Press("JournalButton");
             WaitForObject("JournalDialog");
         }},
        {"LeaveShop", [&] { OpenShop(); }},
        {"CancelTrade", [&] { toTheShop("SellTab", kCarrot); }},
        {"Deal", [&] { toTheShop("BuyTab", kCarrotSeeds); }},
        {"SeedChooser/Close",
         [&] {
             toTheFarm();
             OpenMenu("Field1", "SowButton");
             Choose("SowButton");
             WaitForObject("SeedChooser/Close");
         }},
    };
    // LeaveShop and Deal are buttons that stand for the shop and the trade dialog: while the
    // button can be found, its view counts as open.
    const std::string views[] = {"JournalDialog", "LeaveShop", "Deal", "SeedChooser", "SeedMenu", "ContextMenu"};
    // What is open, where the player stands and how often the server was asked to trade or sow.
    const auto asked = [&] {
        return server.CountOf(CommandCode::BuyResourceFromMerchant) +
               server.CountOf(CommandCode::SellResourceToMerchant) + server.CountOf(CommandCode::SowFieldSpot);
    };
    // Set anew before each click, so that the requests in the state count from zero for the single
    // and the double click alike and the two can be compared.
    int askedBefore = 0;
    // Packs the outcome into one string. With the shop open, the player at x 14.5 and z -1 and one
    // request made, it reads "LeaveShop 145,-10 1"; positions are rounded to tenths so that a tiny
    // drift seldom makes a difference.
    const auto state = [&] {
        std::string open;
        for (const std::string& view : views) open += IsOpen(view) ? view + " " : "";
        const Vector3 at = PlayerPosition();
        return open + std::to_string(std::lround(at.x * 10)) + "," + std::to_string(std::lround(at.z * 10)) + " " +
               std::to_string(asked() - askedBefore);
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.button);
        std::string after[2];
        // The single click runs first and fills after[0], the double click fills after[1]; the
        // bool serves as the index.
        for (const bool isDouble : {false, true}) {
            each.open();
            RunFor(1);
            askedBefore = asked();
            const std::string before = state();
            isDouble ? hands.DoubleClick(each.button, kBetweenClicks) : hands.Click(each.button);
            RunFor(2);
            after[isDouble] = state();
            if (isDouble) Photograph("double-click-" + each.button.substr(0, each.button.find('/')));
            // Without this, a button that does nothing would pass, as both runs would end alike.
            EXPECT_NE(after[isDouble], before) << "the button did something";
            for (int tries = 0; tries < 3 && IsOpen("LeaveShop"); ++tries) {
                if (IsOpen("Deal")) Press("CancelTrade");
                RunFor(1);
                if (IsOpen("LeaveShop")) Press("LeaveShop");
                RunFor(1);
            }
            if (IsOpen("SeedChooser")) Press("SeedChooser/Close");
            WaitUntilFree();
        }
        EXPECT_EQ(after[1], after[0]);
    }
}

/// The console scrolls under the wheel, and the game zooms wherever the wheel turns, as it does over the world.
TEST_F(DesktopInput, TheWheelOverTheConsoleScrollsItAndZoomsTheGame) {
    launch.hasConsole = true;
    EnterGame();
    hands.Stroke(Key::F1);
    // The output of this command has to be longer than the console, or there would be nothing to
    // scroll.
    hands.Type("help");
    hands.Stroke(Key::Enter);
    const auto output = Testing::Hands::Find("Output")->GetComponent<ScrollView>();
    const float height = Camera::Main()->Position().y;
    for (int notch = 0; notch < 4; ++notch) hands.Wheel(hands.PositionOf("Output"), 1);
    RunFor(0.2f);
    Photograph("console-wheel");
    EXPECT_LT(output->Offset(), output->MaxOffset()) << "the console scrolled";
    EXPECT_LT(Camera::Main()->Position().y, height - 5) << "the game zoomed";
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
    // Escape goes first, since Enter repairs the farm and then there is nothing left to repair.
    for (const Key key : {Key::Escape, Key::Enter}) {
        // Escape on the confirmation may leave the context menu open, so the menu is opened again
        // just when its button is gone.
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

TEST_F(DesktopInput, EnterAndEscapeOnTheShopTheTradeTheSeedsAndTheWellsUpgrade) {
    EnterGame([](Player& player) {
        player.items = {{kCoin, 500}, {kWood, 20}, {kStone, 20}, {kCarrot, 7}, {kCarrotSeeds, 3}};
        player.buildings[kFarm];
        player.fields[1] = {.status = Protobuf::FieldStatusType::Plowed};
    });
    const auto toTheFarm = [this] {
        // The trade cases leave the shop open, so it has to be closed before the player is moved
        // to the farm.
        if (IsOpen("LeaveShop")) {
            Press("LeaveShop");
            WaitUntilFree();
        }
        Toolbox::Get<IPlayerService>()->Teleport({-14, 0, 9});
        RunFor(2);
    };
    const auto openTrade = [this] {
        if (!IsOpen("LeaveShop")) OpenShop();
        Press("SellTab");
        RunFor(1);
        ChooseWare(kCarrot);
    };
    // Works from either state that the case before may leave: Escape on a seed card keeps the
    // chooser open, and then it is used again.
    const auto openSeeds = [&] {
        if (!IsOpen("SeedChooser")) {
            toTheFarm();
            OpenMenu("Field1", "SowButton");
            Choose("SowButton");
        }
        WaitForObject("SeedChooser/Close");
    };
    const auto openSeedCard = [&] {
        openSeeds();
        Press("Seed");
        WaitForObject("SowSeed");
    };
    const auto asked = [this] {
        return server.CountOf(CommandCode::SellResourceToMerchant) + server.CountOf(CommandCode::SowFieldSpot) +
               server.CountOf(CommandCode::UpgradeBuildingFeature);
    };
    struct Case {
        std::string what;
        Key key;
        std::function<void()> open;
        /// What is open once the key has done its work, and whether it asked the server for something.
        std::string closed, staysOpen;
        bool asks;
    };
    // The order matters: the trades share one open shop, and the seed cases with Escape come
    // before the one with Enter, which sows Field1, the one field set up as plowed.
    const Case cases[] = {
        {"the shop", Key::Escape,
         [&] {
             toTheFarm();
             OpenShop();
         },
         "LeaveShop", "", false},
        {"the trade", Key::Escape, openTrade, "Deal", "LeaveShop", false},
        {"the trade", Key::Enter, openTrade, "Deal", "LeaveShop", true},
        {"the trade while its amount is typed", Key::Enter,
         [&] {
             // With the cursor in the amount field the keys still belong to the dialog: here Enter
             // has to trade, and in the next case Escape has to close, rather than end in the
             // field.
             openTrade();
             hands.Click("AmountField");
             hands.Stroke(Key::End);
             hands.Type("2");
         },
         "Deal", "LeaveShop", true},
        {"the trade while its amount is typed", Key::Escape,
         [&] {
             openTrade();
             hands.Click("AmountField");
         },
         "Deal", "LeaveShop", false},
        {"the seed card", Key::Escape, openSeedCard, "SowSeed", "SeedChooser", false},
        {"the seeds", Key::Escape, openSeeds, "SeedChooser", "", false},
        {"the seed card", Key::Enter, openSeedCard, "SeedChooser", "", true},
        {"the well's upgrade", Key::Escape,
         [&] {
             toTheFarm();
             OpenMenu("Buildings/Well", "UpgradeButton");
             Choose("UpgradeButton");
             WaitForObject("Confirm");
         },
         "UpgradeDialog/Close", "", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what + (each.key == Key::Enter ? ", Enter" : ", Escape"));
        each.open();
        RunFor(1);
        const int before = asked();
        // A view that was not open would pass the check that the key closed it, so the test stops
        // here in that case.
        ASSERT_TRUE(IsOpen(each.closed));
        hands.Stroke(each.key);
        RunFor(2);
        EXPECT_FALSE(IsOpen(each.closed));
        if (!each.staysOpen.empty()) EXPECT_TRUE(IsOpen(each.staysOpen));
        EXPECT_EQ(asked() - before, each.asks ? 1 : 0);
        // Where a view stays open the player is not free yet, so the wait is left to the cases
        // that end in the world.
        if (each.staysOpen.empty()) WaitUntilFree();
    }
}

/// Escape leaves the name field in the player's hands, Enter goes on from the greeting as a click does, and Enter on
/// a greyed main button says what a click on it says.
TEST_F(DesktopInput, EnterAndEscapeDoWhatTheDialogInFrontDoes) {
    StartClient();
    WaitForText("Type your name");
    RunFor(1);
    // Typing goes on without a click into the field, which shows that Escape did not take the
    // focus away.
    hands.Stroke(Key::Escape);
    hands.Type("Rowan");
    WaitForText("A fine name!");
    hands.Stroke(Key::Enter);
    WaitForText("You must be the new farmer");
    RunFor(1);
    hands.Stroke(Key::Enter);
    WaitForText("Click the ground");

    // One coin is too few for the seeds, which is what greys the Deal button.
    EnterGame([](Player& player) { player.items = {{kCoin, 1}}; });
    OpenShop();
    Press("BuyTab");
    RunFor(1);
    ChooseWare(kCarrotSeeds);
    hands.Stroke(Key::Enter);
    WaitForText("Not enough coins!");
    RunFor(0.5f);
    Photograph("enter-on-a-greyed-deal");
    // The refusal is made on the client: the text appears and the server is not asked.
    EXPECT_EQ(server.CountOf(CommandCode::BuyResourceFromMerchant), 0);
}

/// The gardener's talk that ends her quest, up to its quest-complete card.
class QuestCompleteCard : public ConversationTest {
protected:
    // Ends with the card open and nothing accepted. By then the completion has been answered and
    // the seeds are already owned, so a test that compares amounts takes its first count after
    // this call.
    void OpenTheCard() {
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
    }
};

TEST_F(QuestCompleteCard, EscapeTakesItsRewards) {
    OpenTheCard();
    hands.Stroke(Key::Escape);
    ReadOn();
    WaitForObject("Pellet/Amount");
    EXPECT_EQ(Owns(kCarrotSeeds), 4);
    ExpectToWalk();
}

/// Enter, Escape or a double click on the quest-complete card each take its rewards once, and a double click on it or
/// on a conversation's close button walks nobody off.
TEST_F(QuestCompleteCard, AndAConversationTakeKeysAndADoubleClickOnce) {
    for (const std::string way : {"Enter", "double click"}) {
        SCOPED_TRACE(way);
        OpenTheCard();
        const Vector3 standing = PlayerPosition();
        // Both numbers are taken with the card open, when the task has already been completed.
        // That they stay equal shows that the key or the second click completes and grants nothing
        // again.
        const auto seeds = Owns(kCarrotSeeds);
        const int completed = server.CountOf(CommandCode::CompleteQuestTask);
        way == "Enter" ? hands.Stroke(Key::Enter) : hands.DoubleClick("AcceptRewards", kBetweenClicks);
        ReadOn();
        WaitForObject("Pellet/Amount");
        RunFor(2);
        EXPECT_EQ(Owns(kCarrotSeeds), seeds) << "the rewards came with the card, once";
        EXPECT_EQ(server.CountOf(CommandCode::CompleteQuestTask), completed);
        EXPECT_LT(glm::distance(PlayerPosition(), standing), 0.1f);
    }

    for (const std::string way : {"Escape", "double click"}) {
        SCOPED_TRACE(way);
        // This talk stops at a choice without a time limit, so what closes it is the key or the
        // click and not the clock.
        Start("merchant/chat");
        ReadOn();
        RunFor(1);
        const Vector3 standing = PlayerPosition();
        way == "Escape" ? hands.Stroke(Key::Escape) : hands.DoubleClick("LeaveConversation", kBetweenClicks);
        WaitFor("the conversation to close", [] { return !IsOn("ConversationDialog"); });
        RunFor(2);
        EXPECT_LT(glm::distance(PlayerPosition(), standing), 0.1f);
        EXPECT_FALSE(IsOn("ConversationDialog"));
    }
    // Standing still would also fit a player who is stuck, hence one walk at the end.
    ExpectToWalk();
}

}  // namespace
}  // namespace VEK::Pelora
