/*
 * Plays gathering spots, the pendulum minigame and treasures through the running game: the player
 * is teleported near a spot, clicks in the world and presses a menu button, and the test then
 * looks at models, items, texts and the number of requests that reached the test server. What
 * grows on the spots is steered by plans, which are built up in the fixture's shared list, handed
 * to the gathering service and read at the next step. Server answers are forced to fail, replaced
 * or stripped of a field before the action that asks for them. Errors that such a case provokes
 * are collected with TakeErrors and compared. Free functions read spots and timers straight from
 * the entity world, so a plan's effect can be checked without waiting for a model.
 */
#include <gmock/gmock.h>
#include <map>

#include "SampleWorld.h"
#include "app/api/IEventsDispatcher.h"
#include "app/api/ITimeService.h"
#include "content/api/IAssetsLoader.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/BundleFormat.h"
#include "engine/entities/EntityWorld.h"
#include "engine/input/Screen.h"
#include "engine/ui/Ui.h"
#include "farming/api/IGatheringService.h"
#include "farming/api/IRewardPelletService.h"
#include "farming/api/ITreasureService.h"
#include "farming/api/InventoryUpdatedEvent.h"
#include "farming/api/Timed.h"
#include "farming/gathering/GatherMessages.h"
#include "farming/gathering/GatheringResource.h"
#include "farming/gathering/MonoGatherSpot.h"
#include "farming/minigame/IMinigameService.h"
#include "farming/minigame/MinigameUi.h"
#include "farming/pellets/RewardPellet.h"
#include "farming/spots/WorldObjectContextMenuWorldView.h"
#include "net/api/ISendNetworkMessage.h"
#include "net/schema/game/GatherGroupInfo.pb.h"
#include "net/schema/game/GatherResource.pb.h"
#include "net/schema/game/LootTreasure.pb.h"
#include "support/ContentField.h"
#include "support/Environment.h"
#include "support/game/GameTest.h"
#include "world/api/EntityTags.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneService.h"
#include "world/api/InputReadingSystem.h"
#include "world/api/SceneInfoMessage.h"

namespace VEK::Pelora {
namespace {

using Protobuf::CommandCode;
using Protobuf::StatusCode;
using testing::HasSubstr;

// The fixture for whatever is found in the world. Tests fill the plan with Plan, or with AddSet
// and AddGroup, and nothing reaches the game until SendPlan.
class Finds : public Testing::GameTest {
protected:
    /// From some steps away.
    void Tap(const std::string& spotName, Vector3 from = {3, 0, -5}) {
        // The position is read before the teleport, and the same position serves for the click,
        // one unit up from the spot's origin. The two seconds between let the game settle around
        // the player's new place.
        const Vector3 place = WaitForObject(spotName)->Position();
        Toolbox::Get<IPlayerService>()->Teleport(place + from);
        RunFor(2);
        ClickWorld(place + kUp);
    }

    // Counts the links to the entity world below the spot, so two models left on one spot give 2
    // and an empty spot gives 0. The spot itself must be in the scene, as the result of the search
    // is used unchecked.
    static int ModelsOn(const std::string& spotName) {
        return Scenes::Get().FindObject(spotName)->GetComponentsInChildren<SceneObjectToEcsLink>().size();
    }

    // Also serves as a wait: input must come back within 10 seconds, and the walk takes 2 more, so
    // checks after this call see the state once the action is over. It leaves the player in
    // another place.
    void ExpectThePlayerCanWalk() {
        WaitFor("the world to take input", CanWalk, 10);
        const Vector3 start = PlayerPosition();
        ClickWorld(start + Vector3(0, 0, -3));
        RunFor(2);
        // The click is 3 units away, and more than 1 unit of movement is enough, so the walk need
        // not be finished or straight.
        EXPECT_GT(SquaredLength(PlayerPosition() - start), 1);
    }

    /// A set of one group of one spot. The plan is not the server's.
    void Plan(int spotId, int resourceId, int start, int end) {
        // Start and end are seconds counted from the sending of the plan, and are the same for the
        // set and its group.
        auto& set = *plan.Add();
        set.set_startingtime(start);
        set.set_remainingtime(end);
        auto& group = *set.add_group();
        // The group follows from the spot's number: 101 gives group 1 and 602 gives group 6. A
        // spot that is sent under another group would not be filled.
        group.set_groupid(spotId / 100);
        group.set_startingtime(start);
        group.set_remainingtime(end);
        auto& spot = *group.add_spot();
        spot.set_spotid(spotId);
        spot.mutable_resource()->set_typeid_(resourceId);
        spot.mutable_resource()->set_amount(1);
    }

    /// The experience points that the player had whenever the client's items changed.
    void WatchTheXpAtEachItemChange() {
        // The callback records coins, wood and XP at the very moment of the event, which shows
        // whether the level or the inventory was updated first. Call this before the action, since
        // earlier changes are not recorded.
        Toolbox::Get<IEventsDispatcher>()->AddListener<InventoryUpdatedEvent>(
            {_listening.Get(), [this] { xpAtItems.emplace_back(Owns(kCoin), Owns(kWood), Xp()); }});
    }

    static std::int64_t Xp() { return Toolbox::Get<IPlayerService>()->Xp(); }

    // The amount is the new total and not the gain: to give 3 wood to a player who owns 5, pass 8.
    template <class TReply>
    static void AddItem(TReply& reply, int typeId, std::int64_t amount) {
        auto& item = *reply.add_item();
        item.set_typeid_(typeId);
        item.set_amount(amount);
    }

    // The exchange leaves an empty list behind, so the next plan starts afresh and does not repeat
    // the sets already sent.
    void SendPlan() { Toolbox::Get<IGatheringService>()->UpdateGatherGroupsList(std::exchange(plan, {}), 0); }

    // Collects sets until SendPlan takes them.
    WireList<Protobuf::GatherGroupsParam> plan;
    /// Coins, wood and XP.
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> xpAtItems;

private:
    const Owned<Object> _listening = MakeOwned<Object>();
};

using Gathering = Finds;

TEST_F(Gathering, WoodIsChoppedAndGrowsBackWithoutTraffic) {
    EnterGame();
    const std::int64_t woodBefore = Owns(kWood);
    WaitForObject("Wood101/LogPile");
    // Starts further off than usual, so that there are frames in which the spot is already
    // highlighted but the player is still walking to it.
    Tap("Wood101", {6, 0, -5});
    Step(3);
    EXPECT_EQ((DefaultWorld()->With<GatherSpot, Highlighted>().Count()), 1);
    EXPECT_FALSE(hands.Find("ChopButton")) << "not before the player has arrived";
    RunFor(2.5f);
    Photograph("gather-menu");
    Press("ChopButton");
    WaitFor("a pellet", [] { return static_cast<bool>(Scenes::Get().FindComponent<RewardPellet>()); });
    RunFor(0.6f);
    Photograph("gather-chop");
    ExpectThePlayerCanWalk();
    // One press makes one request, even though the wait above gave time for a second.
    EXPECT_EQ(server.CountOf(CommandCode::GatherResource), 1);
    EXPECT_EQ(Owns(kWood), woodBefore + 3);
    EXPECT_EQ(ModelsOn("Wood101"), 0);

    // The wood returns from the plan that the client already holds, which the missing group
    // request below confirms.
    WaitForObject("Wood101/LogPile", 65);
    RunFor(1);
    EXPECT_EQ(server.CountOf(CommandCode::GatherGroupInfo), 0);
    // After the extra second the growing animation must have ended at full size.
    EXPECT_EQ(WaitForObject("Wood101/LogPile")->LocalScale(), Vector3(1));
}

TEST_F(Gathering, ARefusalLeavesTheModelAndAFullStackSendsNothing) {
    // The stone stack is full from the start, while wood still has room, so one game can show both
    // cases.
    EnterGame([](Player& player) { player.items[kStone] = 99; });
    server.ForceStatus(CommandCode::GatherResource, StatusCode::InvalidAction);
    Tap("Wood101");
    Press("ChopButton");
    ExpectThePlayerCanWalk();
    EXPECT_THAT(TakeErrors(), HasSubstr("GatherResource"));
    // A refused gather must leave the model there and at its full size, not shrunk halfway.
    EXPECT_EQ(WaitForObject("Wood101/LogPile")->LocalScale(), Vector3(1));

    Tap("Stone201");
    Press("MineButton");
    WaitForText("You cannot carry any more");
    // The one request is the refused one for wood. The full stack is noticed by the client, which
    // shows the text and sends nothing.
    EXPECT_EQ(server.CountOf(CommandCode::GatherResource), 1);
}

TEST_F(Gathering, PlansInQuickSuccessionLeaveOneModelOfTheLastResource) {
    EnterGame();
    // Each plan lands before a load for the one before could start.
    for (const int resourceId : {kStone, kHoney, kHoney, kHoney, kHoney, kHoney}) {
        Plan(101, resourceId, 0, 100);
        SendPlan();
        // A single step for each plan, so that the next one arrives while the client is still busy
        // with the last.
        Step();
    }
    RunFor(2);
    // Six plans have passed over the spot. A load that finished late and was not dropped would
    // leave a second model here, or the stone.
    EXPECT_EQ(ModelsOn("Wood101"), 1);
    EXPECT_TRUE(Scenes::Get().FindObject("Wood101/Beehive"));

    // The second plan arrives between the old model's going and the new one's load.
    Plan(101, kWood, 0, 100);
    SendPlan();
    Step();
    Plan(101, kWood, 0, 100);
    SendPlan();
    RunFor(2);
    EXPECT_TRUE(Scenes::Get().FindObject("Wood101/LogPile"));
}

TEST_F(Gathering, AModelThatFailsToLoadIsLoggedOnceAndAnOverrideOutlastsItsResource) {
    EnterGame();
    // No template exists for this id, so the spot counts as filled but gets no model.
    Plan(101, 999, 0, 100);
    SendPlan();
    RunFor(2);
    EXPECT_THAT(TakeErrors(), HasSubstr("Could not spawn resource template for id (999)"));
    RunFor(1);
    EXPECT_EQ(ModelsOn("Wood101"), 0);

    const auto spot = WaitForObject("Wood101")->GetComponent<MonoGatherSpot>();
    // Sets the spot's own content field, from which the spot takes its model whatever the resource
    // is.
    Testing::ContentField<std::string>(*spot, "_visualOverride") = GuidOf("farming/gathering/models/beehive");
    for (const int resourceId : {kWood, kStone}) {
        Plan(101, resourceId, 0, 100);
        SendPlan();
        RunFor(2);
        // The change from wood to stone must also leave one beehive: neither two of them nor none.
        EXPECT_EQ(ModelsOn("Wood101"), 1);
        EXPECT_TRUE(Scenes::Get().FindObject("Wood101/Beehive"));
    }
}

TEST_F(Gathering, TheServerIsAskedFromTheSecondHalfOfThePlanUntilItAnswers) {
    EnterGame();
    // Four sets in a row: spot 101 from 0 to 5 seconds, 102 from 5 to 10, 103 from 10 to 15 and
    // 104 from 15 to 20. The second half thus begins at 10.
    for (int set = 0; set < 4; ++set) Plan(101 + set, kWood, set * 5, set * 5 + 5);
    SendPlan();
    // At 9 seconds the second set is running and the first half is not yet over, so no request may
    // have been made.
    RunFor(9);
    EXPECT_EQ(ModelsOn("Wood101"), 0);
    EXPECT_EQ(ModelsOn("Wood102"), 1);
    EXPECT_EQ(server.CountOf(CommandCode::GatherGroupInfo), 0);
    // At 16 seconds the clock is well inside the second half, and a single request has been sent.
    RunFor(7);
    EXPECT_EQ(server.CountOf(CommandCode::GatherGroupInfo), 1);

    for (int refusal = 0; refusal < 3; ++refusal)
        server.ForceStatus(CommandCode::GatherGroupInfo, StatusCode::InvalidAction);
    // This plan runs out after one second, which makes the client ask at once and repeat the
    // question after each refusal.
    Plan(101, kWood, 0, 1);
    SendPlan();
    RunFor(3);
    // One request from before, three that are refused and a fourth that is answered make 5.
    EXPECT_EQ(server.CountOf(CommandCode::GatherGroupInfo), 5);
    EXPECT_NE(TakeErrors(), "");
    // The short plan names only spot 101, so this model comes from the plan in the server's
    // answer.
    EXPECT_EQ(ModelsOn("Wood104"), 1);
}

TEST_F(Gathering, SwitchedOffTheSpotsAreEmpty) {
    EnterGame();
    Toolbox::Get<IGatheringService>()->SetIsActive(false);
    RunFor(1);
    EXPECT_FALSE(Scenes::Get().FindComponent<GatheringResource>());
    // The spots fill again within 2 seconds of switching on.
    Toolbox::Get<IGatheringService>()->SetIsActive(true);
    WaitForObject("Wood101/LogPile", 2);
}

TEST_F(Gathering, EverySpotCanBeReached) {
    // The sticker is needed to travel to the lakeside.
    EnterGame([](Player& player) { player.stickers.insert(kLakePass); });
    for (const int sceneId : {kForest, kLakeside, kVillage}) {
        TravelTo(*this, {sceneId});
        for (const auto& spot : Scenes::Get().FindComponents<MonoGatherSpot>()) {
            // Each spot gets wood of its own just before it is tried, so the test does not depend
            // on what the server happens to have growing there.
            Plan(spot->GatherSpotId(), kWood, 0, 100);
            SendPlan();
            // Approached from the left and from the right, since an obstacle may block only one
            // side.
            for (const float side : {-2.0f, 2.0f}) {
                Tap(spot->Name(), {side, 0, -4});
                EXPECT_TRUE(RunUntil(
                    [] { return static_cast<bool>(Scenes::Get().FindComponent<WorldObjectContextMenuWorldView>()); },
                    5))
                    << spot->Name();
            }
        }
    }
}

TEST_F(Gathering, AGatherIsAppliedAThirdIntoItsClipAndFillsTheInventoryBeforeItRaisesTheLevel) {
    EnterGame();
    const std::int64_t woodBefore = Owns(kWood), xpBefore = Xp();
    const auto spot = WaitForObject("Wood101")->GetComponent<MonoGatherSpot>();
    const auto clip =
        Await(Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AnimationClip>(spot->GatherAnimationClipRef()));
    // Cut to whole milliseconds: a clip of 2.5 seconds gives 833.33, then 833, then 0.833 seconds.
    const float third = std::trunc(clip->Length() * 1000 / 3) / 1000;
    // The checks look 0.1 seconds before and after this moment. A shorter third would leave hardly
    // any time between the request and the first check.
    ASSERT_GT(third, 0.25f);
    WatchTheXpAtEachItemChange();

    Tap("Wood101");
    Press("ChopButton");
    // The clock for the third starts at the request, not at the press.
    WaitFor("the request", [this] { return server.CountOf(CommandCode::GatherResource) == 1; });
    RunFor(third - 0.1f);
    EXPECT_EQ(Owns(kWood), woodBefore);
    // Goes from 0.1 seconds before the moment to 0.1 seconds after it, so the wood must arrive
    // within this window.
    RunFor(0.2f);
    EXPECT_EQ(Owns(kWood), woodBefore + 3);
    ExpectThePlayerCanWalk();
    EXPECT_EQ(Xp(), xpBefore + 2);
    ASSERT_EQ(xpAtItems.size(), 1u);
    // The XP are still the old ones when the items change, though they have risen by 2 in the end.
    // Treasures do it the other way round.
    EXPECT_EQ(std::get<2>(xpAtItems[0]), xpBefore);
}

TEST_F(Gathering, AGatherAnsweredWithoutALevelStillFillsTheInventory) {
    EnterGame();
    const std::int64_t woodBefore = Owns(kWood), xpBefore = Xp();
    const int levelBefore = Toolbox::Get<IPlayerService>()->Level();
    // A valid answer that holds the new wood total and no level.
    Protobuf::Game::GatherResourceResponse reply;
    AddItem(reply, kWood, woodBefore + 3);
    server.ForceStatus(CommandCode::GatherResource, StatusCode::Ok, reply.SerializeAsString());
    Tap("Wood101");
    Press("ChopButton");
    WaitFor("a pellet", [] { return static_cast<bool>(Scenes::Get().FindComponent<RewardPellet>()); });
    ExpectThePlayerCanWalk();
    EXPECT_THAT(TakeErrors(), testing::ContainsRegex("[Ll]evel"));
    // The missing level is logged, but it must not cost the player the items. XP and level keep
    // their old values.
    EXPECT_EQ(Owns(kWood), woodBefore + 3);
    EXPECT_EQ(Xp(), xpBefore);
    EXPECT_EQ(Toolbox::Get<IPlayerService>()->Level(), levelBefore);
}

TEST_F(Gathering, ASpotThatAnAnswersPlanLeavesWithoutItsResourceStaysEmpty) {
    EnterGame();
    WaitForObject("Wood101/LogPile");
    const auto filledSpots = [] { return DefaultWorld()->With<FilledGatheringSpot>().Count(); };
    const auto send = [this](const auto& message) {
        // Awaited, so that the answer has been dealt with before the caller goes on.
        Await(Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(message));
    };
    const int sceneId = Toolbox::Get<ISceneService>()->SceneProperties().SceneId;
    const struct {
        CommandCode command;
        int plan;  // the field of the answer's daily sets
        std::function<void()> ask;
    } cases[] = {
        {CommandCode::SceneInfo, 3, [&] { send(SceneInfoMessage::Create(sceneId)); }},
        {CommandCode::GatherGroupInfo, 3, [&] { send(GatherGroupInfoMessage::Create()); }},
        {CommandCode::GatherResource, 5, [&] { send(GatherResourceMessage::Create(1, 101)); }},
        {CommandCode::ClearGatherSpot, 5, [&] { send(ClearGatherSpotMessage::Create(2, 201)); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.command));
        // Every case starts with a full plan from the server. Otherwise the spots emptied by the
        // case before would make the check for empty spots pass by themselves.
        send(GatherGroupInfoMessage::Create());
        RunFor(1);
        ASSERT_GT(filledSpots(), 0);

        // Every spot of every group of every set.
        server.DropFromAnswer(test.command, {test.plan, 3, 4, 2});
        test.ask();
        RunFor(1);
        EXPECT_EQ(filledSpots(), 0);
        EXPECT_FALSE(Scenes::Get().FindComponent<GatheringResource>());
        const std::string errors = TakeErrors();
        EXPECT_THAT(errors, HasSubstr("The server's answer lacks its ItemParam in { \"spotId\": "));
        // The spot must be left empty before a model is looked for, so a failed spawn may not show
        // up beside the first error.
        EXPECT_THAT(errors, testing::Not(HasSubstr("Could not spawn")));
    }
}

/// The resource on the spot of that id, 0 when it is empty.
int ResourceOn(int spotId) {
    EntityWorld& world = *DefaultWorld();
    for (const Entity entity : world.With<GatherSpot>().Entities()) {
        if (world.Get<GatherSpot>(entity).Id != spotId) continue;
        // An empty spot has no such component, and the pointer is then null.
        const auto* filled = world.Find<FilledGatheringSpot>(entity);
        return filled ? filled->ResourceId : 0;
    }
    // Throws instead of returning 0, so that a wrong id or the wrong scene is not taken for an
    // empty spot.
    throw std::runtime_error("no spot " + std::to_string(spotId));
}

using TimerContext = GatheringSystemTimerUpdater::TimerContext;

/// When each of the gathering timers runs out.
std::multimap<TimerContext, float> GatheringTimers() {
    EntityWorld& world = *DefaultWorld();
    // A multimap, so that two timers of the same kind are both counted and cannot hide behind one
    // key.
    std::multimap<TimerContext, float> timers;
    for (const Entity entity : world.With<GatheringSystemTimerUpdater>().Entities())
        timers.emplace(world.Get<GatheringSystemTimerUpdater>(entity).Context, world.Get<Timed>(entity).TriggerTime);
    return timers;
}

// The clock by which the trigger times of the timers are measured.
float Clock() {
    return Toolbox::Get<ITimeService>()->Time();
}

// Unlike Plan, it can leave a set without groups. The reference points into the plan, so use it
// before SendPlan hands the plan over.
Protobuf::GatherGroupsParam& AddSet(WireList<Protobuf::GatherGroupsParam>& plan, int start, int end) {
    auto& set = *plan.Add();
    set.set_startingtime(start);
    set.set_remainingtime(end);
    return set;
}

/// With spot id and resource id for each filled spot.
void AddGroup(Protobuf::GatherGroupsParam& set, int groupId, int start, int end,
              std::vector<std::pair<int, int>> spots) {
    auto& group = *set.add_group();
    // The group is given freely here and not derived from the spots, which lets a test send a spot
    // under a group that is not its own.
    group.set_groupid(groupId);
    group.set_startingtime(start);
    group.set_remainingtime(end);
    for (const auto& [spotId, resourceId] : spots) {
        auto& spot = *group.add_spot();
        spot.set_spotid(spotId);
        spot.mutable_resource()->set_typeid_(resourceId);
        spot.mutable_resource()->set_amount(1);
    }
}

TEST_F(Gathering, APlanIsReadAgainWhenAGroupStartsOrEndsAndAsksForMoreOnlyWhenItRunsOut) {
    EnterGame();
    // Entering the game may already have asked, so later counts are compared with this one.
    const int asked = server.CountOf(CommandCode::GatherGroupInfo);
    auto& set = AddSet(plan, 0, 6000);
    AddGroup(set, 1, 0, 6000, {{101, kWood}});
    // A negative start means that the group was already running when the plan was sent. This one
    // ends at 3 seconds, the first change of the plan.
    AddGroup(set, 2, -5, 3, {{201, kStone}});
    AddGroup(set, 3, 5, 6000, {{301, kStone}});
    // Its end falls on the moment of sending, and a group no longer counts as running at its end,
    // so spot 102 stays empty.
    AddGroup(set, 1, -5, 0, {{102, kWood}});
    const float start = Clock();
    SendPlan();
    Step();
    EXPECT_EQ(ResourceOn(101), kWood);
    EXPECT_EQ(ResourceOn(201), kStone);
    EXPECT_EQ(ResourceOn(301), 0);
    EXPECT_EQ(ResourceOn(102), 0);
    // A plan that arrives is read again at its first change, and never asks for more by itself.
    auto timers = GatheringTimers();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers.begin()->first, TimerContext::UpdateGroups);
    EXPECT_NEAR(timers.begin()->second, start + 3, 0.01f);

    // Just past 3 seconds: the stone group has ended, and the plan has been read again.
    RunFor(3.1f);
    EXPECT_EQ(ResourceOn(201), 0);
    EXPECT_EQ(ResourceOn(101), kWood);
    timers = GatheringTimers();
    ASSERT_EQ(timers.size(), 2u);
    // The next change is the start of the third group at 5 seconds. The margin is wider, as this
    // timer was set on a later frame.
    EXPECT_NEAR(timers.find(TimerContext::UpdateGroups)->second, start + 5, 0.05f);
    // The only set of the plan is running: the server is asked again before it ends.
    const float askAt = timers.find(TimerContext::ScheduledRequest)->second;
    EXPECT_GT(askAt, Clock());
    EXPECT_LE(askAt, start + 6000);

    // Now at 5.1 seconds, past the start of the third group. The plan was read again without a
    // request to the server.
    RunFor(2);
    EXPECT_EQ(ResourceOn(301), kStone);
    EXPECT_EQ(server.CountOf(CommandCode::GatherGroupInfo), asked);

    // The end of a set is no time to read the plan again; the end of its group is, and finds nothing running.
    AddGroup(AddSet(plan, 0, 2), 1, 0, 4, {{101, kStone}});
    SendPlan();
    // At 3 seconds the set has been over for one second, but its group runs until 4, so the stone
    // stays.
    RunFor(3);
    EXPECT_EQ(ResourceOn(101), kStone);
    EXPECT_EQ(server.CountOf(CommandCode::GatherGroupInfo), asked);
    RunFor(1.1f);
    EXPECT_EQ(server.CountOf(CommandCode::GatherGroupInfo), asked + 1);
}

TEST_F(Gathering, EveryRunningSetIsAppliedInTurnAndASpotIsKnownByItsGroupAndItsId) {
    EnterGame();
    // A running set without groups empties the spots, so what is found later comes from the next
    // plan.
    AddSet(plan, 0, 100);
    SendPlan();
    Step(2);
    for (const int spotId : {101, 102, 103, 104}) ASSERT_EQ(ResourceOn(spotId), 0);

    auto& first = AddSet(plan, 0, 100);
    // Spot 101 is listed twice, and the later entry, wood, wins. Spot 102 is wood here, but the
    // second set replaces it with stone.
    AddGroup(first, 1, 0, 100, {{101, kStone}, {101, kWood}, {102, kWood}});
    AddGroup(first, 2, 0, 100, {{103, kStone}});  // the spot 103 of the world is in group 1
    AddGroup(AddSet(plan, -10, 50), 1, 0, 50, {{102, kStone}, {104, kStone}});
    SendPlan();
    // The message is there before the next step, so the sets are gone through during the sending
    // itself. The spots are checked only after a step.
    EXPECT_THAT(TakeErrors(), testing::EndsWith("][GatheringService] Already updated gathering groups. Server sent "
                                                "another daily group which is active!\n"));
    Step();
    EXPECT_EQ(ResourceOn(101), kWood);
    EXPECT_EQ(ResourceOn(102), kStone);
    EXPECT_EQ(ResourceOn(103), 0);
    EXPECT_EQ(ResourceOn(104), kStone);
}

TEST_F(Gathering, TheFirstPlanInASceneShowsItsSpotsAtOnceAndLaterOnesAnimate) {
    EnterGame();
    // Adds one for each model in each frame in which its scale is not 1, so even a single animated
    // frame is noticed.
    int animated = 0;
    // A model that appears or goes with an animation is scaled while it plays.
    afterFrame = [&] {
        for (const auto& model : Scenes::Get().FindComponents<GatheringResource>())
            animated += model->GetSceneObject()->LocalScale() != Vector3(1);
    };
    TravelTo(*this, {kForest});
    RunFor(2);
    ASSERT_GT(DefaultWorld()->With<FilledGatheringSpot>().Count(), 0);
    // The check above made sure that spots are filled. Without it, a scene with no models would
    // pass too.
    EXPECT_EQ(animated, 0);

    AddGroup(AddSet(plan, 0, 100), 4, 0, 100, {{401, kStone}});
    SendPlan();
    RunFor(1);
    EXPECT_GT(animated, 0);
    // The callback refers to the local counter and must be gone before the test function returns.
    afterFrame = nullptr;
}

/// A plan that puts stone on the spot 101.
template <class TAnswer>
std::string AnswerWithStone(int sceneId, std::int64_t ownerId) {
    // Works for each of the three answers that carry a plan, as they share these setters. The
    // result is the serialized body that the server is made to send.
    TAnswer answer;
    answer.set_sceneid(sceneId);
    answer.set_sceneownerid(ownerId);
    WireList<Protobuf::GatherGroupsParam> plan;
    AddGroup(AddSet(plan, 0, 100), 1, 0, 100, {{101, kStone}});
    *answer.mutable_dailygroups() = plan;
    return answer.SerializeAsString();
}

TEST_F(Gathering, OnlyAnAnswerForThePlayersOwnCurrentSceneChangesThePlan) {
    EnterGame();
    const int sceneId = Toolbox::Get<ISceneService>()->SceneProperties().SceneId;
    const std::int64_t playerId = Toolbox::Get<IPlayerService>()->PlayerId();
    const struct {
        int sceneId;
        std::int64_t ownerId;
        // Only the last answer has both the right scene and the right owner. The other two differ
        // in one of them, so each check is tested alone.
        bool isApplied;
    } answers[] = {{sceneId + 1, playerId, false}, {sceneId, playerId + 1, false}, {sceneId, playerId, true}};
    const auto ask = [this](const auto& message) {
        Await(Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(message));
        EXPECT_GT(message->LastSequenceNumber(), 0);
    };
    for (const auto& [answerSceneId, ownerId, isApplied] : answers) {
        SCOPED_TRACE(testing::Message() << "scene " << answerSceneId << ", owner " << ownerId);
        const struct {
            CommandCode command;
            std::string answer;
            std::function<void()> send;
        } commands[] = {
            {CommandCode::GatherGroupInfo,
             AnswerWithStone<Protobuf::Game::GatherGroupInfoResponse>(answerSceneId, ownerId),
             [&] { ask(GatherGroupInfoMessage::Create()); }},
            {CommandCode::GatherResource,
             AnswerWithStone<Protobuf::Game::GatherResourceResponse>(answerSceneId, ownerId),
             [&] { ask(GatherResourceMessage::Create(1, 101)); }},
            {CommandCode::ClearGatherSpot,
             AnswerWithStone<Protobuf::Game::ClearGatherSpotResponse>(answerSceneId, ownerId),
             [&] { ask(ClearGatherSpotMessage::Create(1, 101)); }},
        };
        for (const auto& [command, answer, send] : commands) {
            SCOPED_TRACE(static_cast<int>(command));
            // Empties spot 101 before each command, so the stone can only have come from the
            // answer and not from the command before.
            AddSet(plan, 0, 100);
            SendPlan();
            Step();
            server.ForceStatus(command, StatusCode::Ok, answer);
            send();
            Step();
            EXPECT_EQ(ResourceOn(101), isApplied ? kStone : 0);
        }
    }
}

TEST_F(Gathering, SwitchedOffItTakesNoPlanButKeepsTheTimersItHas) {
    EnterGame();
    const int asked = server.CountOf(CommandCode::GatherGroupInfo);
    // The group ends before its set, so the one timer waits for the end of the group at 50
    // seconds.
    AddGroup(AddSet(plan, 0, 100), 1, 0, 50, {{101, kStone}});
    SendPlan();
    Step();
    ASSERT_EQ(GatheringTimers().size(), 1u);

    Toolbox::Get<IGatheringService>()->SetIsActive(false);
    Step();
    EXPECT_EQ(ResourceOn(101), 0);
    // Switching off empties the spot but does not touch the timer.
    EXPECT_EQ(GatheringTimers().size(), 1u);
    AddGroup(AddSet(plan, 0, 100), 1, 0, 50, {{101, kWood}});
    SendPlan();
    Step();
    EXPECT_EQ(ResourceOn(101), 0);
    // A plan that arrives while switched off is not applied, and it still clears the timer of the
    // plan before. Nothing is asked either.
    EXPECT_TRUE(GatheringTimers().empty());
    EXPECT_EQ(server.CountOf(CommandCode::GatherGroupInfo), asked);

    Toolbox::Get<IGatheringService>()->SetIsActive(true);
    // The plan sent while switched off is not made up for. Switching on asks the server once, and
    // its answer fills the spot.
    WaitFor("the server's plan", [] { return ResourceOn(101) != 0; }, 2);
    EXPECT_EQ(server.CountOf(CommandCode::GatherGroupInfo), asked + 1);
}

// Adds the minigame that stands between the press on the honey spot and the request. The result
// decides which request is sent: a gather for a win, a clearing for a loss.
class Pendulum : public Finds {
protected:
    // Null when no game is on the screen, so callers check it before use.
    static Ref<MinigameUi> View() { return Scenes::Get().FindComponent<MinigameUi>(); }

    void Begin() {
        EnterGame();
        TravelTo(*this, {kForest});
        Tap("Honey602");
        Press("GatherButton");
        // Returns only when the needle swings, since a click before that would be no try.
        WaitFor("the pendulum", [] { return View() && !View()->Paused(); });
    }

    /// Does nothing once the game is over.
    void TapAt(float phase) {
        // Waits through the pause after each try, so calls can follow one another directly. It
        // also ends when the view is gone, as the game may close while a test is still waiting.
        WaitFor("the needle",
                [&] { return !View() || (!View()->Paused() && std::abs(View()->Phase() - phase) < 0.02f); });
        if (View()) hands.Click(Vector2(400, 400));
    }

    // The wait for the walk comes first, so that the game is over and late requests are counted
    // too.
    void ExpectRequests(int gathers, int clears) {
        ExpectThePlayerCanWalk();
        EXPECT_FALSE(View());
        EXPECT_EQ(server.CountOf(CommandCode::GatherResource), gathers);
        EXPECT_EQ(server.CountOf(CommandCode::ClearGatherSpot), clears);
        // The player starts without honey, and each gather gives one.
        EXPECT_EQ(Owns(kHoney), gathers);
    }

    void EndTheGroup() {
        // The new plan fills only spot 601 of the same group, so the hive on 602, for which the
        // game is played, is gone from it.
        Plan(601, kHoney, 0, 100);
        SendPlan();
    }
};

TEST_F(Pendulum, ThreeHitsWinTheHoney) {
    Begin();
    // In the middle of the swing, at 0.5, a tap is a hit. At 0.1 it is a miss.
    TapAt(0.5f);
    RunFor(0.9f);
    Photograph("pendulum");
    TapAt(0.5f);
    TapAt(0.5f);
    WaitForText("Sweet!");
    RunFor(0.5f);
    Photograph("pendulum-won");
    WaitFor("the hive to go", [] { return ModelsOn("Honey602") == 0; }, 3);
    ExpectRequests(1, 0);
}

TEST_F(Pendulum, ClicksWhileTheNeedleStandsStillAreNoTries) {
    Begin();
    int moves = 0;
    // Both outcomes are counted, so a stray click would be noticed whether it hit or missed.
    Toolbox::Get<IEventsDispatcher>()->AddListener<MinigameMoveSuccessEvent>([&] { ++moves; });
    Toolbox::Get<IEventsDispatcher>()->AddListener<MinigameMoveFailEvent>([&] { ++moves; });
    TapAt(0.5f);
    WaitFor("the move", [] { return View()->Paused(); });
    const float phase = View()->Phase();
    for (int click = 0; click < 4; ++click) {
        RunFor(0.1f);
        EXPECT_EQ(View()->Phase(), phase) << "the needle stands still during the move";
        hands.Click(Vector2(400, 400));
    }
    WaitFor("the pendulum", [] { return !View()->Paused(); });
    RunFor(0.5f);
    // The half second after the pause would show clicks that were stored and played later. Only
    // the first tap may count.
    EXPECT_EQ(moves, 1);
}

TEST_F(Pendulum, FitsInGermanOnANarrowScreen) {
    // Set before Begin, because that is where the game is entered.
    const auto locale = Testing::WithEnvironment("LC_ALL", "de_AT.UTF-8");
    Begin();
    Global<Screen>().SetSize(1024, 768);
    RunFor(0.5f);
    EXPECT_TRUE(IsShown("Grün"));
    Photograph("pendulum-german");
}

TEST_F(Pendulum, MissesLoseTheHive) {
    Begin();
    for (int miss = 0; miss < 3; ++miss) TapAt(0.1f);
    WaitForText("Ouch!");
    WaitFor("the hive to go", [] { return ModelsOn("Honey602") == 0; }, 3);
    // Losing sends a clearing instead of a gather and gives no honey.
    ExpectRequests(0, 1);
}

TEST_F(Pendulum, AClearingThatTheServerRefusesIsLoggedAndLeavesTheHive) {
    Begin();
    server.ForceStatus(CommandCode::ClearGatherSpot, StatusCode::InvalidAction);
    for (int miss = 0; miss < 3; ++miss) TapAt(0.1f);
    WaitForText("Ouch!");
    // A refused request still counts as sent.
    ExpectRequests(0, 1);
    RunFor(1);
    EXPECT_THAT(TakeErrors(), HasSubstr("ClearGatherSpot"));
    EXPECT_EQ(ModelsOn("Honey602"), 1);
}

TEST_F(Pendulum, AGroupThatEndsInMidMoveSendsNothing) {
    Begin();
    // Kept here, because View finds nothing once the game has closed and the last check still
    // needs to read it.
    const auto view = View();
    TapAt(0.5f);
    EndTheGroup();
    ExpectRequests(0, 0);
    EXPECT_TRUE(view->Paused());
}

TEST_F(Pendulum, AGroupThatEndsBeforeOrDuringTheSwingSendsNothing) {
    for (const bool hasSwung : {false, true}) {
        EnterGame();
        TravelTo(*this, {kForest});
        Tap("Honey602");
        Press("GatherButton");
        // Without this wait, the group ends right after the press, while the game is still being
        // prepared.
        if (hasSwung) WaitFor("the pendulum", [] { return View() && !View()->Paused(); });
        EndTheGroup();
        ExpectRequests(0, 0);
        EXPECT_FALSE(IsShown("Sweet!")) << hasSwung;
    }
}

TEST_F(Pendulum, AGroupThatEndsDuringTheCheerAddsNoSecondEnding) {
    Begin();
    for (int hit = 0; hit < 3; ++hit) TapAt(0.5f);
    // The game is already won, but the gather has not been sent. With the hive gone from the plan,
    // neither request may follow.
    EndTheGroup();
    EXPECT_FALSE(RunUntil([&] { return IsShown("Ouch!"); }, 2));
    ExpectRequests(0, 0);
}

TEST_F(Pendulum, AFailingEndStillGivesTheOutcome) {
    Begin();
    // An exception in a listener of the win event must not keep the gather from being sent. It
    // ends up in the log.
    Toolbox::Get<IEventsDispatcher>()->AddListener<MinigameWinEvent>([] { throw std::runtime_error("no fanfare"); });
    for (int hit = 0; hit < 3; ++hit) TapAt(0.5f);
    ExpectRequests(1, 0);
    EXPECT_THAT(TakeErrors(), HasSubstr("no fanfare"));
}

TEST_F(Pendulum, AGameThatCannotBeSetUpFailsAndFreesThePlayer) {
    EnterGame();
    const auto animator =
        Toolbox::Get<ISceneService>()->FindPlayerCharacterTransform()->GetComponentInChildren<Animator>();
    // Remembered, because the animator's controller must be the same one after the failed start.
    const auto usualAnimations = animator->Controller();
    const auto game = Await(
        Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<MinigameProperties>(GuidOf("farming/minigame/honey")));
    // The properties load normally, and the failure comes from the tool that they name.
    game->ToolRef = GuidOf("no/such/tool");
    EXPECT_ANY_THROW(Await(Toolbox::Get<IMinigameService>()->PlayMiniGameAsync(game, {})));
    EXPECT_TRUE(animator->Controller() == usualAnimations);
    ExpectThePlayerCanWalk();
}

TEST_F(Finds, AFindAnsweredWithoutTheLevelStillGivesItsItems) {
    EnterGame([](Player& player) { player.stickers.insert(kBrassKey); });
    const struct {
        std::string spot, button;
        CommandCode command;
        int found;
    } cases[] = {{"OldTrunk", "OpenButton", CommandCode::LootTreasure, kCoin},
                 {"Wood101", "ChopButton", CommandCode::GatherResource, kWood}};
    for (const auto& find : cases) {
        SCOPED_TRACE(find.spot);
        const std::int64_t ownedBefore = Owns(find.found);
        // Takes the LevelParam out of an otherwise normal answer, so the server has stored the
        // find in full.
        server.DropFromAnswer(find.command, {99});
        Tap(find.spot);
        Press(find.button);
        WaitFor("the items", [&] { return Owns(find.found) != ownedBefore; });
        ExpectThePlayerCanWalk();
        // The client's amount is compared with the server's, so the whole find has arrived.
        EXPECT_EQ(Owns(find.found), StoredPlayer().items.at(find.found));
        EXPECT_THAT(TakeErrors(), HasSubstr("The server's answer lacks its LevelParam"));
    }
    // The client learns its XP from the missing part, so it stays at 0 while the server has
    // already added some.
    EXPECT_EQ(Toolbox::Get<IPlayerService>()->Xp(), 0);
    EXPECT_GT(StoredPlayer().xp, 0);
}

using Treasures = Finds;

TEST_F(Treasures, TheTrunkAsksForItsKeyAndIsLootedOnce) {
    EnterGame();
    Tap("OldTrunk");
    Press("OpenButton");
    WaitForText("First you need: Brass Key");
    RunFor(0.5f);
    Photograph("treasure-locked");
    // The client knows that the key is missing and asks for it without a request.
    EXPECT_EQ(server.CountOf(CommandCode::LootTreasure), 0);

    EnterGame([](Player& player) { player.stickers.insert(kBrassKey); });
    const std::int64_t coinsBefore = Owns(kCoin);
    Tap("OldTrunk");
    Press("OpenButton");
    WaitFor("a pellet", [] { return static_cast<bool>(Scenes::Get().FindComponent<RewardPellet>()); });
    RunFor(0.5f);
    Photograph("treasure-open");
    WaitFor("the trunk to go", [] { return ModelsOn("OldTrunk") == 0; });
    EXPECT_EQ(Owns(kCoin), coinsBefore + 60);
    EXPECT_EQ(server.CountOf(CommandCode::LootTreasure), 1);

    // Entering again shows that the loot has been remembered and the trunk does not return.
    EnterGame();
    RunFor(1);
    EXPECT_EQ(ModelsOn("OldTrunk"), 0);
}

// Looked at while they hang in the air: no icon covers another, whichever way the random fan turns.
TEST_F(Treasures, EachRewardOfALootShowsBesideTheOthers) {
    // Returns the number of pairs that cover each other and the number of icons seen.
    const auto overlaps = [] {
        std::vector<std::pair<Vector2, float>> icons;  // centre and the width of the picture within its frame
        for (const Ref<RewardPellet>& pellet : Scenes::Get().FindComponents<RewardPellet>()) {
            if (!pellet->GetSceneObject()->IsActiveInHierarchy()) continue;
            const Vector2 icon = *Ui::ScreenPositionOf(pellet->GetSceneObject()->FindDescendant("Icon"));
            const Vector2 amount = *Ui::ScreenPositionOf(pellet->GetSceneObject()->FindDescendant("Amount"));
            // The width is derived from the distance between icon and amount on the screen, so it
            // follows the size of the window. A distance of 31 gives 40.
            icons.emplace_back(icon, glm::distance(icon, amount) * 80 / 62);
        }
        int count = 0;
        for (size_t a = 0; a < icons.size(); ++a) {
            for (size_t b = a + 1; b < icons.size(); ++b) {
                // Two squares cover each other only when they are close on both axes. With a size
                // of 40, icons that are 50 apart across and 10 down do not.
                const Vector2 apart = glm::abs(icons[a].first - icons[b].first);
                const float size = std::max(icons[a].second, icons[b].second);
                if (apart.x < size && apart.y < size) ++count;
            }
        }
        return std::pair{count, icons.size()};
    };
    EnterGame([](Player& player) { player.stickers.insert(kBrassKey); });
    Tap("OldTrunk");
    Press("OpenButton");
    WaitFor("the pellets", [] { return Scenes::Get().FindComponents<RewardPellet>().size() >= 2; });
    RunFor(0.7f);
    Photograph("treasure-rewards");
    EXPECT_EQ(overlaps().first, 0);
    // Lets the pellets of the real loot disappear, as they would be counted with those of the
    // first round below.
    RunFor(3);

    const Vector3 chest = Scenes::Get().FindObject("OldTrunk")->Position();
    int covered = 0;
    // The fan is random, so one good picture proves little. Even rounds show two rewards and odd
    // rounds three.
    for (int loot = 0; loot < 40; ++loot) {
        IRewardPelletService::Differences rewards{{kCoin, 60}, {kPumpkinSeeds, 3}};
        if (loot % 2) rewards.push_back({kWood, 2});
        Toolbox::Get<IRewardPelletService>()->SpawnItemDifferences(rewards, chest);
        RunFor(0.85f);
        const auto [count, shown] = overlaps();
        // Every reward must be visible when it is looked at. Otherwise a round without icons would
        // pass as one without overlaps.
        EXPECT_EQ(shown, rewards.size());
        covered += count;
        if (count) Photograph("treasure-rewards-covered");
        RunFor(2);
    }
    EXPECT_EQ(covered, 0);
}

TEST_F(Treasures, ARefusalAsksAgainForWhatWasOutOfDate) {
    EnterGame([](Player& player) { player.stickers.insert(kBrassKey); });
    // A missing sticker means that the client's stickers are out of date, and an invalid action
    // that its scene is. Each refusal leads to the matching question.
    for (const auto& [refusal, question] : {std::pair{StatusCode::MissingSticker, CommandCode::StickerInfo},
                                            {StatusCode::InvalidAction, CommandCode::SceneInfo}}) {
        const int asked = server.CountOf(question);
        server.ForceStatus(CommandCode::LootTreasure, refusal);
        Tap("OldTrunk");
        Press("OpenButton");
        ExpectThePlayerCanWalk();
        EXPECT_EQ(server.CountOf(question), asked + 1);
        // The trunk stays after a refusal, which also lets the second round use it again.
        EXPECT_EQ(ModelsOn("OldTrunk"), 1);
        EXPECT_THAT(TakeErrors(), HasSubstr("LootTreasure"));
    }
}

TEST_F(Treasures, OneThatTheServerDeniesGoesAndCanComeBack) {
    EnterGame([](Player& player) { player.stickers.insert(kLakePass); });
    TravelTo(*this, {kLakeside});
    server.ForceStatus(CommandCode::LootTreasure, StatusCode::InvalidTreasureId);
    Tap("LakeChest", {0, 0, -5});
    Press("OpenButton");
    // With this status the client removes the chest itself, although nothing was looted.
    WaitFor("the chest to go", [] { return ModelsOn("LakeChest") == 0; });
    EXPECT_NE(TakeErrors(), "");
    ExpectThePlayerCanWalk();

    // The list names the treasures that are there, and a chest that was removed before comes back
    // with it.
    Toolbox::Get<ITreasureService>()->SetAllActiveTreasures(std::vector{1});
    WaitForObject("LakeChest/Chest", 1);
    Tap("LakeChest", {0, 0, -5});
    RunFor(2);
    Photograph("treasure-chest");
    Press("OpenButton");
    // The status was forced for one answer only, so the second try is a normal loot.
    WaitFor("the bell", [] { return Owns(kSilverBell) == 1; });
}

TEST_F(Treasures, ALootRaisesTheLevelBeforeItFillsTheInventory) {
    EnterGame([](Player& player) { player.stickers.insert(kBrassKey); });
    const std::int64_t coinsBefore = Owns(kCoin), xpBefore = Xp();
    WatchTheXpAtEachItemChange();
    Tap("OldTrunk");
    Press("OpenButton");
    WaitFor("the trunk to go", [] { return ModelsOn("OldTrunk") == 0; });
    ASSERT_EQ(xpAtItems.size(), 1u);
    EXPECT_EQ(std::get<0>(xpAtItems[0]), coinsBefore + 60);
    // When the items change, the XP have already risen by 25. A gather fills the inventory first.
    EXPECT_EQ(std::get<2>(xpAtItems[0]), xpBefore + 25);
    ExpectThePlayerCanWalk();
}

TEST_F(Treasures, ALootAnsweredWithoutALevelStillFillsTheInventoryAndKeepsTheTreasure) {
    EnterGame([](Player& player) { player.stickers.insert(kBrassKey); });
    const std::int64_t coinsBefore = Owns(kCoin), xpBefore = Xp();
    Protobuf::Game::LootTreasureResponse reply;
    // The new coin total is the only thing in the answer.
    AddItem(reply, kCoin, coinsBefore + 60);
    server.ForceStatus(CommandCode::LootTreasure, StatusCode::Ok, reply.SerializeAsString());
    Tap("OldTrunk");
    Press("OpenButton");
    ExpectThePlayerCanWalk();
    EXPECT_THAT(TakeErrors(), testing::ContainsRegex("[Ll]evel"));
    EXPECT_EQ(Owns(kCoin), coinsBefore + 60);
    EXPECT_EQ(Xp(), xpBefore);
    EXPECT_EQ(ModelsOn("OldTrunk"), 1) << "a loot that failed removes nothing";
}

}  // namespace
}  // namespace VEK::Pelora
