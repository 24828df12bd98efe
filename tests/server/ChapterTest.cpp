/*
 * Plays a whole chapter against the server's game by asking again and again for the current task
 * and doing what it needs. Play is the loop, WorkOn picks the commands for one task, and Obtain
 * fetches missing resources, calling itself for what those cost in turn. Time is the variable now,
 * which moves only when a step has to wait, so a test can tell how long a player had to wait in
 * all. The three tests play thriftily, wastefully and ahead of the story.
 */
#include "net/schema/game/PlayerLevelChoices.pb.h"
#include "server/TestPlayer.h"

namespace VEK::Pelora::LocalServer {
namespace {

constexpr auto Ok = StatusCode::Ok;

/// Plays the sample's chapter with ordinary commands only, doing whatever the current task asks.
class Chapter : public TestPlayer {
protected:
    // Gives the task of the first open quest, or 0 once no quest is left, which is what ends Play.
    int CurrentTask() const { return quests.empty() ? 0 : quests.begin()->second.taskId; }

    void GatherOnce(int resourceId) {
        const int sceneId = resourceId == kHoney ? kForest : kVillage;
        // The clock moves on by 10 only after a round in which no spot gave the resource, so a
        // gather that succeeds at once costs no time. Ten such rounds, 100 in all, are the limit.
        for (int wait = 0; wait < 10; ++wait, now += 10) {
            for (const auto& [spotId, lying] : FilledSpots(sceneId)) {
                // A spot that is refused is passed over, and the next one is tried.
                if (lying == resourceId && Gather(sceneId, spotId) == Ok) return;
            }
        }
        throw std::runtime_error("Nothing to gather");
    }

    void Obtain(int resourceId, int amount) {
        // The inventory is looked at again in each round, as one round may bring less than the
        // amount or more. The recursion ends because carrots need seeds, seeds need coins, coins
        // need wood, and wood is gathered.
        for (int attempt = 0; items[resourceId] < amount; ++attempt) {
            if (attempt == 50) throw std::runtime_error("Cannot obtain resource " + std::to_string(resourceId));
            switch (resourceId) {
                case kCoin:
                    Obtain(kWood, 1);
                    // Sells all the wood held, not just the one piece asked for.
                    Sell(kWood, items[kWood]);
                    break;
                // A refused draw waits 10 for the well to refill.
                case kWater: now += DrawWater() == Ok ? 0 : 10; break;
                case kCarrotSeeds:
                    Obtain(kCoin, 2);
                    Buy(kCarrotSeeds, 1);
                    break;
                case kCarrot: GrowCarrots(); break;
                case kSilverBell: Loot(1); break;
                default: GatherOnce(resourceId);
            }
        }
    }

    /// Takes the first field on from whatever state it is in.
    void GrowCarrots() {
        Obtain(kCarrotSeeds, 1);
        Obtain(kWater, 1);
        // The answers to these three are not looked at: a field that is already plowed, sown or
        // watered refuses the step, and the next one goes on from there. Only the harvest has to
        // succeed.
        Plow(1);
        Sow(1, kCarrotRecipe);
        Water(1);
        now += 40;
        EXPECT_EQ(Harvest(1), Ok);
    }

    // Does one step of the task and gives the status of its last command. Cases that only gather
    // or obtain return Ok outright, since their failure is an exception.
    StatusCode WorkOn(int taskId) {
        switch (taskId) {
            // One gather brings 3 of the 6 wood that the task counts, so Play comes back here for
            // the rest.
            case 201: GatherOnce(kWood); return Ok;
            case 202:
                Obtain(kWood, 6);
                Unlock(kFarm);
                return UnlockFields();
            case 301: Obtain(kWater, 2); return Ok;
            case 302: return Plow(1);
            case 303: Obtain(kCarrotSeeds, 1); return Sow(1, kCarrotRecipe);
            case 304: Obtain(kWater, 1); return Water(1);
            case 305: now += 40; return Harvest(1);
            case 402: Obtain(kCarrot, 3); return Sell(kCarrot, 3);
            case 403: Obtain(kCoin, 8); return Buy(kPumpkinSeeds, 1);
            case 501: Obtain(kStone, 4); return Ok;
            case 502:
                Obtain(kStone, 4);
                // Coins come from selling wood alone, so the stones obtained first are still there
                // for the upgrade.
                Obtain(kCoin, 10);
                return Upgrade(1);
            case 602: Obtain(kHoney, 2); return Ok;
            case 603: Obtain(kHoney, 2); return CompleteTask(taskId);
            case 701: Obtain(kSilverBell, 1); return Ok;
            default: return CompleteTask(taskId);
        }
    }

    void TakeLevelUps() {
        // Several levels may be pending at once, and each takes a choice of its own. The choices
        // are asked for anew each time, and the first resource offered is taken.
        while (level.levelup()) {
            Protobuf::Game::PlayerLevelChoicesRequest request;
            request.set_playerid(playerId);
            ASSERT_EQ(Send(CommandCode::PlayerLevelChoices, request), Ok);
            levelUpsAtTask.push_back(taskInHand);
            ASSERT_EQ(LevelUp(0, Answer<Protobuf::Game::PlayerLevelChoicesResponse>().resource(0).typeid_()), Ok);
        }
    }

    /// Sells all that sells, and leaves too little to buy anything with.
    void Squander() {
        // Buying a seed for 2 coins and selling it for 1 loses a coin per round, so the loop ends.
        // From 5 coins the purse goes to 4, 3, 2 and 1, where a seed can no longer be paid for.
        // Coins have a lower id than wood and are not among what is sold.
        do {
            for (int resourceId = kWood; resourceId <= kSilverBell; ++resourceId) Sell(resourceId, items[resourceId]);
        } while (Buy(kCarrotSeeds, 1) == Ok);
    }

    void Play(bool isWasteful) {
        for (int step = 0; CurrentTask() != 0; ++step) {
            // A task that never completes would keep the loop going, so the steps are limited.
            ASSERT_LT(step, 60) << "stuck at task " << CurrentTask();
            if (isWasteful) Squander();
            // Read after the squandering, whose trades may move a task on, and before the work,
            // after which another task may be current. A level-up is thus booked under the task
            // that earned it.
            taskInHand = CurrentTask();
            tasksSeen.insert(taskInHand);
            ASSERT_EQ(WorkOn(taskInHand), Ok) << "task " << taskInHand;
            TakeLevelUps();
            ExpectInStepWithServer();
        }
        EXPECT_EQ(game.Accounts().Load(playerId).finishedQuests, (std::set{1, 2, 3, 4, 5, 6, 7}));
    }

    int taskInHand = 0;
    std::set<int> tasksSeen;
    std::vector<int> levelUpsAtTask;
};

TEST_F(Chapter, AThriftyPlayerMeetsEveryTaskAndWaitsOnlyForTheCarrots) {
    const Seconds start = now;
    Play(false);

    // Equal counts mean that no task was skipped.
    EXPECT_EQ(std::ssize(tasksSeen), std::ranges::distance(Design(content.Rules()).tasks));
    // The 40 are the growth of one sowing of carrots. Wood, stone, water, honey and coins all came
    // without a wait.
    EXPECT_EQ(now - start, 40);
    EXPECT_EQ(levelUpsAtTask.at(0), 305) << "the tutorial explains the level-up at the first harvest";
    EXPECT_EQ(level.level(), 4);

    // The farm goes on.
    Obtain(kWater, 2);
    EXPECT_EQ(Plow(2), Ok);
    EXPECT_EQ(Sow(2, kPumpkinRecipe), Ok);
    EXPECT_EQ(Water(2), Ok);
    // Pumpkins take 55 to grow, and carrots 40.
    now += 55;
    EXPECT_EQ(Harvest(2), Ok);
}

TEST_F(Chapter, APlayerWhoWastesEverythingBeforeEachStepStillFinishes) {
    Play(true);
}

TEST_F(Chapter, APlayerWhoRunsAheadOfTheStoryStillFinishes) {
    Obtain(kWood, 6);
    ASSERT_EQ(Unlock(kFarm), Ok);
    ASSERT_EQ(UnlockFields(), Ok);
    // All four fields are sown and watered before the story asks for the first.
    for (const int fieldId : {1, 2, 3, 4}) {
        Obtain(kCarrotSeeds, 1);
        Obtain(kWater, 1);
        Plow(fieldId);
        Sow(fieldId, kCarrotRecipe);
        ASSERT_EQ(Water(fieldId), Ok);
    }
    Obtain(kStone, 4);
    Obtain(kCoin, 10);
    ASSERT_EQ(Upgrade(2), Ok);

    Play(false);
    // A task whose demand is met beforehand must complete without becoming the current one at the
    // start of a step.
    for (const int done : {202, 302, 303, 304, 502}) EXPECT_FALSE(tasksSeen.contains(done)) << done;
}

}  // namespace
}  // namespace VEK::Pelora::LocalServer
