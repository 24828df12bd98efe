/*
 * Drives the farm's fields through a running client and a local test server, from clicks in the
 * context menu down to single entity frames. The tests arrange the server's stored player, enter
 * the farm, and then act by clicks, by records handed straight to the building service, or by
 * stepping the clock. They check three views of a field against each other: the scene objects
 * shown, the client's own inventory and entities, and what the server stored or was sent. Stage
 * arithmetic is tested alone first and then with the timers that carry a plant from stage to
 * stage. Several tests change the shared carrot recipe or its models after entering the farm, so
 * the order of entering, editing and applying matters.
 */
#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <map>

#include "FarmTest.h"
#include "app/api/ITimeService.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "engine/assets/BundleFormat.h"
#include "engine/console/Console.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/api/Timed.h"
#include "farming/fields/FarmFieldCheats.h"
#include "farming/fields/FarmFieldUpdateHandler.h"
#include "farming/fields/FieldLookup.h"
#include "farming/fields/MonoFarmFieldPlate.h"
#include "farming/fields/systems/PlantSystems.h"
#include "farming/seeds/SeedSelectionDialog.h"
#include "presentation/api/IUiServiceNew.h"
#include "support/ContentField.h"
#include "world/api/EntityTags.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneSwitchService.h"

namespace VEK::Pelora {
namespace {

using enum FieldStatusType;
using Protobuf::CommandCode;
using Protobuf::StatusCode;
using testing::EndsWith;
using testing::HasSubstr;

// Fixture for the field tests. Crop objects are named by stage: 0 is sown and dry, 1 to 3 are
// growing, and 4 is the grown carrot.
class Fields : public FarmTest {
protected:
    /// With the farm repaired, seeds and water, and every field bare unless `arrange` says otherwise.
    void EnterFarm(const std::function<void(Player&)>& arrange = nullptr) {
        // The defaults are written before `arrange` runs, so a test can override a single field or
        // item, or replace the whole item map.
        EnterGame([&](Player& player) {
            // The bare index is there for its side effect, which is to give the player an entry
            // for the farm.
            player.buildings[kFarm];
            for (int id = 1; id <= 4; ++id) player.fields[id] = {.status = Dormant};
            player.items[kCarrotSeeds] = 3;
            player.items[kWater] = 2;
            if (arrange) arrange(player);
        });
    }

    // Ripeness follows from the time and not from the status: Carrots(0) is still Growing, yet it
    // shows the grown crop and can be harvested. The ground dries 15 s from now unless a test
    // overwrites dryAt.
    static LocalServer::Field Carrots(int secondsLeft) {
        return {.status = Growing, .recipeId = 1, .ripeAt = Now() + secondsLeft, .dryAt = Now() + 15};
    }

    /// The carrot recipe's presentation, whose stage models the stage counting reads.
    auto CarrotPresentation() {
        // Tests that resize the stage models do so on the asset returned here, and the stage
        // counting then sees the new number.
        return Await(Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<FieldRecipeBalancingAsset>(1));
    }

    // Hands a record to the client without any server command. The task is returned unawaited, so
    // that a test can step frames while it runs or start a second update beside it.
    static Task<> Apply(const Protobuf::FieldSpotParam& record) {
        return Toolbox::Get<IBuildingService>()->UpdateBuildingsAsync(BuildingUpdateInfo::Of(record));
    }

    /// Of a part of the first field's plate; empty while that is not shown.
    static std::string PlateIcon(const std::string& part) {
        const auto object = Scenes::Get().FindObject("Field1/" + part);
        // A part that is absent and an image without a sprite both give the empty string, so
        // comparing with "" does not tell the two apart.
        const auto sprite = object ? object->GetComponent<Image>()->GetSprite() : nullptr;
        return sprite ? sprite->Name() : "";
    }

    // Needs an open chooser, because the object found is used unchecked. The rows are looked up at
    // each call, so a list that was rebuilt in between yields its current buttons. With both seeds
    // owned, row 0 is the carrot and row 1 the pumpkin.
    static std::vector<Ref<Button>> SeedRows() {
        return Scenes::Get().FindObject("SeedChooser/Seeds")->GetComponentsInChildren<Button>();
    }

    // Opens the dialog directly, without a field or its menu, so that the caller can wait on the
    // chosen recipe itself.
    Ref<SeedSelectionDialog> OpenChooser() {
        const auto chooser =
            Await(Toolbox::Get<IUiServiceNew>()->CreateViewAsync<SeedSelectionDialog>(GuidOf("farming/seeds/chooser")));
        chooser->Show();
        return chooser;
    }
};

// Takes one field through plowing, sowing, watering, drying and ripening. The last part must run
// on the client's own clock, without a request.
TEST_F(Fields, AreWorkedByClicksAndThenGrowWithNoTraffic) {
    EnterFarm([](Player& player) { player.items[kPumpkinSeeds] = 1; });
    OpenMenu("Field1", "PlowButton");
    EXPECT_TRUE(IsThere("Field1/RawGround"));
    Photograph("field-raw");
    Choose("PlowButton");
    WaitForObject("RightHand/hoe");
    WaitForObject("Field1/PlowedGround");
    RunFor(0.2f);
    Photograph("field-plowing");

    Choose("SowButton");
    // No seed has been chosen yet in this game, so there is none to repeat.
    EXPECT_FALSE(IsThere("ContextMenu/SowAgainButton"));
    EXPECT_FALSE(IsThere("RightHand/hoe"));
    Press("Seed");
    WaitForText("Yields");
    RunFor(0.4f);
    Photograph("seed-chooser");
    Press("SowSeed");
    WaitForObject("ContextMenu/WaterButton");
    RunFor(0.6f);
    EXPECT_TRUE(IsThere("Field1/Carrot0"));
    EXPECT_THAT(PlateIcon("Crop"), EndsWith("carrot"));
    // A sown crop does not grow until it is watered, and the plate asks for that.
    EXPECT_THAT(PlateIcon("State"), EndsWith("water"));
    Photograph("field-seeded");

    Choose("WaterButton");
    WaitForObject("RightHand/wateringCan");
    WaitForObject("Field1/WetGround");
    WaitUntilFree();
    EXPECT_TRUE(IsThere("Field1/Carrot1"));
    // One of the three seeds and one of the two waters that EnterFarm gave are spent.
    EXPECT_EQ(Owns(kCarrotSeeds), 2);
    EXPECT_EQ(Owns(kWater), 1);
    Photograph("field-watered");

    // Counted after the watering has been answered, so whatever is sent from here on would show in
    // the comparison at the end.
    const auto requestsSoFar = server.Requests().size();
    OpenMenu("Field1", "HarvestButton");
    // Watering again is offered once the ground has dried, which comes later in this test while
    // the crop is still growing.
    EXPECT_FALSE(IsThere("ContextMenu/RewaterButton"));
    EXPECT_EQ(PlateIcon("State"), "");
    WaitForObject("Field1/Carrot2", 12);
    WaitForObject("ContextMenu/RewaterButton", 3);
    EXPECT_TRUE(IsThere("Field1/PlowedGround"));
    RunFor(0.5f);
    Photograph("field-dry");
    // The button is there for an unripe crop too. Choosing it gives a message and, as the request
    // count below shows, sends nothing.
    Choose("HarvestButton");
    WaitForText("It is still growing.");
    WaitForObject("Field1/Carrot3", 12);
    // Carrots take 40 s in three stages, about 13.3 s each, so 14 s leaves room for one whole
    // stage but not for two.
    WaitForObject("Field1/Carrot4", 14);
    RunFor(0.7f);
    EXPECT_THAT(PlateIcon("State"), EndsWith("check"));
    EXPECT_EQ(server.Requests().size(), requestsSoFar);
    Photograph("field-ripe");
}

TEST_F(Fields, AHarvestWaitsForItsClipAndHoldsThePlayerThroughTheLevelUp) {
    EnterFarm([](Player& player) {
        player.fields[1] = Carrots(0);
        // The harvest earns 20 more, and the resulting 60 is enough for level 2.
        player.xp = 40;
    });
    OpenMenu("Field1", "HarvestButton");
    Choose("HarvestButton");
    WaitFor("the request", [this] { return server.CountOf(CommandCode::HarvestFieldSpot) == 1; });
    RunFor(0.35f);  // a third of the clip is 0.466 s
    // The request has gone out, but the carrots are credited only at 0.466 s into the clip. The
    // two checks stand on either side of that moment, at about 0.35 s and 0.55 s.
    EXPECT_EQ(Owns(kCarrot), 0);
    RunFor(0.2f);
    EXPECT_EQ(Owns(kCarrot), 3);
    WaitForText("+3", 1);
    WaitForText("+20", 1);
    RunFor(0.3f);
    Photograph("field-harvested");

    // The expectation sits inside the condition, so it is checked at every poll: the player may
    // not walk at any of them before the dialog appears.
    WaitFor("the level-up", [] {
        EXPECT_FALSE(CanWalk());
        return IsThere("LevelUpDialog/Hint");
    });
    Press("LevelUpDialog/Slot1");
    hands.Click("TakeReward");
    WaitUntilFree();
    EXPECT_EQ(StoredPlayer().level, 2);
    // With the crop taken, the field is bare again and neither plant nor plate is left over.
    EXPECT_TRUE(IsThere("Field1/RawGround"));
    EXPECT_FALSE(IsThere("Field1/Carrot4"));
    EXPECT_FALSE(IsThere("Field1/Plate"));
}

TEST_F(Fields, WateringAgainAndSowingAgainTakeOneClickWhileTheyCanBePaid) {
    EnterFarm([](Player& player) {
        player.fields[1] = Carrots(40);
        // Replaces the 15 s of Carrots, so the ground is due to be dry on entering and watering
        // again is offered.
        player.fields[1].dryAt = Now();
        player.fields[2] = player.fields[3] = player.fields[4] = {.status = Plowed};
        // Replaces the whole map, including what EnterFarm put in. The single water goes to field
        // 1, and the two seeds go to fields 3 and 2, which leaves nothing for field 4.
        player.items = {{kCarrotSeeds, 2}, {kWater, 1}};
    });
    OpenMenu("Field1", "RewaterButton");
    EXPECT_THAT(PlateIcon("State"), EndsWith("water"));
    Choose("RewaterButton");
    WaitForObject("Field1/WetGround");
    WaitUntilFree();
    // Watering a growing crop again counts as a bonus on the server's record.
    EXPECT_EQ(StoredPlayer().fields[1].bonus, 1);

    OpenMenu("Field3", "SowButton");
    Choose("SowButton");
    Press("Seed");
    Press("SowSeed");
    // The button is offered without water in stock, and choosing it names what is lacking.
    Choose("WaterButton");
    WaitForText("You need 1 more Water");

    // Field 2 was never sown, so the repeated seed is the one chosen for field 3: the choice
    // belongs to the player and not to the field.
    OpenMenu("Field2", "SowAgainButton");
    Photograph("field-menu");
    Choose("SowAgainButton");
    WaitForObject("Field2/Carrot0");
    WaitUntilFree();
    OpenMenu("Field4", "SowButton");
    // The last seed has just been used, so repeating it can no longer be paid and the button is
    // left out.
    EXPECT_FALSE(IsThere("ContextMenu/SowAgainButton"));
    // Watering field 1 again used this command. The refused watering of field 3 did not reach the
    // server.
    EXPECT_EQ(server.CountOf(CommandCode::WaterFieldSpot), 1);
}

TEST_F(Fields, AFullStackSaysSoAndSendsNothing) {
    EnterFarm([](Player& player) {
        player.fields[1] = Carrots(0);
        player.items[kCarrot] = 99;
    });
    OpenMenu("Field1", "HarvestButton");
    Choose("HarvestButton");
    WaitForText("cannot carry any more carrots");
    // The check for room comes before the player is held, so there is nothing to release.
    EXPECT_TRUE(CanWalk());
    EXPECT_EQ(server.CountOf(CommandCode::HarvestFieldSpot), 0);
}

// Goes through the ways an action can fail: a refusal, an Ok without its records, no answer at
// all, a dropped connection, and a refusal that makes the client load the scene again.
TEST_F(Fields, AFailedActionAppliesNothingAndFreesThePlayer) {
    EnterFarm([](Player& player) { player.fields[1] = Carrots(0); });
    const auto harvest = [this] {
        OpenMenu("Field1", "HarvestButton");
        Choose("HarvestButton");
    };
    // A failure may put up a message that has to be dismissed before the player can walk, so each
    // poll presses its button if it is there. The crop must still stand afterwards, which also
    // lets the next harvest start from the same state.
    const auto expectNothingApplied = [this] {
        WaitFor("the player to be free", [this] {
            if (IsThere("MessageButton")) Press("MessageButton");
            return CanWalk();
        });
        EXPECT_EQ(Owns(kCarrot), 0);
        EXPECT_TRUE(IsThere("Field1/Carrot4"));
    };

    server.ForceStatus(CommandCode::HarvestFieldSpot, StatusCode::StorageLimitReached);
    harvest();
    WaitForText("cannot carry any more carrots");
    expectNothingApplied();

    // Forcing Ok yields an answer without the records of a harvest. The client must treat that as
    // a failure although the status says success.
    server.ForceStatus(CommandCode::HarvestFieldSpot, StatusCode::Ok);
    harvest();
    expectNothingApplied();
    EXPECT_THAT(TakeErrors(), HasSubstr("lacks its FieldSpotParam"));

    for (const bool dropsTheConnection : {false, true}) {
        server.IgnoreRequest(CommandCode::HarvestFieldSpot);
        harvest();
        RunFor(0.3f);
        // On the first pass nothing ends the wait from outside, so the client has to give up by
        // itself. On the second the connection breaks while the request is pending.
        if (dropsTheConnection) server.ResetSockets();
        expectNothingApplied();
        EXPECT_NE(TakeErrors(), "");
    }

    // A refused plow shows that the fields are out of date.
    const int sceneRequests = server.CountOf(CommandCode::SceneInfo);
    server.ForceStatus(CommandCode::PlowFieldSpot, StatusCode::InvalidAction);
    OpenMenu("Field3", "PlowButton");
    Choose("PlowButton");
    WaitUntilFree();
    EXPECT_THAT(TakeErrors(), HasSubstr("InvalidAction"));
    // Exactly one reload: none would leave the outdated fields in place, and more would mean that
    // the refusal repeats it.
    EXPECT_EQ(server.CountOf(CommandCode::SceneInfo), sceneRequests + 1);
    EXPECT_TRUE(IsThere("Field3/RawGround"));
    EXPECT_FALSE(IsThere("RightHand/hoe"));
}

// An answer carries several records. When one is left out, the client must still apply the rest,
// then report the gap and release the player.
TEST_F(Fields, AnAnswerThatLacksARecordAppliesAllTheOthersAndFails) {
    EnterFarm([](Player& player) {
        player.fields[1] = player.fields[2] = Carrots(0);
        player.fields[3] = {.status = Plowed};
        player.fields[4] = {.status = Seeded, .recipeId = 1};
    });
    // `choices` holds the menu entry first and then the buttons to press. `leftOutField` is the
    // number of the field dropped from the answer message, not of a farm field, and `record` is
    // the name the error must give for it.
    struct Case {
        std::vector<std::string> choices;
        CommandCode command;
        int leftOutField;
        std::string record;
        int paidOrEarned;
        /// The first shows the field as the server left it; the second shows the state the client kept.
        std::string shown, gone;
    };
    // Each case works on a farm field of its own, so none disturbs the next. Without LevelParam
    // the field's record still arrives, so the harvested ground is shown. In the other three the
    // field's record is dropped, so the old look stays and `gone` is what a whole answer would
    // have brought.
    const Case cases[] = {
        {{"HarvestButton"},
         CommandCode::HarvestFieldSpot,
         99,
         "LevelParam",
         kCarrot,
         "Field1/RawGround",
         "Field1/Carrot4"},
        {{"HarvestButton"},
         CommandCode::HarvestFieldSpot,
         2,
         "FieldSpotParam",
         kCarrot,
         "Field2/Carrot4",
         "Field2/RawGround"},
        {{"SowButton", "Seed", "SowSeed"},
         CommandCode::SowFieldSpot,
         2,
         "FieldSpotParam",
         kCarrotSeeds,
         "Field3/PlowedGround",
         "Field3/Carrot0"},
        {{"WaterButton"}, CommandCode::WaterFieldSpot, 2, "FieldSpotParam", kWater, "Field4/Carrot0", "Field4/Carrot1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shown);
        // Taken anew for each case, because the second harvest starts with the carrots and
        // experience left by the first.
        const std::int64_t ownedBefore = Owns(test.paidOrEarned), xpBefore = Toolbox::Get<IPlayerService>()->Xp();
        server.DropFromAnswer(test.command, {test.leftOutField});
        // The part before the slash names the field to open: "Field3/PlowedGround" gives "Field3".
        OpenMenu(test.shown.substr(0, test.shown.find('/')), test.choices.front());
        Choose(test.choices.front());
        for (std::size_t index = 1; index < test.choices.size(); ++index) Press(test.choices[index]);
        // The item count changes in every case, since the item record is not among those dropped.
        // That makes it a usable sign that the answer was applied.
        WaitFor("the answer", [&] { return Owns(test.paidOrEarned) != ownedBefore; });
        WaitUntilFree();

        const Player stored = StoredPlayer();
        EXPECT_EQ(Owns(test.paidOrEarned), stored.items.at(test.paidOrEarned));
        const bool hasLevel = test.record != "LevelParam";
        // With the level record the client takes over the server's total, which in the second case
        // also makes up for the experience missed in the first. Without it the old value stays.
        EXPECT_EQ(Toolbox::Get<IPlayerService>()->Xp(), hasLevel ? stored.xp : xpBefore);
        EXPECT_TRUE(IsThere(test.shown));
        EXPECT_FALSE(IsThere(test.gone));
        EXPECT_THAT(TakeErrors(), HasSubstr("The server's answer lacks its " + test.record));
        EXPECT_FALSE(IsThere("ContextMenu"));  // a sown field is selected again only after a whole answer
    }
    // Guards the comparisons above, which would also hold if both sides had stayed at zero.
    EXPECT_GT(Toolbox::Get<IPlayerService>()->Xp(), 0);
}

TEST_F(Fields, ACropIsFoundAtItsStageAfterARestartOrAJourney) {
    EnterFarm([](Player& player) { player.fields[1] = Carrots(40); });
    WaitForObject("Field1/Carrot2");
    // Entering again without arranging anything starts the client anew on the state the server
    // already holds.
    EnterGame();
    EXPECT_TRUE(IsThere("Field1/Carrot2"));

    Await(Toolbox::Get<ISceneSwitchService>()->SwitchSceneAsync({.SceneId = 2}));
    WaitForScene(2);
    // The last growing stage covers the final 13.3 s, so with 12 s left the crop has passed into
    // stage 3 while its scene is not shown.
    WaitFor("the third stage", [this] { return StoredPlayer().fields[1].ripeAt - Now() <= 12; });
    Await(Toolbox::Get<ISceneSwitchService>()->SwitchSceneAsync({.SceneId = 1}));
    WaitForScene(1);
    // The short limit rules out a plant that starts from an earlier stage and works its way up.
    WaitForObject("Field1/Carrot3", 1);
    WaitForObject("Field1/Carrot4", 13);
    RunFor(0.7f);
    EXPECT_THAT(PlateIcon("State"), EndsWith("check"));
}

/// Every copy of the village, loaded afresh from itself or taken back from the cache, shows each growing crop once and
/// lets its field be worked.
TEST_F(Fields, EveryCopyOfTheVillageShowsItsCropOnceAndTakesATapOnItsField) {
    // 400 s is ten times the growth time, so the crop stays at its first stage through all the
    // journeys and the count cannot be upset by a change of model.
    EnterFarm([](Player& player) { player.fields[1] = Carrots(400); });
    // A std::function, since the lambda has to call itself. An inactive child is skipped with
    // everything below it, and a match adds one while its own children are searched too.
    const std::function<int(const Ref<SceneObject>&)> cropsUnder = [&](const Ref<SceneObject>& object) {
        int count = 0;
        for (const Ref<SceneObject>& child : object->Children()) {
            if (!child->IsActiveInHierarchy()) continue;
            count += child->Name().starts_with("Carrot") + cropsUnder(child);
        }
        return count;
    };
    // One entry per copy of the field, so {1} demands a single field with a single crop. A
    // leftover second village would give two entries, a doubled plant {2} and a hidden one {0}.
    const auto cropsShown = [&] {
        std::vector<int> crops;
        for (const auto& spot : Scenes::Get().FindComponents<MonoInteractableSpot>()) {
            if (spot->Name() == "Field1") crops.push_back(cropsUnder(spot->GetSceneObject()));
        }
        return crops;
    };
    WaitFor("the crop", [&] { return cropsShown() == std::vector<int>{1}; });
    // The order covers staying in the village, leaving and coming back, and two loads of the
    // village in a row, both early and after a second trip.
    for (const int sceneId : {kVillage, kForest, kVillage, kVillage, kForest, kVillage, kVillage}) {
        SCOPED_TRACE(sceneId);
        TravelTo(*this, {.SceneId = sceneId});
        RunFor(1);
        if (sceneId != kVillage) continue;
        EXPECT_EQ(cropsShown(), std::vector<int>{1});
        // Puts the player right beside the field, so that the tap does not depend on where the
        // journey ended.
        Toolbox::Get<IPlayerService>()->Teleport(WaitForObject("Field1")->Position() + Vector3(-3, 0, -3));
        RunFor(1);
        OpenMenu("Field1", "HarvestButton");
        // Closes the menu before the next journey, so that each pass has to open it afresh.
        Toolbox::Get<IUiServiceNew>()->CloseAllAsync();
        RunFor(1);
    }
}

// The stage is the number of stages plus one, less the time left in stage lengths rounded up. With
// 250 s of 300 s left in three stages, 2.5 rounds up to 3, which gives stage 1 and 50 s until 200
// s are left. Time beyond the growth time counts as the whole of it.
TEST_F(Fields, StagesAreCountedBackFromTheEndOfTheGrowth) {
    EnterFarm();
    const auto carrot = CarrotPresentation();
    FindRecipe(1)->growthTime = 300;
    const struct {
        float secondsLeft;
        int stage;
        std::optional<float> toNextStage;
    } cases[] = {{900, 1, 100}, {300, 1, 100}, {250, 1, 50}, {200, 2, 100},
                 {150, 2, 50},  {100, 3, 100}, {1, 3, 1},    {0, 4, {}}};
    for (const auto& [secondsLeft, stage, toNextStage] : cases) {
        SCOPED_TRACE(secondsLeft);
        EXPECT_EQ(FarmFieldUpdateHandler::GetPlantStatusFromTime(Record(Growing, 1), secondsLeft, carrot), stage);
        // A grown plant yields an empty optional and not zero, since zero would mean a stage that
        // is due now.
        EXPECT_EQ(FarmFieldPlantSpawnSystem::HasRemainingTime(stage, *FindRecipe(1), *carrot, secondsLeft),
                  toNextStage);
    }
}

// The float trap here is the time that is an exact multiple of the stage length: a rounding error
// upwards would put the plant a stage too low.
TEST_F(Fields, AWholeNumberOfStagesLeftIsAWholeStage) {
    EnterFarm();
    const auto carrot = CarrotPresentation();
    // Both functions are asked about the same time, with the stage from the first passed to the
    // second, as they have to agree at a bound. ASSERT_TRUE requires the lambda to return void.
    const auto expect = [&](float secondsLeft, int stage, float toNextStage) {
        SCOPED_TRACE(secondsLeft);
        EXPECT_EQ(FarmFieldUpdateHandler::GetPlantStatusFromTime(Record(Growing, 1), secondsLeft, carrot), stage);
        const std::optional<float> left =
            FarmFieldPlantSpawnSystem::HasRemainingTime(stage, *FindRecipe(1), *carrot, secondsLeft);
        ASSERT_TRUE(left);
        EXPECT_NEAR(*left, toNextStage, 1e-3f);
    };

    // Three stages of a third of 100 s each: at, just above and just below each multiple.
    FindRecipe(1)->growthTime = 100;
    // The same float division the expected values are built on. 2 * third is a bound, so it
    // belongs to stage 2 with a whole stage to go, while 0.01 s more still belongs to stage 1.
    const float third = 100.0f / 3;
    const struct {
        float secondsLeft;
        int stage;
        float toNextStage;
    } cases[] = {{150, 1, third},
                 {100.01f, 1, third},
                 {100, 1, third},
                 {99.99f, 1, third - 0.01f},
                 {2 * third + 0.01f, 1, 0.01f},
                 {2 * third, 2, third},
                 {2 * third - 0.01f, 2, third - 0.01f},
                 {third + 0.01f, 2, 0.01f},
                 {third, 3, third},
                 {third - 0.01f, 3, third - 0.01f},
                 {0.01f, 3, 0.01f}};
    for (const auto& [secondsLeft, stage, toNextStage] : cases) expect(secondsLeft, stage, toNextStage);
    // Compared exactly, since a full growth time must give one whole stage and not a value a hair
    // beside it.
    EXPECT_EQ(FarmFieldPlantSpawnSystem::HasRemainingTime(1, *FindRecipe(1), *carrot, 100), third);

    // Nine stages of 21 s: bounds summed stage by stage put 14 s, six stages, in the slot above.
    auto& groups = Testing::ContentField<std::vector<FieldRecipeBalancingAsset::PlantModelVariations>>(
        *carrot, "_plantGrowingModelRef");
    groups.resize(9, groups.front());
    FindRecipe(1)->growthTime = 21;
    // 14 s are six stages of 21/9 s, so the stage is 10 - 6 = 4 with a whole stage to go. At 14.01
    // s a seventh stage has begun, which gives stage 3 with 0.01 s left of it.
    expect(14, 4, 21.0f / 9);
    expect(14.01f, 3, 0.01f);
}

TEST_F(Fields, StagesStayExactForLongGrowthTimesAndManyStages) {
    EnterFarm();
    const auto carrot = CarrotPresentation();
    auto& groups = Testing::ContentField<std::vector<FieldRecipeBalancingAsset::PlantModelVariations>>(
        *carrot, "_plantGrowingModelRef");
    // Sets the recipe's time and the number of stage models together, since the stage length
    // depends on both, and returns that length as a float.
    const auto growFor = [&](int growthTime, int stages) {
        FindRecipe(1)->growthTime = growthTime;
        groups.resize(static_cast<std::size_t>(stages), groups.front());
        return static_cast<float>(growthTime) / static_cast<float>(stages);
    };
    // The grown stage is stages + 1; no time to the next stage stands for exactly one stage length.
    const auto expect = [&](float secondsLeft, int stage, std::optional<float> toNextStage, float stageLength) {
        // Nine digits are enough to tell any two floats apart, so a failure at neighbouring values
        // names the right one.
        SCOPED_TRACE(testing::Message() << std::setprecision(9) << secondsLeft << " s left");
        EXPECT_EQ(FarmFieldUpdateHandler::GetPlantStatusFromTime(Record(Growing, 1), secondsLeft, carrot), stage);
        const std::optional<float> left =
            FarmFieldPlantSpawnSystem::HasRemainingTime(stage, *FindRecipe(1), *carrot, secondsLeft);
        ASSERT_TRUE(left);
        // Zero would make the stage due at once and more than a stage length would mean a wrong
        // stage, so the time left has to lie above the one and at most at the other.
        EXPECT_GT(*left, 0);
        EXPECT_LE(*left, stageLength);
        if (toNextStage)
            EXPECT_FLOAT_EQ(*left, *toNextStage);
        else
            EXPECT_EQ(*left, stageLength);
    };

    // In the second group a stage lasts 20000.06 s, so 500001.5 s are 25 stages and give 51 - 25 =
    // 26. Floats of that size are 1/32 s apart: one step more begins a 26th stage and gives stage
    // 25 with 0.03125 s left. For 2000000011 s over 7, 285714304 s exceed one stage by 16.71 s, so
    // two are begun and the stage is 8 - 2 = 6.
    const struct {
        int growthTime, stages;
        float secondsLeft;
        int stage;
        std::optional<float> toNextStage;
    } cases[] = {
        // A day over 255 stages: the whole of it, and half a second less.
        {86399, 255, 86399, 1, {}},
        {86399, 255, 86398.5f, 1, 338.3196f},
        {86399, 255, 1, 255, 1},
        // A million seconds over 50 stages: 25 stages left at 500001.5 s, and one float step above and below.
        {1000003, 50, 500001.5f, 26, {}},
        {1000003, 50, 500001.53125f, 25, 0.03125f},
        {1000003, 50, 500001.46875f, 26, 20000.0293f},
        // 33 stages and a fiftieth of a second left.
        {1000003, 50, 660002, 17, 0.02f},
        {1000003, 50, 2000000, 1, {}},
        {1000003, 50, 0.5f, 50, 0.5f},
        // A growth time that a float does not hold.
        {2000000011, 7, 2000000011.0f, 1, {}},
        {2000000011, 7, 285714304, 6, 16.714285f},
        // A single growing stage, the grown stage is 2.
        {300, 1, 300, 1, {}},
        {300, 1, 0.5f, 1, 0.5f},
        // Small ones, as before.
        {300, 3, 200, 2, {}},
        {300, 3, 200.01f, 1, 0.0099945068f},
        {300, 3, 199.99f, 2, 99.990005f},
        {21, 9, 14, 4, {}},
    };
    for (const auto& [growthTime, stages, secondsLeft, stage, toNextStage] : cases) {
        SCOPED_TRACE(testing::Message() << growthTime << " s over " << stages << " stages");
        // growFor runs as an argument, so the recipe and the models are set before the body of
        // `expect` reads them.
        expect(secondsLeft, stage, toNextStage, growFor(growthTime, stages));
    }
    growFor(300, 1);
    // With one growing stage the grown one is 2: the number follows the models and is not fixed at
    // 4.
    EXPECT_EQ(FarmFieldUpdateHandler::GetPlantStatusFromTime(Record(Growing, 1), 0, carrot), 2);

    // At every bound of a long growth, and a float step either side, the stage and its time give back the time left.
    for (const auto& [growthTime, stages] : {std::pair{86399, 255}, {1000003, 50}, {16777259, 200}}) {
        SCOPED_TRACE(testing::Message() << growthTime << " s over " << stages << " stages");
        const float stageLength = growFor(growthTime, stages);
        for (int slotsLeft = 1; slotsLeft <= stages; ++slotsLeft) {
            // Multiplied as doubles and before the division: 16777259 * 200 would overflow an int,
            // and a rounded stage length would carry its error into every bound.
            const auto bound = static_cast<float>(static_cast<double>(growthTime) * slotsLeft / stages);
            for (const float secondsLeft : {std::nextafter(bound, 0.0f), bound, std::nextafter(bound, 2 * bound)}) {
                const int stage =
                    FarmFieldUpdateHandler::GetPlantStatusFromTime(Record(Growing, 1), secondsLeft, carrot);
                // The dereference relies on a growing stage, which is given because each time
                // tried here is above zero.
                const float left =
                    *FarmFieldPlantSpawnSystem::HasRemainingTime(stage, *FindRecipe(1), *carrot, secondsLeft);
                ASSERT_GT(left, 0) << secondsLeft;
                ASSERT_LE(left, stageLength) << secondsLeft;
                // The whole stages still to come plus the rest of this one. With 300 s over three,
                // stage 2 and 50 s to go account for 1 * 100 + 50 = 150 s.
                const double accounted = static_cast<double>(stages - stage) * growthTime / stages + left;
                // The step above the last bound exceeds the growth time and is counted as the
                // whole of it. The tolerance grows with the growth time because float spacing
                // does: for 86399 s it is about 0.09 s.
                ASSERT_NEAR(accounted, std::min(secondsLeft, static_cast<float>(growthTime)), 1e-6 * growthTime)
                    << secondsLeft;
            }
        }
    }
}

TEST_F(Fields, AWateredPlantSpendsAWholeStageAtEveryStageAndIsGrownWhenItRipens) {
    EnterFarm([](Player& player) { player.fields[1] = {.status = Seeded, .recipeId = 1}; });
    WaitForObject("Field1/Carrot0");
    // Changed after the seeded plant is shown and before the record lands, so the stages of the
    // growth are reckoned with 100 s.
    FindRecipe(1)->growthTime = 100;
    EntityWorld& world = *DefaultWorld();
    const auto clock = [] { return Toolbox::Get<ITimeService>()->Time(); };

    // A clock that stands on a whole second while the plant takes its first stage leaves it all of the growth time.
    const float wholeSecond = std::ceil(clock()) + 1;
    Step(1, wholeSecond - clock());
    ASSERT_EQ(clock(), wholeSecond);
    const Task<> watering = Apply(Record(Growing, 1, 100));
    // Frames without time: the update and the spawning proceed while the clock stands, so the
    // whole 100 s remain for the stages.
    Step(2, 0);
    ASSERT_TRUE(watering.IsCompleted());
    const Entity plant = FindPlantOnField(world, 1);
    // Waits for the model to load. The frame limit keeps a plant that does not spawn from hanging
    // the test.
    for (int frame = 0; frame < 300 && !world.Has<Spawned>(plant); ++frame) Step(1, 0);
    const float start = clock();
    std::map<int, float> stageFrom;
    float ripeAt = 0;
    // Runs 5 s past the growth time, so that a late last stage would still be recorded and then
    // fail on its time.
    while (clock() - start < 105) {
        Step(1, 0.1f);
        // try_emplace keeps the first entry, so each stage is stored with the moment it began.
        stageFrom.try_emplace(world.Get<FarmFieldPlant>(plant).GrowStateIndex, clock() - start);
        // The field's own timer disappears when the crop ripens. The zero stands for "not seen
        // yet", so the first such frame is kept.
        if (ripeAt == 0 && !world.Has<Timed>(FindField(world, 1))) ripeAt = clock() - start;
    }
    // Checks the stages before reading the map below, where indexing a stage that did not occur
    // would insert a zero.
    EXPECT_THAT(stageFrom, testing::ElementsAre(testing::Key(1), testing::Key(2), testing::Key(3), testing::Key(4)));
    // A fired timer is taken up a frame later.
    EXPECT_NEAR(stageFrom[2], 100.0f / 3, 0.25f);
    EXPECT_NEAR(stageFrom[3], 200.0f / 3, 0.25f);
    EXPECT_NEAR(ripeAt, 100, 0.15f);
    EXPECT_NEAR(stageFrom[4], ripeAt, 0.15f);
}

// Here the stage is given and need not fit the time. The time to the next stage is the time left
// minus that of the later stages, so stage 2 with 200.01 s gives 200.01 - 100 = 100.01 s. A plant
// ahead thus waits longer, while one behind gets zero and moves on at once.
TEST_F(Fields, APlantOutOfStepWithItsTimeLeftWaitsForItOrCatchesUp) {
    EnterFarm();
    const auto carrot = CarrotPresentation();
    // Three stages of 100 s: the plant is at stage 1 above 200 s left, at 2 above 100 s, at 3 above none.
    FindRecipe(1)->growthTime = 300;
    // Time beyond the growth time, or one that is no number, yields one whole stage of 100 s.
    // Stages 0 and 4 are not growing and have no next stage to wait for.
    const struct {
        const char* what;
        int stage;
        float secondsLeft;
        std::optional<float> toNextStage;
    } cases[] = {
        {"a stage taken a hair early", 2, 200.01f, 100.01f},
        {"two stages ahead", 3, 200.01f, 200.01f},
        {"a stage behind", 1, 199.99f, 0},
        {"still growing when ripe", 3, 0, 0},
        {"still growing after it ripened", 2, -5, 0},
        {"ahead of a time beyond the growth time", 2, 900, 100},
        {"ahead of a time that is no number", 2, std::numeric_limits<float>::quiet_NaN(), 100},
        {"grown", 4, 50, {}},
        {"just planted", 0, 50, {}},
    };
    for (const auto& [what, stage, secondsLeft, toNextStage] : cases) {
        SCOPED_TRACE(what);
        const std::optional<float> left =
            FarmFieldPlantSpawnSystem::HasRemainingTime(stage, *FindRecipe(1), *carrot, secondsLeft);
        // Compares presence first, because a result of zero calls for a timer that is due and an
        // empty one for none.
        ASSERT_EQ(left.has_value(), toNextStage.has_value());
        if (left) EXPECT_NEAR(*left, *toNextStage, 1e-3f);
    }
}

TEST_F(Fields, TheGroundDriesWhenItsBonusTimerRunsOutAndARecordWithoutABonusEndsTheTimer) {
    EnterFarm([](Player& player) { player.fields[1] = Carrots(60); });
    WaitForObject("Field1/Carrot1");
    EntityWorld& world = *DefaultWorld();
    // Returns the trigger times of all bonus timers, so the tests can tell none, one and a
    // leftover second one apart.
    const auto bonusTimers = [&] {
        std::vector<float> at;
        for (const Entity timer : world.With<FarmFieldBonusLink>().Entities()) {
            EXPECT_EQ(world.Get<FarmFieldBonusLink>(timer).FarmFieldSpotId, 1);
            at.push_back(world.Get<Timed>(timer).TriggerTime);
        }
        return at;
    };
    // An empty argument leaves the bonus off the record altogether, which is a different case from
    // a bonus due in 0 s.
    const auto apply = [&](std::optional<int> secondsToNextBonus) {
        Protobuf::FieldSpotParam record = Record(Growing, 1, 50);
        if (secondsToNextBonus) {
            record.mutable_bonus()->set_bonusfactor(1);
            record.mutable_bonus()->set_nextbonustime(*secondsToNextBonus);
        }
        // Read before the record is applied, since the timer must count from the landing and not
        // from the end of the half second that follows.
        const float now = Toolbox::Get<ITimeService>()->Time();
        Await(Apply(record));
        RunFor(0.5f);
        return now;
    };

    const float wateredAt = apply(2);
    EXPECT_THAT(bonusTimers(), testing::ElementsAre(testing::FloatNear(wateredAt + 2, 1e-3f)));
    EXPECT_TRUE(IsThere("Field1/WetGround"));
    // With the half second inside `apply`, 2.5 s have passed since the watering, which is beyond
    // the 2 s of the timer.
    RunFor(2);
    EXPECT_THAT(bonusTimers(), testing::IsEmpty());
    EXPECT_TRUE(IsThere("Field1/PlowedGround"));

    const float rewateredAt = apply(8);
    // A single entry: watering again must not leave a second timer beside the new one.
    EXPECT_THAT(bonusTimers(), testing::ElementsAre(testing::FloatNear(rewateredAt + 8, 1e-3f)));
    EXPECT_TRUE(IsThere("Field1/WetGround"));
    // Due at once: dry, and no timer.
    apply(0);
    EXPECT_THAT(bonusTimers(), testing::IsEmpty());
    EXPECT_TRUE(IsThere("Field1/PlowedGround"));
    // Starts a timer again, so that the record without a bonus has one to end.
    apply(8);
    ASSERT_EQ(bonusTimers().size(), 1u);
    // No bonus at all: watered, and no timer.
    apply({});
    EXPECT_THAT(bonusTimers(), testing::IsEmpty());
    EXPECT_TRUE(IsThere("Field1/WetGround"));
}

// Shares one plant and its ripening time among its methods. Water sets both and has to run before
// Stage or StagesAt.
class GrowingCarrots : public Fields {
protected:
    /// A sown carrot of 30 s in three stages, watered with `secondsLeft`; the update has landed, and the plant has
    /// not yet spawned again.
    void Water(int secondsLeft) {
        EnterFarm([](Player& player) { player.fields[1] = {.status = Seeded, .recipeId = 1}; });
        WaitForObject("Field1/Carrot0");
        // 30 s over three stages makes 10 s each, so the bounds lie at 20, 10 and 0 s left.
        FindRecipe(1)->growthTime = 30;
        const Task<> watering = Apply(Record(Growing, 1, secondsLeft));
        // No frame has been stepped since the record was handed over, so both use the same clock
        // reading.
        ripeAt = Clock() + static_cast<float>(secondsLeft);
        for (int frame = 0; frame < 10 && !watering.IsCompleted(); ++frame) Step(1, 0);
        ASSERT_TRUE(watering.IsCompleted());
        plant = FindPlantOnField(World(), 1);
        // The update takes the old model from the plant. Stopping right there, with the clock
        // still, lets a test delay the new spawn.
        for (int frame = 0; frame < 10 && World().Has<Spawned>(plant); ++frame) Step(1, 0);
        ASSERT_FALSE(World().Has<Spawned>(plant));
    }

    static EntityWorld& World() { return *DefaultWorld(); }
    static float Clock() { return Toolbox::Get<ITimeService>()->Time(); }
    int Stage() const { return World().Get<FarmFieldPlant>(plant).GrowStateIndex; }
    /// The stage at each of those seconds before the crop is ripe.
    std::map<float, int, std::greater<>> StagesAt(std::vector<float> secondsLeft) {
        std::map<float, int, std::greater<>> stages;
        // The times have to come in falling order, since the clock cannot go back: a larger one
        // after a smaller would just repeat the current stage.
        for (const float left : secondsLeft) {
            while (ripeAt - Clock() > left) Step(1, 0.05f);
            // The clock may be up to 0.05 s past the moment asked for, so callers pick times well
            // away from the stage bounds.
            stages[left] = Stage();
        }
        // Sorted from most time left to least, so a test can list the expected pairs in the order
        // they happen.
        return stages;
    }

    Entity plant;
    float ripeAt = 0;
};

TEST_F(GrowingCarrots, AStageTimerThatRunsOutAHairEarlyTakesOneStage) {
    Water(30);
    // The timer appears once the plant has spawned. No time passes meanwhile, so the first stage
    // still has its full 10 s.
    for (int frame = 0; frame < 300 && !World().Has<Timed>(plant); ++frame) Step(1, 0);
    ASSERT_EQ(Stage(), 1);
    // A clock of coarse steps puts the timer of the first stage a little before 20 s are left.
    Timed& timer = World().Edit<Timed>(plant);
    ASSERT_NEAR(timer.TriggerTime, ripeAt - 20, 1e-3f);
    timer.TriggerTime -= 0.05f;
    // Stops 5 ms after the shortened timer, with about 20.045 s left. Judged by time alone the
    // plant is still at stage 1, yet its timer has run out.
    Step(1, timer.TriggerTime + 0.005f - Clock());
    // However long its model takes to load.
    for (int frame = 0; frame < 300 && !(Stage() == 2 && World().Has<Spawned>(plant)); ++frame) Step(1, 0);
    // Stage 2 at both 19 s and 11 s shows that the early timer took one stage and that the plant
    // then waited for the true bound at 10 s.
    EXPECT_THAT(StagesAt({19, 11, 9, 1, -0.2f}),
                testing::ElementsAre(testing::Pair(19, 2), testing::Pair(11, 2), testing::Pair(9, 3),
                                     testing::Pair(1, 3), testing::Pair(-0.2f, 4)));
}

TEST_F(GrowingCarrots, APlantThatSpawnsLateCatchesUpAndIsGrownWhenRipe) {
    // Spawned 1.5 s late, with 19.5 s left, it should be at its second stage already.
    Water(21);
    // The record with 21 s left put the plant at stage 1. This frame takes it past the bound at 20
    // s before it has spawned.
    Step(1, 1.5f);
    EXPECT_THAT(StagesAt({19, 11, 9, 1, -0.2f}),
                testing::ElementsAre(testing::Pair(19, 2), testing::Pair(11, 2), testing::Pair(9, 3),
                                     testing::Pair(1, 3), testing::Pair(-0.2f, 4)));
}

// The same plant gets one record after another, forwards and backwards: after 150 s left at stage
// 2, 400 s must take it back to stage 1. A record therefore sets the stage outright and does not
// just advance it.
TEST_F(Fields, ARecordPutsThePlantAtItsStageWithTheTimeLeftOfThatStage) {
    EnterFarm([](Player& player) { player.fields[1] = Carrots(40); });
    WaitForObject("Field1/Carrot2");
    FindRecipe(1)->growthTime = 300;
    EntityWorld& world = *DefaultWorld();
    const struct {
        int secondsLeft;
        int stage;
        std::optional<float> toNextStage;
    } cases[] = {{150, 2, 50}, {400, 1, 100}, {300, 1, 100}, {200, 2, 100}, {101, 2, 1}, {99, 3, 99}, {0, 4, {}}};
    for (const auto& [secondsLeft, stage, toNextStage] : cases) {
        SCOPED_TRACE(secondsLeft);
        const Task<> update = Apply(Record(Growing, 1, secondsLeft));
        // The clock stands still until the timer is compared, so the time to the next stage can be
        // checked to a millisecond however long the model loads.
        Step(2, 0);
        ASSERT_TRUE(update.IsCompleted());
        const Entity plant = FindPlantOnField(world, 1);
        // The model of a stage not seen yet takes a few frames to load.
        for (int frame = 0; frame < 300 && !world.Has<Spawned>(plant); ++frame) Step(1, 0);
        EXPECT_EQ(world.Get<FarmFieldPlant>(plant).GrowStateIndex, stage);
        const Timed* timer = world.Find<Timed>(plant);
        // A grown plant must have no timer at all, so presence is compared before the time.
        ASSERT_EQ(timer != nullptr, toNextStage.has_value());
        if (timer) EXPECT_NEAR(timer->TriggerTime - Toolbox::Get<ITimeService>()->Time(), *toNextStage, 1e-3f);
        Step(1);
    }
}

TEST_F(Fields, AStageTimerThatRanOutTakesNoStageFromARecordThatLandsNorFromAGrownPlant) {
    EnterFarm([](Player& player) { player.fields[1] = Carrots(40); });
    WaitForObject("Field1/Carrot2");
    FindRecipe(1)->growthTime = 300;
    EntityWorld& world = *DefaultWorld();
    const auto clock = [] { return Toolbox::Get<ITimeService>()->Time(); };
    // Applies a record and waits, with the clock still, until the plant has its model again. It
    // returns the plant so that the caller can check that it is the same entity.
    const auto spawnedAfter = [&](int secondsLeft) {
        const Task<> update = Apply(Record(Growing, 1, secondsLeft));
        Step(2, 0);
        EXPECT_TRUE(update.IsCompleted());
        const Entity plant = FindPlantOnField(world, 1);
        for (int frame = 0; frame < 300 && !world.Has<Spawned>(plant); ++frame) Step(1, 0);
        return plant;
    };

    // Three stages of 100 s, and 150 s left: stage 2 for 50 s more. Its timer runs out in the frame before the same
    // record lands again.
    const Entity plant = spawnedAfter(150);
    ASSERT_EQ(world.Get<FarmFieldPlant>(plant).GrowStateIndex, 2);
    // Setting the trigger into the past makes the timer run out in the next frame without moving
    // the clock.
    world.Edit<Timed>(plant).TriggerTime = clock() - 1;
    Step(1, 0);
    ASSERT_TRUE(world.Has<TimeTriggered>(plant));
    // Lands while the mark of the timer that ran out is still on the plant. That mark belongs to
    // the stage before the record and must not move the new one on.
    const Task<> update = Apply(Record(Growing, 1, 150));
    ASSERT_TRUE(update.IsCompleted());
    for (int frame = 0; frame < 300 && !world.Has<Timed>(plant); ++frame) Step(1, 0);
    // Were the old mark honoured, the plant would stand at stage 3 with 50 s too little growth
    // behind it.
    EXPECT_EQ(world.Get<FarmFieldPlant>(plant).GrowStateIndex, 2);
    ASSERT_TRUE(world.Has<Timed>(plant));
    EXPECT_NEAR(world.Get<Timed>(plant).TriggerTime - clock(), 50, 1e-3f);

    // A grown plant has no timer; one that runs out all the same changes nothing else.
    ASSERT_EQ(spawnedAfter(0), plant);
    ASSERT_EQ(world.Get<FarmFieldPlant>(plant).GrowStateIndex, 4);
    ASSERT_FALSE(world.Has<Timed>(plant));
    // Set by hand, as a grown plant has no timer that could raise it.
    world.Add<TimeTriggered>(plant);
    Step(3, 0);
    // The mark has to be removed even though it has no effect, while stage, model and scene object
    // stay as they were.
    EXPECT_FALSE(world.Has<TimeTriggered>(plant));
    EXPECT_EQ(world.Get<FarmFieldPlant>(plant).GrowStateIndex, 4);
    EXPECT_TRUE(world.Has<Spawned>(plant));
    EXPECT_TRUE(IsThere("Field1/Carrot4"));
}

TEST_F(Fields, ARefusedSeedIsStillTheOneToSowAgain) {
    EnterFarm([](Player& player) { player.fields[1] = {.status = Plowed}; });
    server.ForceStatus(CommandCode::SowFieldSpot, StatusCode::InvalidAction);
    OpenMenu("Field1", "SowButton");
    Choose("SowButton");
    Press("Seed");
    Press("SowSeed");
    // Waits for the request before waiting for the player, so that the check for a free player
    // cannot pass before the sowing has begun.
    WaitFor("the request", [this] { return server.CountOf(CommandCode::SowFieldSpot) == 1; });
    WaitUntilFree();
    EXPECT_THAT(TakeErrors(), HasSubstr("InvalidAction"));
    EXPECT_EQ(Owns(kCarrotSeeds), 3);
    EXPECT_FALSE(IsThere("Field1/Carrot0"));
    // The chosen seed is remembered from the choice and not from a successful sowing, so the menu
    // offers it although no seed was spent.
    OpenMenu("Field1", "SowAgainButton");
}

TEST_F(Fields, UpdatesThatOverlapApplyInTheOrderTheyBegan) {
    EnterFarm();
    // The first has to load its recipe, the second has not.
    Await(WhenAll(std::vector{Apply(Record(Seeded, 2)), Apply(Record(Plowed))}));
    RunFor(1);
    // If the quicker update were applied first, the slower one would overwrite it and leave a
    // seeded field with a plant.
    EXPECT_TRUE(IsThere("Field1/PlowedGround"));
    EXPECT_TRUE(DefaultWorld()->With<FarmFieldPlant>().IsEmpty());

    Await(WhenAll(std::vector{Apply(Record(Seeded, 2)), Apply(Record(Growing, 2, 55))}));
    WaitForObject("Field1/Pumpkin1");
    // Two overlapping updates for one field must share a plant and not each create their own.
    EXPECT_EQ(DefaultWorld()->With<FarmFieldPlant>().Count(), 1);

    // A new plant whose model is at hand is spawned in the very frame of its update.
    Await(Apply(Record(Dormant)));
    RunFor(0.5f);
    Await(Apply(Record(Growing, 2, 55)));
    WaitForObject("Field1/Pumpkin2", 19);
}

TEST_F(Fields, APlateHiddenWhileItsIconsLoadStaysHidden) {
    EnterFarm();
    const auto plate = WaitForObject("Field1")->GetComponent<MonoFarmFieldPlate>();
    const Task<> refresh =
        plate->SetActiveState({.Id = 1, .Status = Seeded}, {.FieldSlotId = 1, .RecipeId = 2}, false, 0);
    // Proves that the icons are still loading. Otherwise hiding would come after the refresh and
    // the test would show nothing.
    ASSERT_FALSE(refresh.IsCompleted());
    plate->Hide();
    Await(refresh);
    EXPECT_FALSE(IsThere("Field1/Plate"));
}

TEST_F(Fields, TheChooserListsEachSeedOnceAndDropsAnOutdatedMenu) {
    EnterFarm([](Player& player) { player.items[kPumpkinSeeds] = 1; });
    const auto chooser = OpenChooser();
    const auto choice = chooser->WaitForRecipe();
    // Makes the list refresh while it is open. Rows that were added without clearing the old ones
    // would raise the count above two.
    TouchInventory();
    RunFor(0.5f);
    ASSERT_EQ(SeedRows().size(), 2u);

    // The second tap, on pumpkins the player cannot sow yet, comes before the first row's menu is
    // up. That menu is outdated by then and must not appear.
    SeedRows()[0]->Click();
    SeedRows()[1]->Click();
    WaitForText("to sow these");
    RunFor(0.5f);
    EXPECT_FALSE(IsThere("SeedMenu"));

    SeedRows()[0]->Click();
    WaitForObject("SeedMenu");
    Press("SeedChooser/Close");
    // Closing the dialog completes the pending choice with an empty recipe, so whoever waits for
    // it is not left hanging.
    EXPECT_FALSE(Await(choice));
    EXPECT_FALSE(IsThere("SeedMenu"));
    EXPECT_TRUE(CanWalk());

    RunFor(3);
    Toolbox::Get<IInventoryService>()->ClearLocalInventory();
    OpenChooser();
    WaitForText("You have no seeds");
    RunFor(0.4f);
    Photograph("seed-chooser-empty");
}

TEST_F(Fields, TheRowTappedLastIsTheOneSown) {
    EnterFarm([](Player& player) {
        player.items[kPumpkinSeeds] = 1;
        player.stickers.insert(3);  // the lore that pumpkins need
    });
    const auto chooser = OpenChooser();
    const auto choice = chooser->WaitForRecipe();
    RunFor(0.5f);
    SeedRows()[0]->Click();
    SeedRows()[1]->Click();
    WaitForText("Pumpkin Seeds");
    RunFor(0.5f);
    // The first row's details must not appear late and cover those of the row tapped last.
    EXPECT_FALSE(IsShown("Carrot Seeds"));
    Press("SowSeed");
    EXPECT_EQ(Await(choice), FindRecipe(2));
}

TEST_F(Fields, GraphsReadTheSelectedOne) {
    EnterFarm([](Player& player) {
        player.fields[1] = Carrots(40);
        player.fields[1].bonus = 2;
    });
    // The callback has to run before StartBehaviour returns. A tree that fails or does not finish
    // at once leaves the result false.
    const auto succeeds = [this](const std::string& nodes) {
        bool result = false;
        Spawn("{BehaviourTreeOwner: [" + nodes + "]}")->GetComponent<GraphOwner>()->StartBehaviour([&](bool success) {
            result = success;
        });
        return result;
    };
    // Each tree reads values and then compares them, so it succeeds only if both steps do. The
    // time left is held between 20 and 40 s because some of the 40 s pass before the reading.
    const char* const readings[] = {
        "{GetCurrentFarmFieldStatus: {OutFieldStatus: $a}}, {Equal: [$a, Growing]}",
        "{GetCurrentFarmFieldBonus: {OutResourceId: $a, OutBonusAmount: $b}}, {Equal: [$a, 6]}, {Equal: [$b, 2]}",
        "{GetCurrentFarmFieldRecipe: {OutRecipeResourceId: $a, OutRecipeResourceAmount: $b}}, {Equal: [$a, 6]}, "
        "{Equal: [$b, 3]}",
        "{GetCurrentFarmFieldTime: {OutFieldRemainingTime: $a, OutFieldTotalTime: $b}}, {Greater: [$a, 20]}, {Less: "
        "[$a, 40]}, {Equal: [$b, 40]}",
    };
    // Run first without a selected field, where each of them must fail. This shows that the later
    // successes come from the selection.
    for (const char* nodes : readings) EXPECT_FALSE(succeeds(nodes)) << nodes;
    OpenMenu("Field1", "HarvestButton");
    for (const char* nodes : readings) EXPECT_TRUE(succeeds(nodes)) << nodes;
}

TEST_F(Fields, DeveloperCommandsUnlockRipenAndLabelThem) {
    EnterFarm([](Player& player) { player.fields[1] = player.fields[2] = Carrots(40); });
    MakeOwned<FarmFieldCheats>(GuidOf("farming/spots/badge"));
    Console& console = Global<Console>();

    // The arguments are the seconds left and then the field. 10 s is less than the last 13.3 s
    // stage of a carrot, so stage 3 has to appear at once.
    console.Execute("SetFieldTime 10 1");
    WaitForObject("Field1/Carrot3", 1);
    console.Execute("FinishAllFields");
    WaitForObject("Field2/Carrot4", 1);
    console.Execute("UnlockFieldSpot 1");
    WaitFor("the request", [this] { return server.CountOf(CommandCode::UnlockFieldSpot) == 1; });

    // An open menu's labels are the field's own: they neither stand for its id label nor go with it.
    OpenMenu("Field1", "HarvestButton");
    console.Execute("DisplayFarmSpotIds true");
    WaitForObject("Field3/Number");
    WaitForObject("Field1/FarmSpotIdLabel");
    console.Execute("DisplayFarmSpotIds false");
    Step();
    EXPECT_FALSE(IsThere("Field3/FarmSpotIdLabel"));
    EXPECT_FALSE(IsThere("Field3/Number"));
    EXPECT_FALSE(IsThere("Field1/FarmSpotIdLabel"));
    // Removing the id labels must leave the menu open, although both belong to the same field.
    EXPECT_TRUE(IsThere("ContextMenu/HarvestButton"));
}

}  // namespace
}  // namespace VEK::Pelora
