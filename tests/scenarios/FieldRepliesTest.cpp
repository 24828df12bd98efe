/*
 * Plays field actions against a local server that can be told to refuse, delay or cut short its
 * answers, and checks what the client then shows, owns and sends. A test arranges fields and items
 * through EnterFarm, starts an action from the menu or directly on its component, lets game time
 * pass, and reads the outcome from the entity world, the scene and the server's request counts.
 * StateOf reads an action without the menu, so states that offer no button can be checked too. The
 * last fixture bypasses the actions and applies single server records to a small world of its own.
 */
#include "FarmTest.h"
#include "app/api/IEventsDispatcher.h"
#include "app/api/ISaveService.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "engine/animation/AnimationClip.h"
#include "engine/entities/EntityChanges.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/InventoryUpdatedEvent.h"
#include "farming/api/Timed.h"
#include "farming/fields/FarmFieldUpdateHandler.h"
#include "farming/fields/FieldLookup.h"
#include "farming/fields/actions/HarvestAction.h"
#include "farming/fields/actions/PlowAction.h"
#include "farming/fields/actions/SowActions.h"
#include "farming/fields/actions/WaterActions.h"
#include "net/schema/game/HarvestFieldSpot.pb.h"
#include "net/schema/game/SowFieldSpot.pb.h"
#include "net/schema/game/WaterFieldSpot.pb.h"
#include "support/Environment.h"
#include "world/api/EntityTags.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {
namespace {

using enum FieldStatusType;
using Protobuf::CommandCode;
using Protobuf::StatusCode;
using testing::HasSubstr;
using State = AMonoInteractableSpotAction::ActionExecutionState;

// Two recipe ids and a sticker id. Without kPumpkinLore in player.stickers the pumpkin is not
// offered for sowing again, even with five of its seeds in the bag.
constexpr int kCarrotRecipe = 1, kPumpkinRecipe = 2, kPumpkinLore = 3;

// Works on its own copy of the record. The call to mutable_bonus() alone makes the bonus present,
// so factor 0 and time 0 still differ from a record without a bonus: the first gives a field a
// bonus of amount 0, the second gives it none.
Protobuf::FieldSpotParam WithBonus(Protobuf::FieldSpotParam record, int factor, int secondsToNext) {
    record.mutable_bonus()->set_bonusfactor(factor);
    record.mutable_bonus()->set_nextbonustime(secondsToNext);
    return record;
}

class FieldReplies : public FarmTest {
protected:
    /// With the farm repaired and every field bare unless `arrange` says otherwise.
    void EnterFarm(const std::function<void(Player&)>& arrange) {
        // The bare operator[] is enough to create the farm's entry with default values. `arrange`
        // runs last so that it can replace any of the four bare fields; items and stickers are not
        // touched here.
        EnterGame([&](Player& player) {
            player.buildings[kFarm];
            for (int id = 1; id <= 4; ++id) player.fields[id] = {.status = Dormant};
            arrange(player);
        });
    }

    // Both times count from now and may be zero or negative: Carrots(0) is ripe at once on ground
    // that stays wet for 15 s, and Carrots(40, -5) still has 40 s to grow on ground that dried 5 s
    // ago.
    static LocalServer::Field Carrots(int secondsLeft, int secondsToDry = 15) {
        return {
            .status = Growing, .recipeId = kCarrotRecipe, .ripeAt = Now() + secondsLeft, .dryAt = Now() + secondsToDry};
    }

    // The value 0 means that there is no last seed; a save in which nothing has been sown reads as
    // 0 too.
    static void SetLastSeed(int recipeId) {
        Toolbox::Get<ISaveService>()->SetInt(Toolbox::Get<ISaveKeyService>()->KeyForLastSeedSelectedForField(),
                                             recipeId);
    }
    static int LastSeed() {
        return Toolbox::Get<ISaveService>()->GetInt(Toolbox::Get<ISaveKeyService>()->KeyForLastSeedSelectedForField());
    }

    /// Tries to water a seeded field whose first watering costs `cost`, with one water in the bag.
    void WaterWithOneOf(int cost) {
        EnterFarm([](Player& player) {
            player.fields[1] = {.status = Seeded, .recipeId = kCarrotRecipe};
            player.items = {{kWater, 1}};
        });
        // The bag covers one unit, so the text must name cost - 1 as missing: 1501 leaves 1500,
        // and 3 leaves 2.
        FindRecipe(kCarrotRecipe)->startWatering.amount = cost;
        Do("Field1", "WaterButton");
    }

    static Entity Field(int id) { return FindField(*DefaultWorld(), id); }
    static FieldStatusType StatusOf(int id) { return DefaultWorld()->Get<FarmFieldSpot>(Field(id)).Status; }
    static bool IsSelected(int id) { return DefaultWorld()->Has<Selected>(Field(id)); }

    /// The action of exactly that class: the sow and water actions are the bases of two others.
    template <class TAction>
    Ref<TAction> ActionOf(int fieldId) {
        // GetComponents also returns components of derived classes, so a search for the sow action
        // could yield the sow-again action. Comparing the dynamic type rules that out, and the
        // throw ends the test at once instead of letting it go on with an empty reference.
        for (const Ref<TAction>& action : WaitForObject("Field" + std::to_string(fieldId))->GetComponents<TAction>()) {
            if (typeid(*action) == typeid(TAction)) return action;
        }
        throw std::runtime_error("no such action");
    }

    /// What the field's menu would offer, were it selected or not.
    template <class TAction>
    State StateOf(int fieldId, bool isSelected = true) {
        EntityWorld& world = *DefaultWorld();
        // The tag is set only for the reading and removed afterwards in either case, so a field
        // that the caller had selected itself is no longer selected after this call.
        if (isSelected) world.Add<Selected>(Field(fieldId));
        const State state = Ref<AMonoInteractableSpotAction>(ActionOf<TAction>(fieldId))->GetExecutionState();
        world.Remove<Selected>(Field(fieldId));
        return state;
    }

    // Returns as soon as the button is pressed. The action is still running then, so a caller
    // waits for the request or for the player to be free before it checks a result.
    void Do(const std::string& field, const std::string& button) {
        OpenMenu(field, button);
        Choose(button);
    }

    // Looks the object up without waiting, so the field must already stand in the scene.
    static int WateredParticles(int fieldId) {
        return Scenes::Get()
            .FindObject("Field" + std::to_string(fieldId) + "/Watered")
            ->GetComponent<ParticleSystem>()
            ->ParticleCount();
    }

    // Takes a pointer to the getter, so that a table row can name its clip. Field 1 is asked
    // whichever field acts, which takes the clips to be the same on all fields.
    float ClipLength(const Ref<AnimationClip>& (MonoFarmFieldSpot::*clip)() const) {
        return (WaitForObject("Field1")->GetComponent<MonoFarmFieldSpot>().Get()->*clip)()->Length();
    }
};

TEST_F(FieldReplies, EachActionIsOfferedOnlyInItsOwnFieldState) {
    // One row gives a field's id and then the expected state of its six actions, in the order in
    // which `expect` reads them.
    struct Reading {
        int field;
        State plow, sow, sowAgain, water, rewater, harvest;
    };
    const auto expect = [this](std::initializer_list<Reading> readings, bool isSelected = true) {
        for (const Reading& reading : readings) {
            const int id = reading.field;
            SCOPED_TRACE(id);
            EXPECT_EQ(StateOf<MonoInteractableSpotPlowFieldAction>(id, isSelected), reading.plow);
            EXPECT_EQ(StateOf<MonoInteractableSowFieldAction>(id, isSelected), reading.sow);
            EXPECT_EQ(StateOf<MonoInteractableSowFieldLastSeedAction>(id, isSelected), reading.sowAgain);
            EXPECT_EQ(StateOf<MonoInteractableWaterFieldAction>(id, isSelected), reading.water);
            EXPECT_EQ(StateOf<MonoInteractableReWaterFieldAction>(id, isSelected), reading.rewater);
            EXPECT_EQ(StateOf<MonoInteractableHarvestFieldAction>(id, isSelected), reading.harvest);
        }
    };
    const auto enter = [this](const std::function<void(Player&)>& arrange, int lastSeed) {
        EnterFarm(arrange);
        SetLastSeed(lastSeed);
        RunFor(0.5f);
    };
    using enum State;
    // Single letters keep the rows readable. {2, I, E, E, I, I, I} says that field 2 offers sowing
    // and sowing again, and shows nothing else.
    constexpr State I = NotExecutableInvisible, V = NotExecutableButVisible, E = Executable;

    // Enough of everything; the ripe crop's ground is still wet.
    enter(
        [](Player& player) {
            player.fields[2] = {.status = Plowed};
            player.fields[3] = {.status = Seeded, .recipeId = kCarrotRecipe};
            player.fields[4] = Carrots(0);
            player.items = {{kWater, 1}, {kCarrotSeeds, 1}};
        },
        kCarrotRecipe);
    expect({{1, E, I, I, I, I, I}, {2, I, E, E, I, I, I}, {3, I, I, I, E, I, I}, {4, I, I, I, I, I, E}});
    // The same fields as above, read without a selection: even the actions that were executable a
    // moment ago must be invisible.
    expect({{2, I, I, I, I, I, I}, {3, I, I, I, I, I, I}}, false);
    // Another field's selection is not theirs.
    DefaultWorld()->Add<Selected>(Field(1));
    // StateOf removes the tag from fields 3 and 4 only, so field 1 stays selected through both
    // readings.
    expect({{3, I, I, I, I, I, I}, {4, I, I, I, I, I, I}}, false);
    DefaultWorld()->Remove<Selected>(Field(1));

    // Nothing to pay with; two crops still grow, and one of them has dried.
    enter(
        [](Player& player) {
            player.fields[1] = {.status = Plowed};
            player.fields[2] = {.status = Seeded, .recipeId = kCarrotRecipe};
            player.fields[3] = Carrots(40, -5);
            player.fields[4] = Carrots(40);
            player.items = {};
        },
        kCarrotRecipe);
    // A missing cost hides some actions and only disables others. Sowing stays executable without
    // seeds, while sowing again vanishes. Watering and watering again stay visible but cannot be
    // chosen. Field 4 is still wet, so watering again is not shown there at all, and the unripe
    // harvest is visible on both growing fields.
    expect({{1, I, E, I, I, I, I}, {2, I, I, I, V, I, I}, {3, I, I, I, I, V, V}, {4, I, I, I, I, I, V}});

    // A dried crop whose ripening is past, one with water to pay, and one that the server sent without a bonus. The
    // last seed needs a sticker that the player lacks.
    enter(
        [](Player& player) {
            player.fields[1] = {.status = Plowed};
            player.fields[2] = Carrots(40, -5);
            player.fields[3] = Carrots(0, -5);
            player.fields[4] = Carrots(40, -5);
            player.items = {{kWater, 1}, {kPumpkinSeeds, 5}};
        },
        kPumpkinRecipe);
    // Record always names field 1, so the id is moved to 4. The record replaces what the server
    // sent on entering, and since it has no bonus, field 4 must lose the watering that field 2
    // offers in the same condition.
    auto withoutBonus = Record(Growing, kCarrotRecipe, 40);
    withoutBonus.set_spotid(4);
    Await(Toolbox::Get<IBuildingService>()->UpdateBuildingsAsync(BuildingUpdateInfo::Of(withoutBonus)));
    RunFor(0.5f);
    // Field 3 is dry as well as ripe, and ripeness wins: it offers the harvest and no further
    // watering, although there is water to pay for it.
    expect({{1, I, E, I, I, I, I}, {2, I, I, I, I, E, V}, {3, I, I, I, I, I, E}, {4, I, I, I, I, I, V}});

    // The seed of the last sowing is owned in exactly the amount needed.
    enter(
        [](Player& player) {
            player.fields[1] = {.status = Plowed};
            player.items = {{kPumpkinSeeds, 1}};
            player.stickers.insert(kPumpkinLore);
        },
        kPumpkinRecipe);
    // Owning one seed where one is needed must count as enough; a comparison that asks for more
    // than the cost would hide the button here.
    expect({{1, I, E, E, I, I, I}});
    // With no last seed the button has nothing to sow and disappears, though seeds and sticker are
    // still there. Plain sowing does not depend on it.
    SetLastSeed(0);
    expect({{1, I, E, I, I, I, I}});
}

TEST_F(FieldReplies, WateringAgainBeforeTheGroundHasDriedSaysSoAndSendsNothing) {
    EnterFarm([](Player& player) {
        player.fields[1] = Carrots(40);
        player.items = {{kWater, 5}};
    });
    RunFor(0.5f);
    DefaultWorld()->Add<Selected>(Field(1));
    // Called on the component, because the menu does not show this action while the ground is wet.
    // This covers a check inside the action itself, apart from the one that decides what the menu
    // offers.
    Ref<AMonoInteractableSpotAction>(ActionOf<MonoInteractableReWaterFieldAction>(1))->Execute();
    WaitForText("The soil is still wet.");
    EXPECT_FALSE(IsSelected(1));
    // A request that should not be sent could still follow after the text, so a second passes
    // before the count is read.
    RunFor(1);
    EXPECT_EQ(server.CountOf(CommandCode::WaterFieldSpot), 0);
}

TEST_F(FieldReplies, AMissingWateringCostIsNamedWithItsAmountInGroups) {
    // One water of 1501 is owned, so 1500 are missing; the amount is the smallest round one here
    // that shows the grouping of thousands.
    WaterWithOneOf(1501);
    WaitForText("You need 1,500 more Water. Try the well!");
    RunFor(1);
    EXPECT_EQ(server.CountOf(CommandCode::WaterFieldSpot), 0);
    EXPECT_TRUE(CanWalk());
}

TEST_F(FieldReplies, AMissingWateringCostReadsRightInGermanForMoreThanOne) {
    // Set before the game is entered, and kept in a local so that it lives until the test ends.
    const auto locale = Testing::WithEnvironment("LC_ALL", "de_AT.UTF-8");
    WaterWithOneOf(3);
    WaitForText("Du brauchst noch 2 Wasser. Geh zum Brunnen!");
}

TEST_F(FieldReplies, WateringAFieldWhosePlantIsGoneSendsNothing) {
    EnterFarm([](Player& player) {
        player.fields[1] = {.status = Seeded, .recipeId = kCarrotRecipe};
        player.items = {{kWater, 3}};
    });
    WaitForObject("Field1/Carrot0");
    // Only the plant's entity goes; the field keeps its Seeded status. That sets apart what the
    // watering reads from the field and what it needs the plant for.
    DefaultWorld()->Destroy(FindPlantOnField(*DefaultWorld(), 1));
    Step();
    // Three water are owned, so it is the missing plant and not an empty bag that keeps the action
    // from being executable.
    EXPECT_EQ(StateOf<MonoInteractableWaterFieldAction>(1), State::NotExecutableButVisible);

    DefaultWorld()->Add<Selected>(Field(1));
    // Run directly, since the state just read would keep the menu from starting it. The action
    // must end by itself, send nothing and leave the player able to walk.
    Ref<AMonoInteractableSpotAction>(ActionOf<MonoInteractableWaterFieldAction>(1))->Execute();
    RunFor(1);
    EXPECT_EQ(server.CountOf(CommandCode::WaterFieldSpot), 0);
    EXPECT_TRUE(CanWalk());
    // The text would name resource 0, which has nothing to show.
    EXPECT_NE(TakeErrors(), "");
}

TEST_F(FieldReplies, EachReplyIsHeldBackForAThirdOfItsClip) {
    EnterFarm([](Player& player) {
        player.fields[2] = {.status = Plowed};
        player.fields[3] = player.fields[4] = {.status = Seeded, .recipeId = kCarrotRecipe};
        player.items = {{kWater, 3}, {kCarrotSeeds, 3}};
    });
    SetLastSeed(kCarrotRecipe);
    const struct {
        const char* field;
        const char* button;
        CommandCode command;
        const Ref<AnimationClip>& (MonoFarmFieldSpot::*clip)() const;
        std::function<bool()> isApplied;
    } actions[] = {
        {"Field1", "PlowButton", CommandCode::PlowFieldSpot, &MonoFarmFieldSpot::PlowAnimationClip,
         [] { return StatusOf(1) == Plowed; }},
        {"Field2", "SowAgainButton", CommandCode::SowFieldSpot, &MonoFarmFieldSpot::SowAnimationClip,
         [] { return Owns(kCarrotSeeds) == 2; }},
        {"Field3", "WaterButton", CommandCode::WaterFieldSpot, &MonoFarmFieldSpot::WaterAnimationClip,
         [] { return Owns(kWater) == 2; }},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.button);
        // A third of the clip, cut to whole milliseconds: a clip of 1.4 s gives 1400 / 3 = 466.67,
        // so 0.466 s.
        const float third = std::trunc(ClipLength(action.clip) * 1000 / 3) / 1000;
        // The checks lie 0.1 s before and after this moment. With a shorter third the first wait
        // would be too brief to tell a reply that is held back from one applied on arrival.
        ASSERT_GT(third, 0.25f);
        Do(action.field, action.button);
        WaitFor("the request", [&] { return server.CountOf(action.command) == 1; });
        // Time runs from the moment the server has the request. The reply must not show at third -
        // 0.1 and must show at third + 0.1.
        RunFor(third - 0.1f);
        EXPECT_FALSE(action.isApplied());
        RunFor(0.2f);
        EXPECT_TRUE(action.isApplied());
        WaitUntilFree();
    }

    // A slow answer is applied as soon as it is there.
    server.DelayAnswer(CommandCode::WaterFieldSpot, 1000);
    // This answer takes longer than a third of the clip. It is not there after 0.9 s and must be
    // applied by 1.1 s. Were the hold added to the delay, it would come after more than 1.25 s,
    // since the third is above 0.25 s, and the last check would fail.
    Do("Field4", "WaterButton");
    WaitFor("the request", [&] { return server.CountOf(CommandCode::WaterFieldSpot) == 2; });
    RunFor(0.9f);
    EXPECT_EQ(Owns(kWater), 2);
    RunFor(0.2f);
    EXPECT_EQ(Owns(kWater), 1);
}

TEST_F(FieldReplies, AFullStoreThatTheServerFindsIsSaidWhenTheClipHasEnded) {
    EnterFarm([](Player& player) { player.fields[1] = Carrots(0); });
    // The client's own check finds room, so the request goes out and only the answer reports the
    // full store.
    server.ForceStatus(CommandCode::HarvestFieldSpot, StatusCode::StorageLimitReached);
    Do("Field1", "HarvestButton");
    WaitFor("the request", [this] { return server.CountOf(CommandCode::HarvestFieldSpot) == 1; });
    // The turn takes 0.25 s and the player is held for three quarters of the 1.4 s clip.
    RunFor(1);
    EXPECT_FALSE(IsShown("cannot carry any more carrots"));
    EXPECT_FALSE(CanWalk());
    WaitForText("You cannot carry any more carrots.", 1);
    WaitUntilFree();
    // A full store is an ordinary outcome that the player is told about, so nothing may be logged
    // as an error, and the ripe crop must still stand.
    EXPECT_EQ(TakeErrors(), "");
    EXPECT_TRUE(IsThere("Field1/Carrot4"));
}

TEST_F(FieldReplies, OnlyARefusedPlowAsksForTheSceneAgain) {
    EnterFarm([](Player& player) {
        player.fields[2] = {.status = Plowed};
        player.fields[3] = {.status = Seeded, .recipeId = kCarrotRecipe};
        player.fields[4] = Carrots(0);
        player.items = {{kWater, 3}, {kCarrotSeeds, 3}};
    });
    SetLastSeed(kCarrotRecipe);
    const struct {
        const char* field;
        const char* button;
        CommandCode command;
        StatusCode status;
        int sceneRequests;
    } refusals[] = {
        {"Field1", "PlowButton", CommandCode::PlowFieldSpot, StatusCode::InvalidAction, 1},
        {"Field1", "PlowButton", CommandCode::PlowFieldSpot, StatusCode::InvalidFieldSpotId, 1},
        {"Field1", "PlowButton", CommandCode::PlowFieldSpot, StatusCode::InvalidData, 0},
        {"Field2", "SowAgainButton", CommandCode::SowFieldSpot, StatusCode::InvalidAction, 0},
        {"Field3", "WaterButton", CommandCode::WaterFieldSpot, StatusCode::InvalidFieldSpotId, 0},
        {"Field4", "HarvestButton", CommandCode::HarvestFieldSpot, StatusCode::InvalidAction, 0},
        {"Field4", "HarvestButton", CommandCode::HarvestFieldSpot, StatusCode::InvalidFieldSpotId, 0},
    };
    // Each refusal must leave its field as it was, because later rows use the same field again and
    // need its button to be on offer once more.
    for (const auto& [field, button, command, status, sceneRequests] : refusals) {
        SCOPED_TRACE(std::string(button) + " " + std::string(ToString(status)));
        // Counted anew for each row, as entering the game and earlier refused plows may have asked
        // for the scene already.
        const int before = server.CountOf(CommandCode::SceneInfo);
        server.ForceStatus(command, status);
        Do(field, button);
        WaitUntilFree();
        RunFor(0.5f);
        EXPECT_THAT(TakeErrors(), HasSubstr(ToString(status)));
        EXPECT_EQ(server.CountOf(CommandCode::SceneInfo), before + sceneRequests);
        EXPECT_FALSE(IsShown("cannot carry"));
        // A failed action does not open the field's menu again.
        EXPECT_FALSE(IsThere("ContextMenu"));
    }
    // After all refusals nothing has been paid: both amounts are those the player started with.
    EXPECT_EQ(Owns(kWater), 3);
    EXPECT_EQ(Owns(kCarrotSeeds), 3);
    EXPECT_EQ(WateredParticles(3), 0);
    EXPECT_TRUE(IsThere("Field4/Carrot4"));
}

TEST_F(FieldReplies, AHarvestFillsTheInventoryBeforeItRaisesTheLevel) {
    EnterFarm([](Player& player) { player.fields[1] = Carrots(0); });
    const auto player = Toolbox::Get<IPlayerService>();
    const std::int64_t xpBefore = player->Xp();
    // Holds the experience as it stood at each inventory event. If the first value is still the
    // old one, the items were in place before the level record was applied; in the opposite order
    // it would already be 20 higher.
    std::vector<std::int64_t> xpAtItems;
    const auto listening = MakeOwned<Object>();
    Toolbox::Get<IEventsDispatcher>()->AddListener<InventoryUpdatedEvent>(
        {listening.Get(), [&] { xpAtItems.push_back(player->Xp()); }});
    Do("Field1", "HarvestButton");
    WaitUntilFree();
    EXPECT_EQ(Owns(kCarrot), 3);
    EXPECT_EQ(player->Xp(), xpBefore + 20);
    ASSERT_FALSE(xpAtItems.empty());
    EXPECT_EQ(xpAtItems.front(), xpBefore);
}

TEST_F(FieldReplies, AWateringPlaysItsGraphAndAHarvestEndsWithTheMenuClosed) {
    EnterFarm([](Player& player) {
        player.fields[1] = {.status = Seeded, .recipeId = kCarrotRecipe};
        player.fields[2] = Carrots(0);
        player.items = {{kWater, 2}};
    });
    int pellets = 0;
    // Looks for a pellet after each frame, since one may come and go between two checks. The
    // result is 0 or 1: it tells whether a pellet was ever seen, not how many there were.
    afterFrame = [&] { pellets = std::max(pellets, static_cast<int>(IsThere("Pellet"))); };
    Do("Field1", "WaterButton");
    WaitUntilFree();
    RunFor(0.5f);
    EXPECT_EQ(Owns(kWater), 1);
    // The water paid is no reward.
    EXPECT_EQ(pellets, 0);
    EXPECT_GT(WateredParticles(1), 0);
    EXPECT_FALSE(IsSelected(1));
    EXPECT_FALSE(IsThere("ContextMenu"));

    Do("Field2", "HarvestButton");
    WaitUntilFree();
    RunFor(0.5f);
    EXPECT_EQ(Owns(kCarrot), 3);
    // The value was still 0 after the watering, so this pellet comes from the harvest.
    EXPECT_EQ(pellets, 1);
    EXPECT_FALSE(IsSelected(2));
    EXPECT_FALSE(IsThere("ContextMenu"));
    // The callback refers to the local `pellets`, which ends with this function, while afterFrame
    // belongs to the fixture and lives longer.
    afterFrame = nullptr;
}

TEST_F(FieldReplies, AChooserClosedWithoutASeedLeavesTheFieldSelectedAndSendsNothing) {
    EnterFarm([](Player& player) {
        player.fields[1] = {.status = Plowed};
        player.items = {{kCarrotSeeds, 1}};
    });
    Do("Field1", "SowButton");
    WaitForObject("SeedChooser/Close");
    EXPECT_TRUE(IsSelected(1));
    Press("SeedChooser/Close");
    RunFor(1);
    // Closing the chooser is no failed action: the field keeps its selection, whereas a refused or
    // incomplete reply takes it away.
    EXPECT_TRUE(IsSelected(1));
    EXPECT_EQ(server.CountOf(CommandCode::SowFieldSpot), 0);
    EXPECT_EQ(LastSeed(), 0);
    EXPECT_TRUE(CanWalk());
}

TEST_F(FieldReplies, TheSowAgainButtonShowsTheLastSeedAndHowManyAreOwned) {
    EnterFarm([](Player& player) {
        player.fields[1] = {.status = Plowed};
        // Two kinds of seeds in different amounts, so that ×4 and the pumpkin icon can only come
        // from the last seed and not from the first one in the bag.
        player.items = {{kCarrotSeeds, 9}, {kPumpkinSeeds, 4}};
        player.stickers.insert(kPumpkinLore);
    });
    SetLastSeed(kPumpkinRecipe);
    OpenMenu("Field1", "SowAgainButton");
    const auto button = WaitForObject("ContextMenu/SowAgainButton");
    EXPECT_EQ(button->FindDescendant("Number")->GetComponent<Label>()->Text(), "×4");
    const auto icon = button->FindDescendant("Icon")->GetComponent<Image>();
    // Both are assertions because the name is read through the sprite next; without one the test
    // must stop here.
    ASSERT_TRUE(icon->IsEnabled());
    ASSERT_TRUE(icon->GetSprite());
    EXPECT_THAT(icon->GetSprite()->Name(), testing::EndsWith("pumpkinSeeds"));
}

TEST_F(FieldReplies, APlantIsSelectedWithItsField) {
    EnterFarm([](Player& player) { player.fields[1] = {.status = Seeded, .recipeId = kCarrotRecipe}; });
    WaitForObject("Field1/Carrot0");
    EntityWorld& world = *DefaultWorld();
    const auto isPlantSelected = [&] { return world.Has<Selected>(FindPlantOnField(world, 1)); };
    EXPECT_FALSE(isPlantSelected());
    world.Add<Selected>(Field(1));
    // The tag reaches the plant through the running game and not in the call to Add, so a few
    // frames must pass, here and after the removal.
    Step(3);
    EXPECT_TRUE(isPlantSelected());
    world.Remove<Selected>(Field(1));
    Step(3);
    EXPECT_FALSE(isPlantSelected());
}

// A reply that lacks one of its records: the records before it in the order of application are applied, the missing
// one and those after it are not, and it ends as a failed action does.

TEST_F(FieldReplies, APlowReplyWithoutItsFieldIsAFailedPlow) {
    EnterFarm([](Player&) {});
    // Success without a body gives a reply in which the field's record is missing.
    server.ForceStatus(CommandCode::PlowFieldSpot, StatusCode::Ok);
    Do("Field1", "PlowButton");
    WaitUntilFree();
    RunFor(0.5f);
    EXPECT_THAT(TakeErrors(), HasSubstr("FieldSpotParam"));
    EXPECT_EQ(StatusOf(1), Dormant);
    EXPECT_FALSE(IsSelected(1));
    EXPECT_FALSE(IsThere("ContextMenu"));
    // The tool must leave the hand although the action failed halfway.
    EXPECT_FALSE(IsThere("RightHand/hoe"));
}

TEST_F(FieldReplies, AHarvestReplyAppliesTheRecordsThatItHas) {
    const struct {
        bool hasField, hasLevel;
        const char* missing;
    } replies[] = {{true, false, "LevelParam"}, {false, true, "FieldSpotParam"}};
    // Each round enters the farm anew, so the second starts with a ripe crop and no carrots. The
    // items come in both replies; of the field and the level just one comes, and the error must
    // name the other.
    for (const auto& [hasField, hasLevel, missing] : replies) {
        SCOPED_TRACE(missing);
        EnterFarm([](Player& player) { player.fields[1] = Carrots(0); });
        const auto player = Toolbox::Get<IPlayerService>();
        const int levelBefore = player->Level();
        const std::int64_t xpBefore = player->Xp();
        Protobuf::Game::HarvestFieldSpotResponse reply;
        if (hasField) *reply.mutable_fieldspot() = Record(Dormant);
        AddItem(*reply.mutable_item(), kCarrot, 3);
        if (hasLevel) {
            // The level itself stays the same, so only the experience can show whether this record
            // was applied.
            reply.mutable_playerlevel()->set_level(levelBefore);
            reply.mutable_playerlevel()->set_xptotal(xpBefore + 20);
            reply.mutable_playerlevel()->set_xpgain(20);
        }
        server.ForceStatus(CommandCode::HarvestFieldSpot, StatusCode::Ok, reply.SerializeAsString());
        Do("Field1", "HarvestButton");
        WaitUntilFree();
        RunFor(0.5f);
        EXPECT_THAT(TakeErrors(), HasSubstr(missing));
        EXPECT_EQ(Owns(kCarrot), 3);
        // The two checks exclude each other: the ground is bare if the field's record came, and
        // the ripe crop remains if it did not.
        EXPECT_EQ(IsThere("Field1/RawGround"), hasField);
        EXPECT_EQ(IsThere("Field1/Carrot4"), !hasField);
        // Every record that came is applied, so that the client keeps to what the server has done.
        EXPECT_EQ(player->Xp(), hasLevel ? xpBefore + 20 : xpBefore);
        EXPECT_EQ(IsShown("+20"), hasLevel);
    }
}

TEST_F(FieldReplies, APaidReplyWithoutItsFieldStillTakesThePayment) {
    EnterFarm([](Player& player) {
        player.fields[1] = {.status = Plowed};
        player.fields[2] = {.status = Seeded, .recipeId = kCarrotRecipe};
        player.items = {{kWater, 2}, {kCarrotSeeds, 2}};
    });
    SetLastSeed(kCarrotRecipe);

    Protobuf::Game::SowFieldSpotResponse sown;
    // The reply has the item record but no field, so the seeds must go from 2 to 1 while the field
    // stays plowed.
    AddItem(*sown.mutable_item(), kCarrotSeeds, 1);
    server.ForceStatus(CommandCode::SowFieldSpot, StatusCode::Ok, sown.SerializeAsString());
    Do("Field1", "SowAgainButton");
    WaitUntilFree();
    RunFor(0.5f);
    EXPECT_THAT(TakeErrors(), HasSubstr("FieldSpotParam"));
    EXPECT_EQ(Owns(kCarrotSeeds), 1);
    EXPECT_EQ(StatusOf(1), Plowed);
    EXPECT_FALSE(IsSelected(1));
    // The failed sowing must not clear the seed that was stored before it.
    EXPECT_EQ(LastSeed(), kCarrotRecipe);

    Protobuf::Game::WaterFieldSpotResponse watered;
    AddItem(*watered.mutable_item(), kWater, 1);
    server.ForceStatus(CommandCode::WaterFieldSpot, StatusCode::Ok, watered.SerializeAsString());
    Do("Field2", "WaterButton");
    WaitUntilFree();
    EXPECT_THAT(TakeErrors(), HasSubstr("FieldSpotParam"));
    EXPECT_EQ(Owns(kWater), 1);
    // The water is gone, yet the field is neither growing nor shown as watered, because no record
    // said so.
    EXPECT_EQ(StatusOf(2), Seeded);
    EXPECT_EQ(WateredParticles(2), 0);
    EXPECT_FALSE(IsThere("RightHand/wateringCan"));
}

TEST_F(FieldReplies, AWholeNumberOfStagesLeftIsTheEndOfItsStage) {
    EnterFarm([](Player&) {});
    std::string stages;
    // Each entry ends with a comma, the last one too; YAML allows that in a list in brackets.
    for (int stage = 1; stage <= 9; ++stage) stages += "[stage], ";
    AddContent({{"crops.yaml",
                 "assets:\n  tall:\n    asset: FieldRecipeBalancingAsset\n    _id: 1\n"
                 "    _justPlantedModelRef: [planted]\n"
                 "    _plantGrowingModelRef: [" +
                     stages +
                     "]\n"
                     "    _plantGrownModelRef: [grown]\n"}});
    const auto tall = Load<FieldRecipeBalancingAsset>("crops#tall");
    ASSERT_TRUE(tall);
    // One planted, nine growing and one grown stage. The growing ones have the indices 1 to 9, so
    // 0 and 10 are not among the results below.
    ASSERT_EQ(tall->GetStageCount(), 11);
    // Stages of 21 / 9 s: with 14 s left, six whole stages are left, and the plant is at the end of the fourth.
    FindRecipe(kCarrotRecipe)->growthTime = 21;
    const struct {
        float secondsLeft;
        int stage;
    } cases[] = {{14, 4}, {14.1f, 3}, {13.9f, 4}, {7, 7}, {21, 1}, {2.3f, 9}, {2.4f, 8}};
    // The expected stage is 10 less the stages left, rounded up: 14.1 s are 6.04 stages, which
    // count as 7 and give 3, and 2.3 s are 0.99, which count as 1 and give 9. The cases 14, 7 and
    // 21 are whole numbers of stages. As 21 / 9 has no exact float, a quotient just above 6 would
    // be rounded up to 7 and give 3 in place of 4.
    for (const auto& [secondsLeft, stage] : cases) {
        SCOPED_TRACE(secondsLeft);
        EXPECT_EQ(FarmFieldUpdateHandler::GetPlantStatusFromTime(Record(Growing, kCarrotRecipe), secondsLeft, tall),
                  stage);
    }
}

/// One server record applied to a field in a world of its own, at time 500.
class FieldRecord : public FieldReplies {
protected:
    // What one record leaves behind. An empty timer or plant means that the field has none, and
    // the two flags tell whether the entity carries the Updated tag.
    struct Outcome {
        FarmFieldSpot field;
        bool isFieldUpdated = false;
        std::optional<float> growthTimer;
        std::optional<FarmFieldPlant> plant;
        bool isPlantUpdated = false;
    };

    static constexpr float kNow = 500;

    Outcome Apply(const FarmFieldSpot& current, std::optional<float> growthTimer, std::optional<FarmFieldPlant> plant,
                  const Protobuf::FieldSpotParam& record) {
        // A fresh world for each call, so that no tag, timer or plant is left from the case
        // before. The plant is an entity of its own, tied to the field only by its field id.
        EntityWorld world{"fields"};
        const Entity field = world.Create(current);
        if (growthTimer) world.Add(field, Timed{*growthTimer});
        if (plant) world.Create(*plant);
        // Recipe 0 of a bare field and an unknown recipe have no asset. The handler is given null
        // for them and must cope with it.
        const auto asset =
            FindRecipe(record.recipeid())
                ? Await(Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<FieldRecipeBalancingAsset>(
                      record.recipeid()))
                : nullptr;
        // The handler gets the world to read from and this list to write its changes to. They are
        // in the world only after Play, so the outcome must not be read before that.
        EntityCommands changes{world};
        FarmFieldUpdateHandler::TryUpdateFieldData(current, asset, field, record, changes, world, kNow);
        changes.Play();

        Outcome outcome{world.Get<FarmFieldSpot>(field), world.Has<Updated>(field)};
        if (const Timed* timer = world.Find<Timed>(field)) outcome.growthTimer = timer->TriggerTime;
        // Looks for field 1, the id that Record and all the cases use.
        if (const Entity grown = FindPlantOnField(world, 1)) {
            outcome.plant = world.Get<FarmFieldPlant>(grown);
            outcome.isPlantUpdated = world.Has<Updated>(grown);
        }
        return outcome;
    }
};

// Compared member by member, without stopping at the first difference, so that a failure shows
// each value that is wrong.
void ExpectEqual(const FarmFieldPlant& actual, const FarmFieldPlant& expected) {
    EXPECT_EQ(actual.FieldSlotId, expected.FieldSlotId);
    EXPECT_EQ(actual.RecipeId, expected.RecipeId);
    EXPECT_EQ(actual.GrowStateIndex, expected.GrowStateIndex);
    EXPECT_EQ(actual.FinalGrowStateIndex, expected.FinalGrowStateIndex);
}

TEST_F(FieldRecord, ChangesTheFieldItsTimerAndItsPlantAsTheServerSaysAndNoMore) {
    // The game is entered for its recipes and its asset service, which Apply uses; the farm's own
    // fields play no part.
    EnterFarm([](Player&) {});
    using Bonus = FarmFieldSpot::BonusResource;
    const FarmFieldSpot growing{1, Growing, Bonus::Null};
    // The bonus is due at 510, which is what a record with 10 s to the next bonus gives at time
    // 500.
    const FarmFieldSpot growingWet{
        1, Growing, {.ResourceId = kCarrot, .Amount = 1, .NextAvailableBonusTimestamp = 510}};
    // On field 1, at stage 2 of a last stage 4.
    const FarmFieldPlant carrot{1, kCarrotRecipe, 2, 4};
    // Times in a record are relative and become absolute by adding 500: 40 s of growth set the
    // timer to 540, and a bonus in 5 s is due at 505. A record that is already past its ripening
    // sets no timer, and a harvest leaves the old one at 480. After a harvest the plant's entity
    // remains, with recipe and stages at 0. A growing record without a bonus marks the field as
    // updated only if it had one, while a repeated bonus marks it even with equal values. An
    // unknown recipe gives resource 0 and stage 0.
    const struct {
        const char* what;
        FarmFieldSpot current;
        std::optional<float> growthTimer;
        std::optional<FarmFieldPlant> plant;
        Protobuf::FieldSpotParam record;
        Outcome expected;
    } cases[] = {
        {"an unchanged bare field",
         {1, Dormant, Bonus::Null},
         {},
         {},
         Record(Dormant),
         {{1, Dormant, Bonus::Null}, false, {}, {}, false}},
        {"a sowing",
         {1, Plowed, Bonus::Null},
         {},
         {},
         Record(Seeded, kCarrotRecipe),
         {{1, Seeded, Bonus::Null}, true, {}, FarmFieldPlant{1, kCarrotRecipe, 0, 4}, true}},
        {"the first watering",
         {1, Seeded, Bonus::Null},
         {},
         FarmFieldPlant{1, kCarrotRecipe, 0, 4},
         WithBonus(Record(Growing, kCarrotRecipe, 40), 0, 0),
         {{1, Growing, {kCarrot, 0, 500}}, true, 540, FarmFieldPlant{1, kCarrotRecipe, 1, 4}, true}},
        {"growth without a bonus",
         growing,
         520,
         carrot,
         Record(Growing, kCarrotRecipe, 30),
         {growing, false, 530, FarmFieldPlant{1, kCarrotRecipe, 1, 4}, true}},
        {"ripe now",
         growing,
         520,
         carrot,
         Record(Growing, kCarrotRecipe, 0),
         {growing, false, 500, FarmFieldPlant{1, kCarrotRecipe, 4, 4}, true}},
        {"ripe already",
         growing,
         {},
         carrot,
         Record(Growing, kCarrotRecipe, -3),
         {growing, false, {}, FarmFieldPlant{1, kCarrotRecipe, 4, 4}, true}},
        {"the bonus taken away",
         growingWet,
         520,
         carrot,
         Record(Growing, kCarrotRecipe, 20),
         {growing, true, 520, FarmFieldPlant{1, kCarrotRecipe, 2, 4}, true}},
        {"the same bonus again",
         growingWet,
         520,
         carrot,
         WithBonus(Record(Growing, kCarrotRecipe, 20), 1, 10),
         {growingWet, true, 520, FarmFieldPlant{1, kCarrotRecipe, 2, 4}, true}},
        {"a harvest",
         growingWet,
         480,
         carrot,
         Record(Dormant),
         {{1, Dormant, Bonus::Null}, true, 480, FarmFieldPlant{1, 0, 0, 0}, true}},
        {"a recipe that is not known",
         {1, Seeded, Bonus::Null},
         {},
         {},
         WithBonus(Record(Growing, 99, 20), 2, 5),
         {{1, Growing, {0, 2, 505}}, true, 520, FarmFieldPlant{1, 99, 0, 0}, true}},
    };
    for (const auto& [what, current, growthTimer, plant, record, expected] : cases) {
        SCOPED_TRACE(what);
        const Outcome outcome = Apply(current, growthTimer, plant, record);
        EXPECT_EQ(outcome.field.Id, expected.field.Id);
        EXPECT_EQ(outcome.field.Status, expected.field.Status);
        EXPECT_EQ(outcome.field.Bonus, expected.field.Bonus);
        EXPECT_EQ(outcome.isFieldUpdated, expected.isFieldUpdated);
        EXPECT_EQ(outcome.growthTimer, expected.growthTimer);
        // An assertion, since the next line reads both plants and may do so only if neither or
        // both exist.
        ASSERT_EQ(outcome.plant.has_value(), expected.plant.has_value());
        if (expected.plant) ExpectEqual(*outcome.plant, *expected.plant);
        EXPECT_EQ(outcome.isPlantUpdated, expected.isPlantUpdated);
    }
}

}  // namespace
}  // namespace VEK::Pelora
