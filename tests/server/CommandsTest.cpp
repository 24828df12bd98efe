/*
 * Sends single commands to the server's game as a logged-in player and checks the status of each,
 * the answer and what the client then holds. The helpers build requests that carry the player's
 * id, and the tests use developer commands to reach a state quickly. Time is the variable now,
 * which the tests move by hand, so growth, refills and the change of day can be checked to the
 * second. Many checks depend on the ones before them in the same test, as amounts and clock carry
 * over.
 */
#include "net/schema/account/Login.pb.h"
#include "net/schema/cheat/AddStickersCheat.pb.h"
#include "net/schema/cheat/CompleteQuestCheat.pb.h"
#include "net/schema/cheat/CompleteQuestTaskCheat.pb.h"
#include "net/schema/cheat/RemoveResourcesCheat.pb.h"
#include "net/schema/cheat/RemoveStickersCheat.pb.h"
#include "net/schema/cheat/UpdateFieldSpotGrowthTimeCheat.pb.h"
#include "net/schema/game/BuyResourceFromMerchant.pb.h"
#include "net/schema/game/CalendarInfo.pb.h"
#include "net/schema/game/ChangePlayerName.pb.h"
#include "net/schema/game/CheckPlayerName.pb.h"
#include "net/schema/game/ClearGatherSpot.pb.h"
#include "net/schema/game/CompleteQuestTask.pb.h"
#include "net/schema/game/GetWaterFromWell.pb.h"
#include "net/schema/game/InventoryInfo.pb.h"
#include "net/schema/game/PlayerInfo.pb.h"
#include "net/schema/game/PlayerLevelChoices.pb.h"
#include "net/schema/game/PlayerXpGainRanking.pb.h"
#include "net/schema/game/SceneInfo.pb.h"
#include "net/schema/game/WaterFieldSpot.pb.h"
#include "server/TestPlayer.h"

namespace VEK::Pelora::LocalServer {
namespace {

using namespace Protobuf::Game;
using namespace Protobuf::Cheat;
using enum StatusCode;

class Commands : public TestPlayer {
protected:
    // Starts a request of any type that has a player id with the id of the player who is logged
    // in.
    template <class TRequest>
    TRequest Mine() const {
        TRequest request;
        request.set_playerid(playerId);
        return request;
    }

    StatusCode Login(std::int64_t id, const std::string& authToken) {
        Protobuf::Account::LoginRequest request;
        request.set_playerid(id);
        request.set_authtoken(authToken);
        return Send(CommandCode::Login, request);
    }

    StatusCode Rename(const std::string& name) {
        auto request = Mine<ChangePlayerNameRequest>();
        request.set_name(name);
        return Send(CommandCode::ChangePlayerName, request);
    }

    // Leaves field 1 sown but dry, with no carrot seeds and 5 water. The 6 wood pay for the farm,
    // so the farm must still be locked when this is called.
    void SowCarrots() {
        Cheat(kWood, 6);
        Cheat(kCarrotSeeds, 1);
        Cheat(kWater, 5);
        ASSERT_EQ(Unlock(kFarm), Ok);
        ASSERT_EQ(Plow(1), InvalidAction) << "the fields are for the client to unlock";
        ASSERT_EQ(UnlockFields(), Ok);
        ASSERT_EQ(Plow(1), Ok);
        ASSERT_EQ(Sow(1, kCarrotRecipe), Ok);
    }

    // Asks for the scene again on each call, so the values are those of the present moment. The
    // well is the first building in the answer.
    Protobuf::WellPropertyParam Well() {
        AskScene(kVillage);
        return Answer<SceneInfoResponse>().building(0).well();
    }
};

TEST_F(Commands, AConnectionActsOnlyForThePlayerWhoLoggedInOnIt) {
    const std::int64_t id = playerId;
    PlayerInfoRequest other;
    other.set_playerid(1);
    EXPECT_EQ(Send(CommandCode::PlayerInfo, other), InvalidPlayerId);
    // The status belongs to the command: it is given although the request names another player
    // here too.
    EXPECT_EQ(Send(CommandCode::BuildingInfo, other), NotImplemented);

    // A wrong token, the right token with another player's id, and an empty token are all refused
    // alike.
    EXPECT_EQ(Login(id, token + "0"), AccessDenied);
    EXPECT_EQ(Login(1, token), AccessDenied);
    EXPECT_EQ(Login(1, ""), AccessDenied);
    // A refused login also ends the one before it: the connection now acts for nobody until a
    // login succeeds.
    EXPECT_EQ(Send(CommandCode::InventoryInfo, InventoryInfoRequest()), AccessDenied);
    EXPECT_EQ(Login(id, token), Ok);
    EXPECT_EQ(Send(CommandCode::PlayerInfo, Mine<PlayerInfoRequest>()), Ok);
    EXPECT_EQ(Answer<PlayerInfoResponse>().name(), "");
}

TEST_F(Commands, NamesAreCheckedAndRanked) {
    // Blanks at both ends do not count, so the second name is a single letter. Length is counted
    // in letters and not in bytes: the last name has 14 letters in 28 bytes and passes, while 17
    // plain letters are too many.
    const std::pair<const char*, StatusCode> verdicts[] = {
        {"", NameTooShort},      {" Ü ", NameTooShort},  {"Seventeen letters", NameTooLong},
        {"ADMIN", NameBlocked},  {"<b>Bo", NameBlocked}, {"marigold", NameInUse},
        {"'; DROP TABLE x", Ok}, {"ÄÖÜäöüßÄÖÜäöüß", Ok}};
    for (const auto& [name, status] : verdicts) {
        CheckPlayerNameRequest request;
        request.set_name(name);
        EXPECT_EQ(Send(CommandCode::CheckPlayerName, request), status) << name;
    }
    EXPECT_EQ(Rename("Clover"), NameInUse);
    ASSERT_EQ(Rename(" Ada "), Ok);
    EXPECT_EQ(Answer<ChangePlayerNameResponse>().name(), "Ada");
    // A player's own present name does not count as taken.
    EXPECT_EQ(Rename("Ada"), Ok);

    CheatXp(500);
    auto request = Mine<PlayerXpGainRankingRequest>();
    // No page is asked for, so the answer is the page that holds the player. Pages and entries
    // count from 0: with 5 to a page, rank 7 is entry 1 of page 1, and a last page of 2 means
    // three pages.
    request.set_pagesize(5);
    ASSERT_EQ(Send(CommandCode::PlayerXpGainRanking, request), Ok);
    const auto own = Answer<PlayerXpGainRankingResponse>();
    EXPECT_EQ(std::tuple(own.pageid(), own.maxpageid(), own.entry(1).rank(), own.entry(1).name()),
              std::tuple(1, 2, 7, "Ada"));
    request.set_playerid(0);
    // A page beyond the end gives the last one, whose entry 4 has the rank 2 * 5 + 4 + 1 = 15.
    request.set_pageid(99);
    ASSERT_EQ(Send(CommandCode::PlayerXpGainRanking, request), Ok);
    EXPECT_EQ(Answer<PlayerXpGainRankingResponse>().entry(4).rank(), 15);
}

TEST_F(Commands, TheDayStartsInTheMorningAndWraps) {
    // The waits add up, and a day lasts 480. The time goes from 40 to 540, which is 60 of the next
    // day, and then to -60, which is 420 of the day before. A clock that is set back must not give
    // a negative time.
    for (const auto& [wait, timePassed] : {std::pair{0, 40}, {500, 60}, {-600, 420}}) {
        now += wait;
        Send(CommandCode::CalendarInfo, CalendarInfoRequest());
        EXPECT_EQ(Answer<CalendarInfoResponse>().today().timepassed(), timePassed);
    }
}

TEST_F(Commands, EachPendingLevelWaitsForItsChoice) {
    EXPECT_EQ(LevelUp(0, kCoin), InvalidAction);
    // 130 XP are enough for level 3, yet the level stays at 1 until a choice is made for each
    // step.
    CheatXp(130);
    EXPECT_EQ(Protobuf::ToString(level), R"({ "level": 1, "xpTotal": "130", "xpGain": "130", "levelUp": true })");
    ASSERT_EQ(Send(CommandCode::PlayerLevelChoices, Mine<PlayerLevelChoicesRequest>()), Ok);
    EXPECT_EQ(Answer<PlayerLevelChoicesResponse>().stickerid(0), 4);
    // Neither sticker 2 nor honey was offered. A sticker and a resource outside the offer have
    // different statuses.
    EXPECT_EQ(LevelUp(2, 0), InvalidStickerId);
    EXPECT_EQ(LevelUp(0, kHoney), InvalidIds);

    // The first choice leads to level 2 and leaves one more pending; the second leads to level 3
    // and clears the flag.
    ASSERT_EQ(LevelUp(4, 0), Ok);
    EXPECT_TRUE(level.level() == 2 && level.levelup() && stickers.contains(4));
    ASSERT_EQ(LevelUp(0, kCoin), Ok);
    EXPECT_TRUE(level.level() == 3 && !level.levelup());
    // The 5 coins held from the start and 25 from the choice.
    EXPECT_EQ(items[kCoin], 30);
}

TEST_F(Commands, ACropGrowsDriesAndYieldsItsBonus) {
    SowCarrots();
    EXPECT_EQ(items[kCarrotSeeds], 0);
    EXPECT_EQ(Harvest(1), InvalidAction);
    ASSERT_EQ(Water(1), Ok);
    // A crop can be watered again 15 after the last watering: refused at 14, accepted at 15. Of
    // the 40 that it grows, 25 then remain, and the second watering has earned a bonus of 1.
    now += 14;
    EXPECT_EQ(Water(1), InvalidAction);
    now += 1;
    ASSERT_EQ(Water(1), Ok);
    EXPECT_EQ(Protobuf::ToString(Answer<WaterFieldSpotResponse>().fieldspot()),
              R"({ "spotId": 1, "status": "GROWING", "recipeId": 1, "remainingGrowthTime": 25, )"
              R"("bonus": { "bonusFactor": 1, "nextBonusTime": 15 } })");
    // The clock stands at 39 since the first watering, one short of ripe.
    now += 24;
    EXPECT_EQ(Harvest(1), InvalidAction);
    now += 1;

    // The harvest is 3 carrots and 1 of bonus. With 96 held that makes 100, one more than a stack,
    // and it is refused whole. Selling one leaves 95, and the harvest fills the stack to 99.
    Cheat(kCarrot, 96);
    EXPECT_EQ(Harvest(1), StorageLimitReached);
    Sell(kCarrot, 1);
    ASSERT_EQ(Harvest(1), Ok);
    EXPECT_EQ(items[kCarrot], 99);
    // Two of the five water went into the two waterings.
    EXPECT_EQ(items[kWater], 3);
    EXPECT_EQ(Plow(1), Ok);
    EXPECT_EQ(Sow(1, kPumpkinRecipe), MissingSticker);
    EXPECT_EQ(Sow(1, kCarrotRecipe), NotEnoughResources);
    EXPECT_EQ(Sow(1, 9), InvalidRecipeId);
    EXPECT_EQ(Plow(9), InvalidFieldSpotId);
}

TEST_F(Commands, ThePlanForetellsWhatLaterAnswersSay) {
    for (const int wait : {20, 130, 300, 480}) {
        // The spots foretold for a later moment are taken from an answer given now, and are
        // compared with a fresh answer once that moment has come. The waits add up to 930, so the
        // days change along the way.
        const auto foretold = FilledSpots(kVillage, wait);
        now += wait;
        EXPECT_EQ(FilledSpots(kVillage), foretold) << wait;
    }
    // Looks at the highest spot number, as the village's berry spots are those above 300. The day
    // stands at 10 by now, so 300 later it is 310, when it is night.
    const auto hasBerries = [&](int inSeconds) { return FilledSpots(kVillage, inSeconds).rbegin()->first > 300; };
    EXPECT_TRUE(hasBerries(0));
    EXPECT_FALSE(hasBerries(300)) << "none at night";
}

TEST_F(Commands, ASpotGivesOncePerFilling) {
    ASSERT_EQ(Gather(kVillage, 101), Ok);
    EXPECT_EQ(items[kWood], 3);
    EXPECT_FALSE(FilledSpots(kVillage).contains(101));
    EXPECT_EQ(Gather(kVillage, 101), InvalidAction);
    now += 20;
    EXPECT_EQ(Gather(kVillage, 101), Ok);

    // More than a stack holds, so no further wood fits.
    Cheat(kWood, 1000);
    EXPECT_EQ(Gather(kVillage, 102), StorageLimitReached);
    EXPECT_TRUE(FilledSpots(kVillage).contains(102)) << "a refusal changes nothing";
    // The spot belongs to another scene, and a spot is looked for only in the scene that is named.
    EXPECT_EQ(Gather(kVillage, 601), InvalidGroupId);
    EXPECT_EQ(Gather(kForest, 501), MissingSticker);
    EXPECT_EQ(Gather(kLakeside, 701), MissingSticker);
    EXPECT_EQ(AskScene(9), InvalidSceneId);

    // Clearing empties a spot without giving anything: the gather after it finds nothing, and the
    // honey stays at 0.
    ClearGatherSpotRequest lost;
    lost.set_sceneid(kForest);
    lost.set_sceneownerid(playerId);
    lost.set_groupid(6);
    lost.set_spotid(601);
    ASSERT_EQ(Send(CommandCode::ClearGatherSpot, lost), Ok);
    EXPECT_EQ(Gather(kForest, 601), InvalidAction);
    ExpectInStepWithServer();
    EXPECT_EQ(items[kHoney], 0);
}

TEST_F(Commands, TheWellRefillsAtItsFeaturesRates) {
    ASSERT_EQ(DrawWater(), Ok);
    EXPECT_EQ(items[kWater], 6);
    EXPECT_EQ(DrawWater(), NotEnoughResources);
    // The well gains 1 water every 10. After 23 that makes two ticks and 3 left over, so the next
    // tick is 7 away.
    now += 23;
    EXPECT_EQ(std::pair(Well().storedwater(), Well().ticktime()), std::pair(2, 7));

    // There are coins enough but no stone. The whole price is checked before any part of it is
    // taken.
    Cheat(kCoin, 100);
    EXPECT_EQ(Upgrade(2), NotEnoughResources);
    ExpectInStepWithServer();  // the coins were not taken either
    Cheat(kStone, 50);
    now += 10;
    ASSERT_EQ(Upgrade(2), Ok);
    EXPECT_EQ(Upgrade(2), MissingLevel);
    // Three ticks of 1 came before the upgrade and one tick of 2 after it, which makes 5. Time
    // that passed before the upgrade counts at the old rate.
    now += 10;
    EXPECT_EQ(Well().storedwater(), 5);
    now += 1000;
    // This brings the water held to 18. A stack is 20, so the draw takes 2 of the 6 stored and
    // leaves 4.
    Cheat(kWater, 12);
    ASSERT_EQ(DrawWater(), Ok);
    EXPECT_EQ(std::pair(items[kWater], Well().storedwater()), std::pair(20L, 4));
    EXPECT_EQ(DrawWater(), StorageLimitReached);
    EXPECT_EQ(Unlock(kWell), InvalidAction);
}

TEST_F(Commands, TradesRespectPursesStacksAndTheDaysStock) {
    // The player starts with 5 coins, and three seeds cost 6.
    EXPECT_EQ(Buy(kCarrotSeeds, 3), NotEnoughResources);
    EXPECT_EQ(Sell(kCarrot, 1), NotEnoughResources);
    Cheat(kCoin, 995);
    // At 2 coins each, 2 to the 62nd seeds would cost 2 to the 63rd, one more than a signed 64-bit
    // number can hold. The amount has to be refused before the price is worked out.
    for (const std::int64_t amount : {0L, -1L, 1L << 62}) EXPECT_EQ(Buy(kCarrotSeeds, amount), InvalidAmount) << amount;
    EXPECT_EQ(Buy(kCarrotSeeds, 51), StorageLimitReached);
    EXPECT_EQ(Buy(kHoney, 1), InvalidBusinessTerms);

    ASSERT_EQ(Buy(kPumpkinSeeds, 7), Ok);
    // A limit of -1 means that the item has none. Of the 10 pumpkin seeds a day 3 are left, so
    // buying 4 more fails until the next day, 480 later.
    const auto stock = Answer<BuyResourceFromMerchantResponse>().stockitem();
    EXPECT_EQ(std::pair(stock[0].limit(), stock[1].limit()), std::pair(-1, 3));
    EXPECT_EQ(items[kCoin], 1000 - 7 * 8);
    EXPECT_EQ(Buy(kPumpkinSeeds, 4), InvalidAmount);
    now += 480;
    EXPECT_EQ(Buy(kPumpkinSeeds, 4), Ok);
}

TEST_F(Commands, ATreasureIsLootedOnceAndOnlyWithItsSticker) {
    EXPECT_EQ(Loot(2), MissingSticker);
    auto key = Mine<AddStickersCheatRequest>();
    key.add_stickerid(5);
    Send(CommandCode::AddStickersCheat, key);
    AskScene(kVillage);
    // The treasure is listed in the scene once its sticker is held, and is gone from the list once
    // looted.
    EXPECT_EQ(Answer<SceneInfoResponse>().treasureid_size(), 1);
    EXPECT_EQ(Loot(2), Ok);
    EXPECT_EQ(Loot(2), InvalidTreasureId);
    AskScene(kVillage);
    EXPECT_EQ(Answer<SceneInfoResponse>().treasureid_size(), 0);
}

TEST_F(Commands, PlayIsPushedAndConversationsAreAnswered) {
    EXPECT_EQ(CompleteTask(203), InvalidAction);
    EXPECT_EQ(CompleteTask(999), InvalidQuestTaskId);
    ASSERT_EQ(CompleteTask(101), Ok);
    EXPECT_EQ(CompleteTask(101), InvalidAction);
    EXPECT_EQ(CompleteTask(201), InvalidAction) << "gathering cannot be talked away";
    // This spot gives no wood, so the task does not move and nothing is pushed.
    Gather(kVillage, 201);
    EXPECT_EQ(pushCount, 0);

    Gather(kVillage, 101);
    EXPECT_EQ(pushCount, 1);
    EXPECT_EQ(quests[2], (TaskProgress{201, 3, 6}));

    // That push may have been lost, and a reconnecting client does not ask for its quests.
    quests.clear();
    Login(playerId, token);
    EXPECT_EQ(quests[2], (TaskProgress{201, 3, 6}));
    // Going on with the sequence, as in the login above, brought the second push. A login that
    // starts the sequence again brings none, so the count stays at 2.
    sequenceNumber = 0;
    Login(playerId, token);
    EXPECT_EQ(pushCount, 2);
}

TEST_F(Commands, DeveloperCommandsSkipAhead) {
    for (int questId = 1; questId <= 5; ++questId) {
        auto request = Mine<CompleteQuestCheatRequest>();
        request.set_questid(questId);
        ASSERT_EQ(Send(CommandCode::CompleteQuestCheat, request), Ok);
    }
    auto task = Mine<CompleteQuestTaskCheatRequest>();
    task.set_taskid(601);
    ASSERT_EQ(Send(CommandCode::CompleteQuestTaskCheat, task), Ok);
    // Two honey complete the task of having them, and the next one, which wants them handed over,
    // counts them at once.
    Cheat(kHoney, 2);
    EXPECT_EQ(quests[6], (TaskProgress{603, 2, 2}));

    auto honey = Mine<RemoveResourcesCheatRequest>();
    // With one honey left the task can no longer be completed, though its progress had stood at 2
    // of 2.
    Write(*honey.add_resource(), kHoney, 1);
    ASSERT_EQ(Send(CommandCode::RemoveResourcesCheat, honey), Ok);
    EXPECT_EQ(CompleteTask(603), NotEnoughResources);
    ExpectInStepWithServer();

    auto journal = Mine<RemoveStickersCheatRequest>();
    journal.add_stickerid(1);
    Send(CommandCode::RemoveStickersCheat, journal);
    EXPECT_EQ(Answer<RemoveStickersCheatResponse>().stickerid(0), 3);

    // Finishing quest 2 by command did not unlock the farm, so the helper can still do so.
    SowCarrots();
    Water(1);
    auto ripen = Mine<UpdateFieldSpotGrowthTimeCheatRequest>();
    ripen.add_fieldspotid(1);
    // Field 2 has nothing growing, and the command accepts it all the same.
    ripen.add_fieldspotid(2);
    ASSERT_EQ(Send(CommandCode::UpdateFieldSpotGrowthTimeCheat, ripen), Ok);
    EXPECT_EQ(Harvest(1), Ok);
}

}  // namespace
}  // namespace VEK::Pelora::LocalServer
