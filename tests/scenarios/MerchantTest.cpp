/*
 * Plays the merchant's shop through a running client and a local server: opening it, picking a
 * ware, setting an amount and trading. EnterWith fills the bag, the server's MerchantInfo answer
 * becomes the rows on the shelf, Choose opens the trade dialog on one row, and Deal sends the
 * request. The tests then compare what the dialogs show with the stored player and with the number
 * of requests. Forced and withheld answers apply to a later request, so they are set before the
 * opening or trade that they concern. Several tests close the shop while an answer is still on its
 * way and check what the late answer may change.
 */
#include <gmock/gmock.h>

#include "SampleWorld.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/IBalancingService.h"
#include "engine/assets/BundleFormat.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Ui.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/InventoryUpdatedEvent.h"
#include "farming/api/MerchantEvents.h"
#include "farming/merchants/MerchantItem.h"
#include "farming/merchants/TradeItem.h"
#include "farming/pellets/RewardPellet.h"
#include "net/schema/game/MerchantInfo.pb.h"
#include "presentation/api/IAudioSystem.h"
#include "presentation/api/IUiServiceNew.h"
#include "support/ContentField.h"
#include "support/Environment.h"
#include "support/game/GameTest.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {
namespace {

using Protobuf::CommandCode;
using Protobuf::StatusCode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int kMarket = 1;

class Shop : public Testing::GameTest {
protected:
    void EnterWith(std::map<int, std::int64_t> items) {
        // The whole bag is replaced, so whatever a test does not list the player does not own.
        EnterGame([&](Player& player) { player.items = items; });
    }

    void BeginToOpen(int merchantId = kMarket) {
        // This skips the walk to the merchant and returns once Show is called, without waiting for
        // the goods. Tests of slow, refused or empty openings start here.
        Await(Toolbox::Get<IUiServiceNew>()->CreateViewAsync<MerchantDialog>(GuidOf("ui/merchant/shop")))
            ->Show(merchantId);
    }

    /// The next opening finds nothing but this on sale.
    void OfferOnly(int resourceId, int currencyId) {
        // The amount of the cost is left unset and so reads as 0, and no accepted item is added,
        // so the Sell list is empty.
        Protobuf::Game::MerchantInfoResponse offer;
        Protobuf::ItemTradeParam& row = *offer.add_stockitem();
        row.set_typeid_(resourceId);
        row.mutable_cost()->set_typeid_(currencyId);
        server.ForceStatus(CommandCode::MerchantInfo, StatusCode::Ok, offer.SerializeAsString());
    }

    void Open(int merchantId = kMarket) {
        BeginToOpen(merchantId);
        // Needs at least one ware on the shelf; an opening that shows none would wait here in
        // vain.
        WaitForObject("Goods/Ware");
        RunFor(1);
    }

    static Ref<MerchantDialog> Dialog() {
        // Null while the shop is not the active view, which the tests use as the sign that it has
        // closed.
        return Toolbox::Get<IUiServiceNew>()->GetActiveView<MerchantDialog>(GuidOf("ui/merchant/shop"));
    }

    void CloseAtOnce() {
        // Closes through the service rather than the LeaveShop button, so it also works while the
        // trade dialog is open or an answer is outstanding.
        Toolbox::Get<IUiServiceNew>()->Close(Ref<AUiViewNew>(Dialog()));
        WaitFor("the shop to close", [] { return !Dialog(); });
    }

    static std::vector<Ref<MerchantItem>> Wares() {
        std::vector<Ref<MerchantItem>> wares;
        // With no shelf on the screen the list stays empty, so this may also be called after the
        // shop has closed. The order is that of the rows.
        if (const auto rows = Testing::Hands::Find("Goods/Rows")) wares = rows->GetComponentsInChildren<MerchantItem>();
        return wares;
    }

    static std::vector<int> WareIds() {
        std::vector<int> ids;
        for (const auto& ware : Wares()) ids.push_back(ware->TradeItem()->TypeId);
        return ids;
    }

    static Ref<MerchantItem> Ware(int resourceId) {
        const std::vector<int> ids = WareIds();
        // Ids and wares share their index as long as no frame runs between the two lists. For an
        // id that is not on sale the index equals the size, and at() throws instead of reading
        // past the end.
        return Wares().at(std::ranges::find(ids, resourceId) - ids.begin());
    }

    void Choose(int resourceId) {
        // The rows share one name, so the click goes to the position of the wanted one.
        hands.Click(Engine::Ui::ScreenPositionOf(Ware(resourceId)->GetSceneObject()).value());
        WaitForObject("Deal");
        RunFor(1);
    }

    /// Replaces what the field holds in one edit, as pasting does.
    void Enter(const std::string& text) {
        Part<TextInput>("AmountField")->SetText(text);
        RunFor(0.1f);
    }

    void Click(const std::string& name) {
        // Unlike hands.Click this lets a second pass, so it does not suit a test that must look
        // right after the click.
        hands.Click(name);
        RunFor(1);
    }

    template <class T>
    static Ref<T> Part(const std::string& name) {
        // The named object has to be there already; use this after a wait that secures it.
        return Testing::Hands::Find(name)->GetComponent<T>();
    }

    static std::vector<int> PelletAmounts() {
        std::vector<int> amounts;
        // A snapshot of the pellets that exist now; those that have landed or are yet to start are
        // not in it.
        for (const auto& pellet : Scenes::Get().FindComponents<RewardPellet>()) amounts.push_back(pellet->Amount);
        return amounts;
    }

    static std::string TextOf(const std::string& name) { return Part<Label>(name)->Text(); }
    static bool CanDeal() { return Part<Button>("Deal")->IsInteractable(); }

    /// The field, the slider and the total.
    static std::vector<std::string> Controls() {
        // The field is compared as text, since it may hold something that is no number. The
        // slider's value is cut to a whole number.
        return {Part<TextInput>("AmountField")->Text(),
                std::to_string(static_cast<int>(Part<Slider>("AmountSlider")->GetValue())), TextOf("Total")};
    }
};

TEST_F(Shop, ThePlayerWalksUpToTheMerchantSellsAndBuys) {
    // The sample's prices, on which sums in later tests rest too: a carrot sells for 5 coins,
    // carrot seeds cost 2, stone 3 and pumpkin seeds 8.
    EnterWith({{kCoin, 5}, {kCarrot, 7}, {kWood, 12}});
    const auto merchant = WaitForObject("Merchant");
    Toolbox::Get<IPlayerService>()->Teleport({14.5f, 0, -1});
    RunFor(2);
    ClickWorld(merchant->Position() + kUp * 2.0f);
    WaitForObject("TradeButton");
    RunFor(1);
    hands.Click("TradeButton");
    WaitForObject("Goods/Ware");
    RunFor(1);
    EXPECT_THAT(WareIds(), UnorderedElementsAre(kCarrotSeeds, kPumpkinSeeds, kStone));
    EXPECT_TRUE(IsShown("10 left")) << "the merchant's stock does not read as what the player owns";
    Photograph("shop-buy");

    Click("SellTab");
    ASSERT_EQ(Wares().size(), 9u);
    EXPECT_THAT(std::vector({WareIds()[0], WareIds()[1]}), UnorderedElementsAre(kCarrot, kWood)) << "owned goods lead";
    Photograph("shop-sell");
    Choose(kCarrot);
    const Vector2 slider = hands.PositionOf("AmountSlider");
    // The drag ends at the most the player can sell, all 7 carrots, which makes 7 × 5 = 35 coins.
    hands.Drag(slider, slider + Vector2(400, 0));
    EXPECT_THAT(Controls(), ElementsAre("7", "7", "35"));
    Photograph("shop-trade");
    Click("Deal");
    EXPECT_FALSE(hands.Find("Deal"));
    EXPECT_EQ(TextOf("Purse/Coins"), "40");

    Click("BuyTab");
    Choose(kPumpkinSeeds);
    Click("Deal");
    // One of the merchant's ten was bought, and the row already shows it.
    EXPECT_EQ(Ware(kPumpkinSeeds)->TradeItem()->Amount, 9);
    Click("LeaveShop");
    EXPECT_FALSE(Dialog());
    // 5 coins at first, 35 for the carrots and 8 spent on one pumpkin seed leave 32.
    EXPECT_EQ(StoredPlayer().items[kCoin], 32);
    EXPECT_EQ(StoredPlayer().items[kPumpkinSeeds], 1);
}

// A Buy row's badge counts what the merchant has left, a Sell row's what the player owns; an unlimited offer shows
// no badge, and a sold-out one shows its zero in the warning colour.
TEST_F(Shop, EachBadgeCountsTheMerchantsStockOrThePlayersOwn) {
    EnterWith({{kCoin, 5}, {kCarrot, 7}});
    Protobuf::Game::MerchantInfoResponse offer;
    // The three kinds of stock: ten left, sold out (0) and unlimited (-1).
    for (const auto [id, limit] : {std::pair{kCarrotSeeds, 10}, {kPumpkinSeeds, 0}, {kStone, -1}}) {
        Protobuf::ItemTradeParam& row = *offer.add_stockitem();
        row.set_typeid_(id);
        row.set_limit(limit);
    }
    Protobuf::ItemTradeParam& accepted = *offer.add_accepteditem();
    accepted.set_typeid_(kCarrot);
    accepted.set_limit(-1);
    server.ForceStatus(CommandCode::MerchantInfo, StatusCode::Ok, offer.SerializeAsString());
    Open();
    // Whether the badge is visible, its text, and whether it has the warning colour. That colour
    // is read from the row itself, so the test does not depend on its actual value.
    const auto badge = [](int id) {
        const Ref<MerchantItem> ware = Ware(id);
        const Ref<SceneObject> count = ware->GetSceneObject()->FindDescendant("Count");
        const bool warns =
            count->GetComponent<Label>()->GetColor() == Testing::ContentField<Color>(*ware, "_invalidCountColor");
        return std::tuple(count->IsActiveInHierarchy(), count->GetComponent<Label>()->Text(), warns);
    };
    EXPECT_EQ(badge(kCarrotSeeds), std::tuple(true, std::string("10 left"), false));
    EXPECT_EQ(badge(kPumpkinSeeds), std::tuple(true, std::string("0 left"), true));
    // Only the visibility counts here; the text of a hidden badge does not matter.
    EXPECT_FALSE(std::get<0>(badge(kStone))) << "an unlimited offer has no count";
    Click("SellTab");
    EXPECT_EQ(badge(kCarrot), std::tuple(true, std::string("7"), false));
}

TEST_F(Shop, WhatIsShownAfterTheShopAddsUpToWhatTheBagGainedAndLost) {
    EnterWith({{kCoin, 5}});
    Open();
    Choose(kCarrotSeeds);
    Click("Deal");
    Click("SellTab");
    Choose(kCarrotSeeds);
    Click("Deal");
    hands.Click("LeaveShop");
    RunFor(1);  // while what was shown would still fly
    EXPECT_THAT(PelletAmounts(), IsEmpty()) << "the seed came and went; the coins spent are no gain";
    // The seed cost 2 coins and sold for 1, so 5 - 2 + 1 = 4. Seeds come out even and coins lower,
    // so nothing was gained.
    EXPECT_EQ(StoredPlayer().items[kCoin], 4);
}

TEST_F(Shop, APurchaseAloneShowsWhatItBrought) {
    EnterWith({{kCoin, 5}});
    Open();
    Choose(kCarrotSeeds);
    Click("Deal");
    Click("LeaveShop");
    WaitFor("the purchase to show", [&] { return !PelletAmounts().empty(); });
    // The extra time lets any further pellet appear, so that exactly one is a real result.
    RunFor(0.5f);
    EXPECT_THAT(PelletAmounts(), ElementsAre(1)) << "the seed, and not the two coins it cost";
    EXPECT_EQ(StoredPlayer().items[kCoin], 3);
}

TEST_F(Shop, TheFieldTheSliderTheTotalAndTheRequestAgree) {
    EnterWith({{kCoin, 500}, {kCarrotSeeds, 20}});
    Open();
    Choose(kCarrotSeeds);
    EXPECT_THAT(Controls(), ElementsAre("1", "1", "2"));
    hands.Click("AmountField");
    // End puts the caret behind the 1 already there, so typing 2 makes 12. The 0 after it makes
    // 120, which is cut to the 30 that still fit beside the 20 owned.
    hands.Stroke(Key::End);
    hands.Type("2");
    EXPECT_THAT(Controls(), ElementsAre("12", "12", "24"));
    hands.Type("0");
    EXPECT_THAT(Controls(), ElementsAre("30", "30", "60")) << "the stack holds 50";
    // The double click selects the number, so the next digit replaces it instead of being added.
    hands.DoubleClick("AmountField");
    Photograph("shop-amount-selected");
    hands.Type("2");
    EXPECT_THAT(Controls(), ElementsAre("2", "2", "4"));
    hands.Stroke(Key::A, true);
    hands.Type("9");
    EXPECT_THAT(Controls(), ElementsAre("9", "9", "18"));

    Enter("17");
    // Nothing typed, a word, a fraction and a number one above the largest 32-bit integer: each
    // stays in the field as it is, while slider and total keep the last valid 17.
    for (const std::string text : {"", "many", "2.5", "2147483648"}) {
        Enter(text);
        EXPECT_THAT(Controls(), ElementsAre(text, "17", "34"));
    }
    Click("Deal");
    // The trade uses that 17, not the text in the field: 20 + 17 = 37 seeds, and 500 - 34 = 466
    // coins.
    EXPECT_EQ(StoredPlayer().items[kCarrotSeeds], 37);
    EXPECT_EQ(StoredPlayer().items[kCoin], 466);
}

TEST_F(Shop, NinesTypedOneByOneBeyondTheBagEndAtWhatThePursePaysFor) {
    EnterWith({{kCoin, 5}});
    Open();
    Choose(kCarrotSeeds);
    hands.Click("AmountField");
    hands.Stroke(Key::A, true);
    for (int key = 0; key < 3; ++key) hands.Type("9");
    RunFor(0.1f);
    // 99 is more than the bag's 50, so the field falls back to what 5 coins pay for at 2 each,
    // which is 2. The next 9 must not turn that into 29, though 29 would fit the bag.
    EXPECT_THAT(Controls(), ElementsAre("2", "2", "4"));
    EXPECT_TRUE(CanDeal());
    hands.Stroke(Key::Home);
    hands.Type("1");
    EXPECT_THAT(Controls(), ElementsAre("2", "2", "4")) << "a digit put in front makes the number larger still";
    hands.Stroke(Key::A, true);
    hands.Type("9");
    EXPECT_THAT(Controls(), ElementsAre("9", "9", "18")) << "a new number within the bag is kept as typed";
    // Nine would cost 18 coins: the amount may stand, but it cannot be traded.
    EXPECT_FALSE(CanDeal());
    hands.Stroke(Key::Backspace);
    hands.Type("3");
    EXPECT_THAT(Controls(), ElementsAre("3", "3", "6"));
}

TEST_F(Shop, TheFieldTakesOnlyDigitsAndShowsTheTradedAmountAgainOnceLeftEmpty) {
    EnterWith({{kCoin, 500}, {kCarrot, 40}});
    Open();
    Click("SellTab");
    Choose(kCarrot);
    hands.Click("AmountField");
    // The click has selected the 1 in the field, so the 3 replaces it; the letters are dropped
    // without spoiling the digit.
    hands.Type("ab3");
    EXPECT_THAT(Controls(), ElementsAre("3", "3", "15"));
    hands.Type("x9!");
    EXPECT_THAT(Controls(), ElementsAre("39", "39", "195"));
    hands.Type("7");
    EXPECT_THAT(Controls(), ElementsAre("40", "40", "200")) << "no more than the player has";
    hands.Stroke(Key::A, true);
    hands.Stroke(Key::Backspace);
    EXPECT_THAT(Controls(), ElementsAre("", "40", "200")) << "what is no amount changes nothing";
    // A click elsewhere takes the focus from the field, which then shows the last valid amount
    // again.
    hands.Click("Description");
    RunFor(0.1f);
    EXPECT_THAT(Controls(), ElementsAre("40", "40", "200")) << "once the player has left the field";
    Photograph("shop-amount-left-empty");

    hands.Click("AmountField");
    hands.Stroke(Key::Backspace);
    // The field is empty at this moment, but the button still stands for 40, and all 40 are sold.
    Click("Deal");
    EXPECT_EQ(StoredPlayer().items[kCarrot], 0) << "the button sold what it said";
}

// Keys as the player strikes them; "<clear>" selects all and deletes it. After them, the trade button says what the
// box shows (or, while the box is empty, what it last showed), and a click trades exactly that or nothing.
TEST_F(Shop, TheButtonSaysAndTradesWhatTheBoxShowsWhateverWasTyped) {
    EnterWith({{kCoin, 5}, {kCarrot, 40}});
    using enum TradeType;
    // The order of the cases matters, since each works with the bag the one before left. The first
    // purchase leaves 1 coin, too little for a seed; selling 3 carrots makes it 16, which pays for
    // 8 seeds. The sales of 3, 1 and 2 carrots leave 34 for the last case.
    const struct {
        TradeType tab;
        int ware;
        std::vector<std::string> keys;
        std::string box, total;
        std::int64_t traded;
    } cases[] = {
        {Buy, kCarrotSeeds, {"3"}, "3", "6", 0},               // more than the wallet holds
        {Buy, kCarrotSeeds, {"x", "2"}, "2", "4", 2},          // a letter, then a digit
        {Buy, kCarrotSeeds, {"999"}, "1", "2", 0},             // beyond the bag, with no unit affordable
        {Sell, kCarrot, {"ab3"}, "3", "15", 3},                // letters and a digit at once, as pasted
        {Buy, kCarrotSeeds, {"999"}, "8", "16", 8},            // beyond the bag: what the wallet pays for
        {Sell, kCarrot, {"0"}, "0", "-", 0},                   // no amount at all
        {Sell, kCarrot, {"<clear>"}, "", "5", 1},              // an empty box
        {Sell, kCarrot, {"4", "<clear>", "2"}, "2", "10", 2},  // cleared and typed again
        {Sell, kCarrot, {"9", "9", "9"}, "34", "170", 34},     // beyond the stock
    };
    for (const auto& [tab, ware, keys, box, total, traded] : cases) {
        SCOPED_TRACE(testing::Message() << (tab == Buy ? "buy " : "sell ") << testing::PrintToString(keys));
        // Read anew for each case, because earlier trades have changed the bag.
        const std::int64_t owned = StoredPlayer().items[ware];
        Open();
        if (tab == Sell) Click("SellTab");
        Choose(ware);
        hands.Click("AmountField");
        for (const std::string& key : keys) {
            if (key == "<clear>") {
                hands.Stroke(Key::A, true);
                hands.Stroke(Key::Backspace);
            } else {
                // The whole string arrives in one go, so "ab3" comes as a paste would, while
                // separate entries come one by one.
                hands.Type(key);
            }
        }
        RunFor(0.1f);
        EXPECT_EQ(Part<TextInput>("AmountField")->Text(), box);
        EXPECT_EQ(TextOf("Total"), total) << "the button says what it trades";
        EXPECT_EQ(TextOf("Deal/Caption"), tab == Buy ? "Buy" : "Sell");
        EXPECT_EQ(CanDeal(), traded > 0);
        if (box.empty()) Photograph("shop-amount-cleared");
        hands.Click("Deal");
        RunFor(1);
        if (traded > 0) {
            // The click returns before the server has answered, so a real trade is awaited by its
            // effect on the stored player.
            WaitFor("the trade", [&] { return StoredPlayer().items[ware] != owned; });
        } else {
            EXPECT_TRUE(hands.Find("Deal")) << "the hint says why, and the dialog stays";
            Click("CancelTrade");
        }
        EXPECT_EQ(StoredPlayer().items[ware], owned + (tab == Buy ? traded : -traded));
        Click("LeaveShop");
    }
    // Nine cases but six requests: an amount that cannot be traded never gets as far as the
    // server.
    EXPECT_EQ(server.CountOf(CommandCode::BuyResourceFromMerchant), 2);
    EXPECT_EQ(server.CountOf(CommandCode::SellResourceToMerchant), 4);
}

TEST_F(Shop, AnAmountThatCannotBeTradedDisablesTheButtonWhichSaysWhy) {
    EnterWith({{kCoin, 5}});
    Open();
    Choose(kCarrotSeeds);
    for (const std::string text : {"0", "-1", "3"}) {
        // A valid amount in between enables the button again, so each refusal is due to its own
        // text.
        Enter("2");
        EXPECT_TRUE(CanDeal());
        Enter(text);
        EXPECT_FALSE(CanDeal()) << text;
    }
    // The disabled button still takes the click and answers with the reason. The field holds 3,
    // which cost 6 coins of the 5 owned.
    hands.Click("Deal");
    WaitForText("Not enough coins!");
    RunFor(0.3f);
    Photograph("shop-too-dear");

    Click("CancelTrade");
    Click("SellTab");
    // The player owns no carrots, so here the amount is lacking and not the money.
    Choose(kCarrot);
    hands.Click("Deal");
    WaitForText("Nothing to trade!");
    EXPECT_EQ(
        server.CountOf(CommandCode::BuyResourceFromMerchant) + server.CountOf(CommandCode::SellResourceToMerchant), 0);
}

// Five on offer at 20 coins with 50 owned: one is the start, three cost more than the purse holds.
TEST_F(Shop, TheSliderReachesWhatThePurseCannotPayAndTheButtonSaysSo) {
    EnterWith({{kCoin, 50}});
    Protobuf::Game::MerchantInfoResponse offer;
    Protobuf::ItemTradeParam& row = *offer.add_stockitem();
    row.set_typeid_(kPumpkinSeeds);
    row.set_limit(5);
    row.mutable_cost()->set_typeid_(kCoin);
    row.mutable_cost()->set_amount(20);
    server.ForceStatus(CommandCode::MerchantInfo, StatusCode::Ok, offer.SerializeAsString());
    Open();
    Choose(kPumpkinSeeds);
    EXPECT_THAT(Controls(), ElementsAre("1", "1", "20"));
    EXPECT_TRUE(CanDeal());
    // Asking for 9 gives 5, the limit in the offer, and 5 × 20 = 100 is shown although the purse
    // holds 50.
    Part<Slider>("AmountSlider")->SetValue(9);
    RunFor(0.1f);
    EXPECT_THAT(Controls(), ElementsAre("5", "5", "100")) << "the slider ends at the merchant's five";
    Part<Slider>("AmountSlider")->SetValue(3);
    RunFor(0.1f);
    EXPECT_THAT(Controls(), ElementsAre("3", "3", "60"));
    EXPECT_FALSE(CanDeal());
    hands.Click("Deal");
    WaitForText("Not enough coins!");
    // Two cost 40 of the 50 coins, so the button works again.
    Part<Slider>("AmountSlider")->SetValue(2);
    RunFor(0.1f);
    EXPECT_THAT(Controls(), ElementsAre("2", "2", "40"));
    Click("Deal");
    EXPECT_EQ(StoredPlayer().items[kPumpkinSeeds], 2) << "the server charges by its own price list";
}

TEST_F(Shop, SlowAnswersAndQuickHandsLeaveOneSetOfRowsAndAFreePlayer) {
    EnterWith({{kCoin, 5}});
    // The goods of an earlier opening must not come back while the merchant has not answered.
    Open();
    CloseAtOnce();
    for (int opening = 1; opening < 3; ++opening) {
        server.WithholdAnswer(CommandCode::MerchantInfo);
        BeginToOpen();
        // The first opening has already made one request, so the loop waits for a second and then
        // a third before it looks at the shelf.
        WaitFor("the request", [&] { return server.CountOf(CommandCode::MerchantInfo) > opening; });
        // A changed inventory may not fill the shelf while the merchant's answer is outstanding.
        Toolbox::Get<IEventsDispatcher>()->SendEvent<InventoryUpdatedEvent>();
        RunFor(0.2f);
        EXPECT_THAT(Wares(), IsEmpty()) << "nothing is shown before the merchant has answered";
        CloseAtOnce();
    }
    Open();
    // The answers to the two closed openings arrive while a later one is showing its goods, and
    // may not add a second set of rows.
    server.ReleaseAnswers();
    // The four tab changes come with no frame between them, so they overlap.
    for (const char* tab : {"SellTab", "BuyTab", "SellTab", "BuyTab"}) Part<Button>(tab)->clicked.Raise();
    RunFor(1);
    EXPECT_THAT(WareIds(), UnorderedElementsAre(kCarrotSeeds, kPumpkinSeeds, kStone));

    Click("LeaveShop");
    const Vector3 start = PlayerPosition();
    ClickWorld(start + Vector3(3, 0, 0));
    // Walking works again, so closing has handed the controls back.
    WaitFor("a walk", [&] { return PlayerPosition().x > start.x + 2; });
}

TEST_F(Shop, ATradeAnsweredAfterClosingStillCountsAndBuildsNoRows) {
    EnterWith({{kCoin, 5}});
    Open();
    Choose(kStone);
    server.WithholdAnswer(CommandCode::BuyResourceFromMerchant);
    Click("Deal");
    CloseAtOnce();
    // The player is free at once and does not have to wait for the trade's answer.
    EXPECT_FALSE(Toolbox::Get<IUiServiceNew>()->IsConversationEnvironmentInUse());
    server.ReleaseAnswers();
    RunFor(1);
    EXPECT_FALSE(hands.Find("Deal"));
    EXPECT_THAT(Wares(), IsEmpty());

    Open();
    EXPECT_EQ(Wares().size(), 3u);
    // The late answer built no rows but did count: 5 coins less 3 for the stone.
    EXPECT_EQ(TextOf("Purse/Coins"), "2");
}

TEST_F(Shop, ATradeAnsweredAtAnotherMerchantLeavesTheirGoods) {
    constexpr int kPedlar = 2;
    EnterWith({{kCoin, 5}});
    Object& assets = *Toolbox::Get<IBalancingAssetMappingService>().As<Object>();
    using Texts = std::vector<std::string>;
    // The three lists belong together by index, so each gets one entry. The second merchant
    // borrows the look of the market.
    Testing::ContentField<Texts>(assets, "_allBalancingAssetGuids").push_back(GuidOf("presentation/merchants#market"));
    Testing::ContentField<Texts>(assets, "_matchingAssetTypes").push_back("MerchantBalancingAsset");
    Testing::ContentField<std::vector<int>>(assets, "_matchingBalancingIds").push_back(kPedlar);

    Open();
    Choose(kStone);
    server.WithholdAnswer(CommandCode::BuyResourceFromMerchant);
    Click("Deal");
    CloseAtOnce();
    OfferOnly(kWood, kCoin);
    Open(kPedlar);
    // The first merchant's trade is answered while the second one's shop is open. The coins must
    // change, but the shelf must keep the second merchant's wood.
    server.ReleaseAnswers();
    RunFor(1);
    EXPECT_THAT(WareIds(), ElementsAre(kWood));
    EXPECT_EQ(TextOf("Purse/Coins"), "2");
}

TEST_F(Shop, ARefusedTradeCanBeRepeatedAndARefusedOpeningCloses) {
    EnterWith({{kCoin, 5}});
    server.ForceStatus(CommandCode::MerchantInfo, StatusCode::InvalidAction);
    BeginToOpen();
    // A refused opening closes the shop by itself, with an error that names the command.
    WaitFor("the shop to close", [] { return !Dialog(); });
    EXPECT_THAT(TakeErrors(), HasSubstr("MerchantInfo"));

    Open();
    Choose(kStone);
    server.ForceStatus(CommandCode::BuyResourceFromMerchant, StatusCode::InvalidAction);
    Click("Deal");
    EXPECT_THAT(TakeErrors(), HasSubstr("BuyResourceFromMerchant"));
    // The trade dialog stays open after the refusal, so Deal can be clicked again without choosing
    // anew. The refusal was for one request, and this one goes through.
    Click("Deal");
    EXPECT_EQ(TextOf("Purse/Coins"), "2");
}

TEST_F(Shop, TheTradeSoundIsLoadedAtTheFirstTradeAndKept) {
    EnterWith({{kCoin, 6}});
    Open();
    Choose(kStone);
    Click("Deal");
    // A second load of it would fail now.
    Testing::ContentField<std::string>(*Dialog(), "_tradeCompleteAudioAssetRef") = "no-such-sound";
    Choose(kStone);
    Click("Deal");
    // 6 coins pay for exactly two stones, so a purse of 0 shows that the second trade went through
    // as well.
    EXPECT_EQ(TextOf("Purse/Coins"), "0");
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(Shop, ATradeIsInTheInventoryAndItsDialogClosedBeforeItsEventAndEachTradeSounds) {
    EnterWith({{kCoin, 6}, {kCarrot, 2}});
    const auto events = Toolbox::Get<IEventsDispatcher>();
    std::vector<std::string> heard;
    const auto hear = [&](const std::string& what) {
        // Notes the event, the coins in the inventory at that moment, and "dealing" while the
        // trade dialog is still there. The name is captured by value because the parameter is gone
        // once hear returns.
        return [&heard, what] {
            heard.push_back(what + " " + std::to_string(Toolbox::Get<IInventoryService>()->GetItemAmount(kCoin)) +
                            (Testing::Hands::Find("Deal") ? " dealing" : ""));
        };
    };
    events->AddListener<InventoryUpdatedEvent>(hear("inventory"));
    events->AddListener<MerchantItemClickEvent>(hear("click"));
    events->AddListener<MerchantItemBuyEvent>(hear("bought"));
    events->AddListener<MerchantItemSellEvent>(hear("sold"));
    const auto coins =
        Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AudioAsset>(GuidOf("sounds/definitions#coins")));
    const auto audio = Toolbox::Get<IAudioSystem>();
    // What is heard, and the coins owned then, while the trade dialog is still there or not.
    const auto trade = [&](const std::string& firstHeard, const std::string& thenHeard) {
        heard.clear();
        hands.Click("Deal");
        WaitFor("the trade sound", [&] { return audio->GetPlayingInstance(coins) != nullptr; });
        EXPECT_THAT(heard, ElementsAre(firstHeard, thenHeard));
        // Waiting for the end keeps the next trade from taking the tail of this sound for its own.
        WaitFor("the trade sound to end", [&] { return audio->GetPlayingInstance(coins) == nullptr; });
    };

    Open();
    Choose(kStone);
    EXPECT_THAT(heard, ElementsAre("click 6"));
    // A stone costs 3 of the 6 coins. The inventory event comes first, with the dialog still open;
    // the purchase event follows once the dialog is gone.
    trade("inventory 3 dealing", "bought 3");
    Choose(kStone);
    trade("inventory 0 dealing", "bought 0");
    Click("SellTab");
    Choose(kCarrot);
    // The coins are spent by now, so one carrot brings them from 0 to 5.
    trade("inventory 5 dealing", "sold 5");
}

TEST_F(Shop, ARowTradesNoMoreThanTheMerchantAndTheStackAllow) {
    EnterWith({{kStone, 7}, {kWood, 12}, {kCarrot, 9}});
    for (const int id : {kStone, kWood, kCarrot, kCoin})
        Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<resourceType>(id)->stackSize = 10;
    using enum TradeType;
    // When buying, the limit is the smaller of the stock and the room in the stack: 10 - 7 leaves
    // 3 of the 5 stones, and -1 sets no limit of its own. Wood is above its stack, 10 - 12, and
    // stays at -2 rather than 0. When selling, the amount is what the player owns: 9 carrots with
    // a limit of 4 give 4.
    const struct {
        TradeType tradeType;
        int resourceId;
        std::int64_t merchantsLimit, amount, limit, owned;
    } cases[] = {
        {Buy, kStone, 5, 5, 3, 7},    {Buy, kStone, -1, -1, 3, 7},  {Buy, kStone, 0, 0, 0, 7},
        {Buy, kWood, 5, 5, -2, 12},   {Buy, kWood, -1, -1, -2, 12}, {Sell, kCarrot, 4, 9, 4, 9},
        {Sell, kCarrot, -1, 9, 9, 9}, {Sell, kCoin, 3, 0, 0, 0},
    };
    for (const auto& [tradeType, resourceId, merchantsLimit, amount, limit, owned] : cases) {
        SCOPED_TRACE(testing::Message() << resourceId << " " << merchantsLimit);
        Protobuf::ItemTradeParam offer;
        offer.set_typeid_(resourceId);
        offer.set_limit(static_cast<std::int32_t>(merchantsLimit));
        const auto row = TradeItem::From(offer, tradeType);
        EXPECT_EQ(std::tuple(row->TypeId, row->Amount, row->Limit, row->OwnAmount, row->OwnLimit),
                  std::tuple(resourceId, amount, limit, owned, 10));
        // The offer names no price, and the row then has no cost at all rather than one of zero.
        EXPECT_FALSE(row->Cost);
    }
}

TEST_F(Shop, AReopenedShopStartsOnTheBuyTabWithTheMerchantsNewLists) {
    EnterWith({{kCoin, 5}, {kCarrot, 2}});
    Open();
    Click("SellTab");
    CloseAtOnce();
    OfferOnly(kWood, kCoin);
    Open();
    // The offer has wood for sale and accepts nothing, so this row can only be on the Buy tab.
    EXPECT_THAT(WareIds(), ElementsAre(kWood));
    EXPECT_EQ(server.CountOf(CommandCode::MerchantInfo), 2);
}

TEST_F(Shop, AMerchantWithoutItsLookSaysSoAndCloses) {
    EnterWith({{kCoin, 5}});
    BeginToOpen(99);
    WaitFor("the shop to close", [] { return !Dialog(); });
    EXPECT_THAT(TakeErrors(), HasSubstr("Expected asset MerchantBalancingAsset for id 99 not found"));
    // The missing look is noticed before the merchant's goods are asked for.
    EXPECT_EQ(server.CountOf(CommandCode::MerchantInfo), 0);
}

// The player's actor is loaded at the first opening of a shop and kept by it.
TEST_F(Shop, ThePlayersActorIsLoadedOnceAndKeptForLaterOpenings) {
    EnterWith({{kCoin, 5}});
    Open();
    // Held across the closing, since Dialog() gives nothing while the shop is shut, and compared
    // later to show that the same dialog comes back.
    const Ref<MerchantDialog> shop = Dialog();
    CloseAtOnce();
    // A second load of it would fail now.
    Testing::ContentField<std::string>(*shop, "_playerConversationActorGuid") = "no-such-actor";
    Open();
    EXPECT_EQ(Dialog(), shop);
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(Shop, FitsInGermanOnANarrowScreen) {
    const auto locale = Testing::WithEnvironment("LC_ALL", "de_AT.UTF-8");
    EnterWith({{kCoin, 12345}, {kPumpkinSeeds, 40}});
    Global<Screen>().SetSize(1024, 768);
    Open();
    Click("SellTab");
    EXPECT_TRUE(IsShown("Verkaufen"));
    Photograph("shop-german");
    Choose(kPumpkinSeeds);
    Enter("40");
    Photograph("shop-trade-german");
    // Zero cannot be traded, so the click on Deal brings up the hint to be photographed.
    Enter("0");
    Click("Deal");
    Photograph("shop-hint-german");
}

TEST_F(Shop, APurchaseDuringAnOutageGoesThroughOnceAfterReconnecting) {
    EnterWith({{kCoin, 5}});
    Open();
    Choose(kStone);
    server.GoDown();
    RunFor(1);
    hands.Click("Deal");
    // A longer wait than elsewhere, as the message comes only some time after the request has met
    // a server that is down.
    WaitForObject("MessageButton", 60);
    RunFor(1);
    Photograph("shop-outage");

    // The server must be back before the button is clicked, as the click starts the new attempt.
    server.ComeBack();
    hands.Click("MessageButton");
    WaitFor("the purchase", [] { return TextOf("Purse/Coins") == "2"; });
    RunFor(1);
    EXPECT_FALSE(hands.Find("SpinnerDialog"));
    // One stone for 3 of the 5 coins: the purchase sent during the outage was not carried out
    // twice.
    EXPECT_EQ(StoredPlayer().items[kStone], 1);
    // The outage's errors are cleared away without a check of their text.
    TakeErrors();
}

TEST_F(Shop, ARowThatFailsIsNotLeftOnTheShelf) {
    EnterWith({{kCoin, 5}});
    // The currency 999 is what makes the row fail. Open would wait for a ware that never appears,
    // so the test waits for the LeaveShop button instead, which also shows that the shop itself
    // stays open.
    OfferOnly(kStone, 999);
    BeginToOpen();
    WaitForObject("LeaveShop");
    RunFor(1);
    EXPECT_THAT(Wares(), IsEmpty());
    EXPECT_NE(TakeErrors(), "");
}

}  // namespace
}  // namespace VEK::Pelora
