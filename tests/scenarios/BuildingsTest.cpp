/*
 * Plays through repairing the farm, upgrading the well and drawing water against a test server,
 * and checks what the player sees, what the inventory holds and which requests were sent. Most
 * tests arrange a stored player, enter the yard, open a building's menu and go on through its
 * dialog. Others force or trim the server's answer, or call the services and dialogs directly to
 * reach timings that clicks would not. The client's inventory and the server's stored player are
 * separate states, so helpers that change one in mid-test must keep the other in step. Waits stand
 * between steps because menus, dialogs and answers arrive over several frames.
 */
#include "FarmTest.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingService.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/BundleFormat.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/IStickerService.h"
#include "farming/buildings/BuildingActions.h"
#include "farming/buildings/BuildingMessages.h"
#include "farming/buildings/MonoBuildingConversion.h"
#include "farming/buildings/dialogs/BuildingViews.h"
#include "farming/pellets/RewardPellet.h"
#include "farming/wells/MonoInteractableCollectWaterAction.h"
#include "net/api/ISendAndForgetNetworkMessage.h"
#include "net/schema/game/GetWaterFromWell.pb.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/IUiServiceNew.h"
#include "support/ContentField.h"
#include "support/Environment.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {
namespace {

using Protobuf::CommandCode;
using Protobuf::StatusCode;
using testing::HasSubstr;

class Buildings : public FarmTest {
protected:
    // The optional arrange step edits the player as the game is entered, so the client starts out
    // with those goods and levels. The run after the teleport gives the scene time to settle
    // before anything is clicked.
    void EnterYard(const std::function<void(Player&)>& arrange = nullptr) {
        EnterGame(arrange);
        Toolbox::Get<IPlayerService>()->Teleport({-14, 0, 9});
        RunFor(2);
    }

    /// Changes the amount on both sides, as gathering would.
    void SetOwned(int itemId, int amount) {
        // The stored player is changed first, so that a purchase made afterwards is judged by the
        // server on the same amount that the client shows. The amount is a new total, not a gain.
        Player player = StoredPlayer();
        player.items[itemId] = amount;
        server.SavePlayer(player);
        WireList<Protobuf::ItemParam> items;
        items.Add()->set_typeid_(itemId);
        items[0].set_amount(amount);
        // The update carries the sequence number of the latest request, so at least one request
        // must have reached the server before this is called.
        Toolbox::Get<IInventoryService>()->UpdateInventory(items, server.Requests().back().sequenceNumber);
    }

    static void GiveSticker(int stickerId) {
        IStickerService::Ids stickers;
        stickers.Add(stickerId);
        Toolbox::Get<IStickerService>()->AddOwnedStickers(stickers);
    }

    // Looks the button up afresh at each call, so it can serve as a wait condition, but a dialog
    // with a Confirm button has to be open.
    static bool CanConfirm() { return Scenes::Get().FindObject("Confirm")->GetComponent<Button>()->IsInteractable(); }
    static int ChildCount(const std::string& name) { return Scenes::Get().FindObject(name)->ChildCount(); }

    // A snapshot of (balancing id, level) pairs in the order the building lists them. Tests take
    // it before and after an answer and compare the two for equality.
    static std::vector<std::pair<int, int>> WellFeatures() {
        std::vector<std::pair<int, int>> levels;
        const auto well = Scenes::Get().FindObject("Buildings/Well")->GetComponent<MonoBuildingConversion>();
        for (const BuildingFeature& feature : well->AllFeatures())
            levels.emplace_back(feature.BalancingId, feature.Level);
        return levels;
    }

    static std::size_t FlyingPellets() { return Scenes::Get().FindComponents<RewardPellet>().size(); }

    /// A third of the well's drawing clip, in whole milliseconds.
    float ThirdOfTheDrawingClip() {
        const auto action = WaitForObject("Buildings/Well")->GetComponent<MonoInteractableCollectWaterAction>();
        const auto clip = Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AnimationClip>(
            Testing::ContentField<std::string>(*action, "_collectAnimation")));
        // Truncates to whole milliseconds: a clip of 2.5 s gives 2500 / 3 = 833.3, which becomes
        // 0.833 s.
        return std::trunc(clip->Length() * 1000 / 3) / 1000;
    }

    // Returns as soon as the action is chosen, without waiting for the answer, so that a test can
    // look at the moments in between.
    void DrawWater() {
        OpenMenu("Buildings/Well", "DrawWaterButton");
        Choose("DrawWaterButton");
    }

    void ExpectWhatIsMissingBetweenThePriceAndTheButton(const std::string& locale, int width, int height) {
        // The language is set before the game is entered, and the returned object is kept in a
        // local so that it lives until the end of the check.
        const auto language = Testing::WithEnvironment("LC_ALL", locale);
        // From this level the next upgrade asks for both coins and stone, so the hint has more
        // than one line to place.
        EnterYard([](Player& player) { player.buildings[kWell].featureLevels[2] = 2; });
        Global<Screen>().SetSize(width, height);
        OpenMenu("Buildings/Well", "UpgradeButton");
        Choose("UpgradeButton");
        Press("NextFeature");
        Press("Confirm");
        RunFor(1);
        // The height is part of the name, so the English and the German run do not write the same
        // picture.
        Photograph("upgrade-dialog-missing-" + std::to_string(height));
        const auto missing = hands.Find("WhatIsMissing");
        // Adds a hint of three lines by hand, the tallest case to be checked, next to the one that
        // the dialog raised itself.
        Toolbox::Get<IFloatingTextService>()->ShowInConversation("One\nTwo\nThree", missing->Position() + kUp, missing);
        RunFor(1);
        Photograph("upgrade-dialog-three-missing-" + std::to_string(height));

        // Heights in the world: the lowest cost row's bottom, the button's top, and the middle and lines of each hint.
        const auto costs = hands.Find("Costs");
        // Corner 0 supplies the bottom edge and corner 2 the top edge. The last child is taken as
        // the lowest row, so this depends on the rows being laid out downwards.
        const float costsBottom = costs->Child(costs->ChildCount() - 1)->GetComponent<UiRect>()->WorldCorners()[0].y;
        const float buttonTop = hands.Find("Confirm")->GetComponent<UiRect>()->WorldCorners()[2].y;
        int hints = 0;
        for (const auto& hint : missing->GetComponentsInChildren<Label>()) {
            if (hint->Text().empty()) continue;
            const auto corners = hint->GetComponent<UiRect>()->WorldCorners();
            // Text height is known in the label's local units and must be scaled to the world. A
            // label 400 units wide that spans 2 in the world has a scale of 0.005, so text 60
            // units high reaches 0.15 above and below its middle. The text's own height is used
            // because the label's rectangle may be larger or smaller than what is written in it.
            const float scale = (corners[2].x - corners[0].x) / hint->GetComponent<UiRect>()->LocalRect().width;
            const float half = hint->PreferredHeight() * scale / 2, middle = hint->GetSceneObject()->Position().y;
            EXPECT_LT(middle + half, costsBottom) << hint->Text();
            EXPECT_GT(middle - half, buttonTop) << hint->Text();
            ++hints;
        }
        // Without this count the loop would pass when no hint was on screen. Both hints, the
        // dialog's and the added one, must still be showing.
        EXPECT_EQ(hints, 2);
    }

    template <class TDialog>
    Ref<TDialog> Create(const std::string& name) {
        return Await(Toolbox::Get<IUiServiceNew>()->CreateViewAsync<TDialog>(GuidOf("farming/buildings/" + name)));
    }
};

TEST_F(Buildings, TheFarmIsRepairedOnceItsWoodIsOwnedAndBringsItsFields) {
    EnterYard([](Player& player) { player.items[kWood] = 4; });
    EXPECT_TRUE(IsThere("Field1/LockedGround"));
    OpenMenu("Buildings/Farm", "RepairButton");
    Photograph("farm-ruined");
    Choose("RepairButton");
    // The cost label reads owned/price, here 4 of the 6 wood.
    WaitForText("4/6");
    EXPECT_FALSE(CanConfirm());
    // Confirm is pressed although it is not interactable: the press must bring up the hint of what
    // is missing and send no request, which the count below proves.
    Press("Confirm");
    WaitForText("You still need");
    RunFor(1);
    Photograph("unlock-dialog");
    EXPECT_EQ(server.CountOf(CommandCode::UnlockBuilding), 0);

    SetOwned(kWood, 6);
    WaitForText("6/6");
    // The dialog refreshed its costs while open, and the refresh must replace the row for wood and
    // not add a second one.
    EXPECT_EQ(ChildCount("Costs"), 1);
    Press("Confirm");
    WaitForObject("RepairedFarm");
    WaitForObject("Field4/RawGround");
    RunFor(0.4f);
    Photograph("farm-repaired");
    EXPECT_FALSE(IsThere("Buildings/RuinedFarm"));
    EXPECT_EQ(Owns(kWood), 0);
    // The fields are asked for by a request of their own that follows the repair, and it must go
    // out once.
    EXPECT_EQ(server.CountOf(CommandCode::UnlockFieldSpot), 1);
    EXPECT_TRUE(CanWalk());
}

TEST_F(Buildings, TheFarmsRepairLooksGreyedUntilItsWoodIsOwned) {
    EnterYard();
    OpenMenu("Buildings/Farm", "RepairButton");
    // The face is looked up at each use, so the second check does not rely on an object from
    // before the inventory changed.
    const auto face = [&] { return hands.Find("ContextMenu/RepairButton")->GetComponentInParent<CanvasGroup>(); };
    EXPECT_LT(face()->Alpha(), 1) << "no wood";
    Photograph("farm-menu-without-wood");
    SetOwned(kWood, 6);
    RunFor(0.5f);
    EXPECT_EQ(face()->Alpha(), 1) << "all the wood it takes";
}

TEST_F(Buildings, TheFarmhouseDoorAndItsStepOpenTheFarmsMenu) {
    EnterYard();
    const auto farm = WaitForObject("Buildings/Farm");
    // The door's foot and the step before it, in the farm's own space.
    for (const Vector3& point : {Vector3(-3.6f, 0.3f, 4.6f), Vector3(-3, 0.1f, 5.3f)}) {
        ClickWorld(farm->TransformPoint(point));
        WaitForObject("ContextMenu/RepairButton");
        RunFor(1);
        // Picks the step, at height 0.1, and not the door's foot, at 0.3, so one picture is taken.
        if (point.y < 0.2f) Photograph("farm-door-menu");
        ClickWorld(farm->TransformPoint({-3.6f, 0, 12}));
        // The first menu has to be gone before the next point is clicked, or the wait for the menu
        // would be met by the old one and prove nothing.
        WaitFor("the menu to close", [] { return !Testing::Hands::Find("ContextMenu/RepairButton"); });
        RunFor(2);
    }
}

TEST_F(Buildings, AClickOnWhatIsSeenOfTheFarmhouseOrTheWellOpensItsMenu) {
    EnterYard();
    struct Case {
        std::string what, spot, button;
        Vector3 point;  // On the model, in the spot's own space.
    };
    const Case cases[] = {
        {"the farmhouse's roof ridge", "Buildings/Farm", "RepairButton", {-3.68f, 9.41f, -2.7f}},
        {"the farmhouse's roof below the ridge", "Buildings/Farm", "RepairButton", {-2.79f, 8.57f, -1.24f}},
        {"the tall wing's eaves", "Buildings/Farm", "RepairButton", {-6.63f, 5.68f, 4.95f}},
        {"the low wing's gable", "Buildings/Farm", "RepairButton", {6.6f, 6.38f, -0.53f}},
        {"the ivy on the corner", "Buildings/Farm", "RepairButton", {-6.4f, 1.08f, 4.58f}},
        {"the well's ridge", "Buildings/Well", "UpgradeButton", {-2.1f, 5.07f, 0.11f}},
        {"the end of the well's ridge", "Buildings/Well", "UpgradeButton", {2.2f, 4.91f, 0}},
        {"the corner of the well's roof", "Buildings/Well", "UpgradeButton", {-2.1f, 3.9f, 1.54f}},
        {"the well's crank", "Buildings/Well", "UpgradeButton", {2.6f, 2.3f, 0.2f}},
    };
    // Open ground in front of the farm, worked out once in the farm's space and used to close the
    // well's menu as well.
    const Vector3 aside = WaitForObject("Buildings/Farm")->TransformPoint({-3.6f, 0, 12});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case starts from the same spot, so where the last click led the player cannot
        // decide whether the next one works.
        Toolbox::Get<IPlayerService>()->Teleport({-14, 0, 9});
        RunFor(2);
        const Vector3 before = PlayerPosition();
        ClickWorld(WaitForObject(each.spot)->TransformPoint(each.point));
        RunFor(4);
        // A plain look after a fixed run, not a wait, lets a failing case report how far the
        // player walked while the remaining cases still run.
        const bool opened = IsThere("ContextMenu/" + each.button);
        EXPECT_TRUE(opened) << "the player walked from " << before.x << ", " << before.z << " to " << PlayerPosition().x
                            << ", " << PlayerPosition().z;
        if (each.what == "the farmhouse's roof ridge") Photograph("farm-roof-menu");
        if (!opened) continue;
        ClickWorld(aside);
        WaitFor("the menu to close", [&] { return !IsThere("ContextMenu/" + each.button); });
    }
}

TEST_F(Buildings, AMissingStickerIsShownUntilItIsOwned) {
    EnterYard([](Player& player) { player.items[kWood] = 6; });
    // A reference into the balancing data itself, so the added requirement takes effect for the
    // dialog. It has to be set before the dialog is opened.
    auto& needs = Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<buildingType>(kFarm)->requirements;
    needs.stickerId = kBrassKey;
    needs.stickerIdSpecified = true;
    OpenMenu("Buildings/Farm", "RepairButton");
    Choose("RepairButton");
    WaitForObject("MissingSticker");
    // Two inventory updates in a row make the dialog refresh repeatedly; the child count below
    // shows that the sticker is still drawn once.
    TouchInventory();
    TouchInventory();
    Press("Confirm");
    WaitForText("Brass Key");
    RunFor(1);
    Photograph("unlock-dialog-sticker");
    EXPECT_EQ(ChildCount("MissingSticker/Sticker"), 1);
    // All 6 wood are owned, so the sticker alone holds the button back.
    EXPECT_FALSE(CanConfirm());

    GiveSticker(kBrassKey);
    WaitFor("the button", CanConfirm, 1);
    EXPECT_FALSE(IsThere("MissingSticker"));
}

TEST_F(Buildings, AnUpgradeThatNeedsAStickerIsHiddenWithoutIt) {
    using enum AMonoInteractableSpotAction::ActionExecutionState;
    EnterYard();
    const auto upgrade = WaitForObject("Buildings/Well")->GetComponent<MonoInteractableBuildingUpgradeAction>();
    // Writes the requirement into the live action, before the menu is opened, so that the menu is
    // built with the upgrade already ruled out.
    Testing::ContentField<int>(*upgrade, "_requiredStickerId") = kBrassKey;
    OpenMenu("Buildings/Well", "DrawWaterButton");
    EXPECT_EQ(upgrade->GetExecutionState(), NotExecutableInvisible);
    GiveSticker(kBrassKey);
    // The state is worked out on request: it changes as soon as the sticker is owned, with no
    // frame run and no menu reopened.
    EXPECT_EQ(upgrade->GetExecutionState(), Executable);
}

TEST_F(Buildings, TheTurntableFollowsADragAndThenIdles) {
    EnterYard();
    OpenMenu("Buildings/Farm", "RepairButton");
    Choose("RepairButton");
    const auto holder = WaitForObject("FarmPreview")->Parent();
    const auto turnDuring = [&](const std::function<void()>& gesture) {
        const float before = holder->LocalEulerAngles().y;
        gesture();
        // Brings the difference into the range -180 to 180, so that passing through zero does not
        // matter: from 10 to 270 degrees is 260, which is read as -100.
        return std::remainder(holder->LocalEulerAngles().y - before, 360.0f);
    };
    // The holder turns half a degree per pixel against the drag: 200 pixels to the right give -100
    // degrees, and 100 to the left give 50.
    EXPECT_NEAR(turnDuring([&] { hands.Drag({200, 300}, {400, 300}); }), -100, 2);
    EXPECT_NEAR(turnDuring([&] { hands.Drag({400, 300}, {300, 300}); }), 50, 2);
    RunFor(2);
    // After two seconds without a touch the turntable moves by itself, 15 degrees in 60 steps.
    EXPECT_NEAR(turnDuring([&] { Step(60); }), 15, 0.5f);
}

TEST_F(Buildings, TheDialogsFitInGermanOnANarrowScreen) {
    const auto locale = Testing::WithEnvironment("LC_ALL", "de_AT.UTF-8");
    EnterYard([](Player& player) { player.buildings[kWell].featureLevels[2] = 2; });
    Global<Screen>().SetSize(1024, 768);
    OpenMenu("Buildings/Farm", "RepairButton");
    Choose("RepairButton");
    Press("Confirm");
    WaitForText("Holz");
    RunFor(1);
    Photograph("unlock-dialog-german");
    Press("UnlockDialog/Close");
    WaitUntilFree();
    RunFor(1);

    OpenMenu("Buildings/Well", "UpgradeButton");
    Choose("UpgradeButton");
    Press("NextFeature");
    Press("Confirm");
    RunFor(1);
    Photograph("upgrade-dialog-german");
    // Both dialogs were confirmed without enough goods, so neither press may have reached the
    // server.
    EXPECT_EQ(server.CountOf(CommandCode::UnlockBuilding) + server.CountOf(CommandCode::UpgradeBuildingFeature), 0);
}

// The hint of what is missing rests between the cost rows and the button, and covers neither, with up to three lines.
TEST_F(Buildings, WhatIsMissingCoversNeitherThePriceNorTheButtonInEnglish) {
    ExpectWhatIsMissingBetweenThePriceAndTheButton("en_GB.UTF-8", 1280, 720);
}

TEST_F(Buildings, WhatIsMissingCoversNeitherThePriceNorTheButtonInGermanOnANarrowScreen) {
    ExpectWhatIsMissingBetweenThePriceAndTheButton("de_AT.UTF-8", 1024, 600);
}

TEST_F(Buildings, AnActionChosenTwiceWhileItsDialogLoadsOpensItOnce) {
    EnterYard();
    for (const auto& [spot, button] :
         {std::pair{"Buildings/Farm", "RepairButton"}, {"Buildings/Well", "UpgradeButton"}}) {
        OpenMenu(spot, button);
        const auto action = hands.Find(button)->GetComponentInParent<Button>();
        // Two clicks on the button itself with no frame between them, so the second arrives before
        // the dialog can have loaded.
        action->Click();
        action->Click();
        RunFor(1);
        // Both dialogs are counted through the one panel type, so the same check serves the farm
        // and the well.
        EXPECT_EQ(Scenes::Get().FindComponents<ABuildingOfferPanel>().size(), 1u) << button;
        Press("Frame/Close");
        WaitUntilFree();
        RunFor(1);
    }
}

TEST_F(Buildings, AFarmAsksForItsFieldsOnceHoweverOftenItIsListed) {
    EnterGame();
    server.ForceStatus(CommandCode::UnlockFieldSpot, StatusCode::InvalidAction);
    Protobuf::BuildingParam farm;
    farm.set_buildingid(kFarm);
    // The farm is listed as owned with no field spots, which is what makes the service ask for
    // them.
    const BuildingUpdateInfo update{std::vector{farm}, std::vector<Protobuf::FieldSpotParam>()};
    const auto service = Toolbox::Get<IBuildingService>();

    // Two updates overlap here, and a third follows once the refusal is in. One request in total
    // shows that neither overlap nor failure makes the service ask again.
    Await(WhenAll(service->UpdateBuildingsAsync(update), service->UpdateBuildingsAsync(update)));
    Await(service->UpdateBuildingsAsync(update));
    EXPECT_EQ(server.CountOf(CommandCode::UnlockFieldSpot), 1);
    EXPECT_THAT(TakeErrors(), HasSubstr("InvalidAction"));
}

TEST_F(Buildings, TheWellsFeaturesPageAndUpgrade) {
    EnterYard([](Player& player) {
        player.items = {{kCoin, 12}, {kStone, 4}};
        player.buildings[kWell].featureLevels[1] = 3;
    });
    OpenMenu("Buildings/Well", "UpgradeButton");
    Choose("UpgradeButton");
    WaitForText("Deeper Shaft");
    // The first feature is at its last level, so there is nothing to confirm, and as the first
    // page it has none before it.
    EXPECT_FALSE(IsThere("Confirm"));
    EXPECT_FALSE(IsThere("PreviousFeature"));
    RunFor(0.4f);
    Photograph("upgrade-dialog-last-level");

    Press("NextFeature");
    WaitForText("12/10");
    EXPECT_FALSE(IsThere("NextFeature"));
    Photograph("upgrade-dialog");
    Press("Confirm");
    // The upgrade costs 10 of the 12 coins, so 2 are left once the answer has been applied.
    WaitFor("the payment", [] { return Owns(kCoin) == 2; });
    EXPECT_EQ(StoredPlayer().buildings[kWell].featureLevels[2], 2);

    OpenMenu("Buildings/Well", "UpgradeButton");
    Choose("UpgradeButton");
    Press("NextFeature");
    WaitForText("Now: level 2");
    EXPECT_FALSE(CanConfirm());
    Press("Confirm");
    // The next level costs 40 coins, so with 2 left 38 are missing. Each missing item has a line
    // of its own.
    WaitForText("You still need 38 × Coin\nYou still need 10 × Stone");
    RunFor(0.5f);
    Photograph("upgrade-dialog-missing");
    Press("UpgradeDialog/Close");
    WaitUntilFree();
    // The second Confirm came without enough goods, so the count stays at the one upgrade that was
    // paid for.
    EXPECT_EQ(server.CountOf(CommandCode::UpgradeBuildingFeature), 1);
}

TEST_F(Buildings, AnAnswerWithoutItsBuildingStillPaysAndFails) {
    EnterYard([](Player& player) {
        player.items = {{kWood, 6}, {kCoin, 12}, {kStone, 4}};
        player.buildings[kWell].featureLevels[1] = 3;
    });
    // Each case watches a different item, so an earlier payment cannot disturb a later comparison.
    struct Case {
        std::string spot;
        std::vector<std::string> choices;
        CommandCode command;
        int paidOrEarned;
    };
    const Case cases[] = {
        {"Buildings/Farm", {"RepairButton", "Confirm"}, CommandCode::UnlockBuilding, kWood},
        {"Buildings/Well", {"UpgradeButton", "NextFeature", "Confirm"}, CommandCode::UpgradeBuildingFeature, kCoin},
        {"Buildings/Well", {"DrawWaterButton"}, CommandCode::GetWaterFromWell, kWater},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.choices.front());
        const std::int64_t ownedBefore = Owns(test.paidOrEarned);
        server.DropFromAnswer(test.command, {2});
        OpenMenu(test.spot, test.choices.front());
        Choose(test.choices.front());
        // Starts at 1 because the first choice is made in the spot's menu; the others are buttons
        // in the dialog.
        for (std::size_t index = 1; index < test.choices.size(); ++index) Press(test.choices[index]);
        // Any change counts as the answer, since wood and coins go down while water goes up.
        WaitFor("the answer", [&] { return Owns(test.paidOrEarned) != ownedBefore; });
        WaitUntilFree();
        EXPECT_EQ(Owns(test.paidOrEarned), StoredPlayer().items.at(test.paidOrEarned));
        EXPECT_THAT(TakeErrors(), HasSubstr("The server's answer lacks its BuildingParam"));
    }
    // Server and client now disagree on purpose: the server has stored the farm, but the client
    // was never told and goes on showing the ruin.
    EXPECT_TRUE(IsThere("Buildings/RuinedFarm"));
    EXPECT_TRUE(StoredPlayer().buildings.contains(kFarm));
}

TEST_F(Buildings, AnEmptyWellSaysSoAndGivesWaterATickLater) {
    EnterYard();
    const auto draw = [this] {
        OpenMenu("Buildings/Well", "DrawWaterButton");
        Choose("DrawWaterButton");
        WaitUntilFree();
    };
    // The first draw is written out and not left to the helper, so that the full 6/6 can be read
    // while the menu is open.
    OpenMenu("Buildings/Well", "DrawWaterButton");
    EXPECT_TRUE(IsShown("6/6"));
    Photograph("well-menu");
    Choose("DrawWaterButton");
    WaitUntilFree();
    EXPECT_EQ(Owns(kWater), 6);

    draw();
    WaitForText("The well is empty", 1);
    // The client refuses the draw itself when the well is empty, so the server has still seen one
    // request.
    EXPECT_EQ(server.CountOf(CommandCode::GetWaterFromWell), 1);
    RunFor(6);
    draw();
    // The wait has put 1 water back in the well, which joins the 6 drawn before.
    EXPECT_EQ(Owns(kWater), 7);
}

TEST_F(Buildings, DialogsThatAreHurriedDoubleNothing) {
    EnterGame();
    const auto views = Toolbox::Get<IUiServiceNew>();

    // Closed and opened again before anything has loaded.
    auto unlock = Create<ABuildingUnlockDialog>("unlockDialog");
    const auto first = unlock->Show(GuidOf("farming/buildings/models#farmPreview"), kFarm);
    // Closed with no frame run since Show, so the first dialog's loads may still be under way when
    // the second is shown.
    views->Close(unlock);
    unlock = Create<ABuildingUnlockDialog>("unlockDialog");
    const auto second = unlock->Show(GuidOf("farming/buildings/models#farmPreview"), kFarm);
    TouchInventory();
    RunFor(1);
    // A dialog closed without a choice answers 0. The second must still be waiting, so closing the
    // first has not answered for it.
    EXPECT_EQ(first.Result(), 0);
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_EQ(ChildCount("Costs"), 1);
    // One model on the turntable: a late load for the closed dialog must not put its preview into
    // the new one.
    EXPECT_EQ(ChildCount("Turntable/Holder"), 1);
    // The dialog is closed before its answer is awaited, because without a choice it is the
    // closing that completes the task.
    Await(views->CloseAsync(unlock));
    EXPECT_EQ(Await(second), 0);

    const auto upgrade = Create<ABuildingUpgradeDialog>("upgradeDialog");
    const auto answer = upgrade->Show(GuidOf("farming/buildings/models#wellPreview"), {{{1, 1}, {2, 2}}, kWell});
    WaitForText("Deeper Shaft");
    // Forward, refresh and back again in the same frame. The first page must be the one that
    // remains, with its two costs listed once and none left over from the page passed through.
    Scenes::Get().FindObject("NextFeature")->GetComponent<Button>()->Click();
    TouchInventory();
    Scenes::Get().FindObject("PreviousFeature")->GetComponent<Button>()->Click();
    RunFor(1);
    EXPECT_TRUE(IsShown("Deeper Shaft"));
    EXPECT_EQ(CountShown("0/4"), 1);
    EXPECT_EQ(ChildCount("Costs"), 2);
    Await(views->CloseAsync(upgrade));
    EXPECT_EQ(Await(answer), 0);
    EXPECT_TRUE(CanWalk());
}

TEST_F(Buildings, DrawnWaterArrivesAThirdIntoTheClipOnlyItsGainsFlyAndTheWellTakesTheServersState) {
    // The amounts in an answer are new totals: with 5 coins at the start, the 3 in the reply are a
    // loss of 2, while the 6 water are a gain from nothing.
    EnterYard([](Player& player) { player.items = {{kCoin, 5}}; });
    Protobuf::Game::GetWaterFromWellResponse reply;
    reply.mutable_building()->set_buildingid(kWell);
    auto& well = *reply.mutable_building()->mutable_well();
    // A well just emptied would hold 0, so a stored amount of 1 shows later whether the menu
    // follows the reply or the client's own reckoning.
    well.set_storedwater(1);
    well.set_maxstoredwater(6);
    well.set_waterpertick(1);
    well.set_tickduration(600);
    well.set_ticktime(600);
    AddItem(*reply.mutable_item(), kWater, 6);
    AddItem(*reply.mutable_item(), kCoin, 3);
    server.ForceStatus(CommandCode::GetWaterFromWell, StatusCode::Ok, reply.SerializeAsString());
    const float third = ThirdOfTheDrawingClip();
    // The early look is taken 0.1 s before the third, so a very short clip would leave no useful
    // time before it; the test stops here in that case.
    ASSERT_GT(third, 0.25f);

    DrawWater();
    WaitFor("the request", [this] { return server.CountOf(CommandCode::GetWaterFromWell) == 1; });
    // The looks fall 0.1 s either side of the moment: for a third of 0.833 s, at about 0.733 s and
    // 0.933 s after the request is seen.
    RunFor(third - 0.1f);
    EXPECT_EQ(Owns(kWater), 0);
    RunFor(0.2f);
    EXPECT_EQ(Owns(kWater), 6);
    EXPECT_EQ(Owns(kCoin), 3);
    WaitFor("a pellet", [] { return FlyingPellets() > 0; }, 1);
    EXPECT_EQ(FlyingPellets(), 1u) << "the coins that went fly nowhere";
    WaitUntilFree();

    OpenMenu("Buildings/Well", "DrawWaterButton");
    EXPECT_TRUE(IsShown("1/6"));
}

TEST_F(Buildings, ARefusedDrawOfWaterChangesNothingAndFreesThePlayer) {
    EnterYard();
    server.ForceStatus(CommandCode::GetWaterFromWell, StatusCode::InvalidAction);
    DrawWater();
    // Getting past this line is itself a check: a refusal must release the player as a success
    // does.
    WaitUntilFree();
    EXPECT_THAT(TakeErrors(), HasSubstr("InvalidAction"));
    EXPECT_EQ(Owns(kWater), 0);
    EXPECT_EQ(FlyingPellets(), 0u);
    OpenMenu("Buildings/Well", "DrawWaterButton");
    EXPECT_TRUE(IsShown("6/6"));
}

TEST_F(Buildings, ARefusedUnlockOrUpgradeChangesNothingAndAsksForNothing) {
    EnterYard([](Player& player) { player.items = {{kWood, 6}, {kCoin, 12}}; });
    const auto features = WellFeatures();
    const auto network = Toolbox::Get<ISendAndForgetNetworkMessage>();
    // The messages are sent directly, without menu or dialog, so the handling of the refusal is
    // tested by itself.
    for (const bool isUnlock : {true, false}) {
        SCOPED_TRACE(isUnlock ? "unlock" : "upgrade");
        const std::size_t before = server.Requests().size();
        if (isUnlock) {
            server.ForceStatus(CommandCode::UnlockBuilding, StatusCode::InvalidAction);
            network->SendAndForgetNetworkMessage(UnlockBuildingMessage::Create(kFarm));
        } else {
            server.ForceStatus(CommandCode::UpgradeBuildingFeature, StatusCode::InvalidAction);
            network->SendAndForgetNetworkMessage(UpgradeBuildingFeatureMessage::Create(2));
        }
        RunFor(1);
        EXPECT_THAT(TakeErrors(), HasSubstr("InvalidAction"));
        // Exactly one more request: a refused unlock must not go on to ask for fields, nor a
        // refused command be sent again.
        EXPECT_EQ(server.Requests().size(), before + 1);
    }
    EXPECT_EQ(Owns(kWood), 6);
    EXPECT_EQ(Owns(kCoin), 12);
    EXPECT_TRUE(IsThere("Buildings/RuinedFarm"));
    EXPECT_EQ(WellFeatures(), features);
}

// A reply that lacks its building: the items before it are applied, the building is left as it was, and the missing
// record is logged.

TEST_F(Buildings, AnUnlockOrUpgradeAnsweredWithoutItsBuildingStillTakesThePayment) {
    EnterYard([](Player& player) { player.items = {{kWood, 6}, {kCoin, 12}}; });
    const auto features = WellFeatures();
    const auto network = Toolbox::Get<ISendAndForgetNetworkMessage>();

    Protobuf::Game::UnlockBuildingResponse unlocked;
    // Zero is the new total, so applying the item takes all 6 wood. The reply's building is left
    // unset.
    AddItem(*unlocked.mutable_item(), kWood, 0);
    server.ForceStatus(CommandCode::UnlockBuilding, StatusCode::Ok, unlocked.SerializeAsString());
    network->SendAndForgetNetworkMessage(UnlockBuildingMessage::Create(kFarm));
    RunFor(1);
    EXPECT_THAT(TakeErrors(), testing::ContainsRegex("[Bb]uilding"));
    EXPECT_EQ(Owns(kWood), 0);
    EXPECT_TRUE(IsThere("Buildings/RuinedFarm"));
    EXPECT_FALSE(IsThere("RepairedFarm"));
    // Fields are asked for when the farm becomes owned, which an answer without a building must
    // not bring about.
    EXPECT_EQ(server.CountOf(CommandCode::UnlockFieldSpot), 0);

    Protobuf::Game::UpgradeBuildingFeatureResponse upgraded;
    AddItem(*upgraded.mutable_item(), kCoin, 2);
    server.ForceStatus(CommandCode::UpgradeBuildingFeature, StatusCode::Ok, upgraded.SerializeAsString());
    network->SendAndForgetNetworkMessage(UpgradeBuildingFeatureMessage::Create(2));
    RunFor(1);
    EXPECT_THAT(TakeErrors(), testing::ContainsRegex("[Bb]uilding"));
    EXPECT_EQ(Owns(kCoin), 2);
    EXPECT_EQ(WellFeatures(), features);
}

TEST_F(Buildings, WaterAnsweredWithoutItsWellStillReachesTheInventory) {
    EnterYard();
    Protobuf::Game::GetWaterFromWellResponse reply;
    AddItem(*reply.mutable_item(), kWater, 6);
    server.ForceStatus(CommandCode::GetWaterFromWell, StatusCode::Ok, reply.SerializeAsString());
    DrawWater();
    // The gain must be seen to fly even though the reply says nothing of the well itself.
    WaitFor("a pellet", [] { return FlyingPellets() > 0; });
    WaitUntilFree();
    EXPECT_THAT(TakeErrors(), testing::ContainsRegex("[Bb]uilding"));
    EXPECT_EQ(Owns(kWater), 6);
    OpenMenu("Buildings/Well", "DrawWaterButton");
    EXPECT_TRUE(IsShown("6/6")) << "the well keeps its last state";
}

}  // namespace
}  // namespace VEK::Pelora
