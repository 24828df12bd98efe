#pragma once

#include <gtest/gtest.h>

#include "server/PackedRules.h"
#include "server/commands/Game.h"

namespace VEK::Pelora::LocalServer {

/// Ids of the sample's tables.
enum Resource {
    kCoin = 1,
    kWood,
    kStone,
    kWater,
    kCarrotSeeds,
    kCarrot,
    kPumpkinSeeds,
    kPumpkin,
    kBerries,
    kMushroom,
    kHoney,
    kSilverBell
};
inline constexpr int kVillage = 1, kForest = 2, kLakeside = 3;
inline constexpr int kFarm = 1, kWell = 2, kMarket = 1;
inline constexpr int kCarrotRecipe = 1, kPumpkinRecipe = 2;

/// A registered player of the sample who, like the client, knows only what answers and pushes have told.
class TestPlayer : public testing::Test {
protected:
    TestPlayer();

    /// Sends a command and applies what its answer and push carry.
    StatusCode Send(CommandCode command, const google::protobuf::Message& request);
    /// The latest answer.
    template <class TResponse>
    TResponse Answer() const {
        return Protobuf::Parse<TResponse>(answer);
    }

    StatusCode CompleteTask(int taskId);
    StatusCode Gather(int sceneId, int spotId);
    StatusCode Unlock(int buildingId);
    StatusCode UnlockFields();
    StatusCode Upgrade(int featureId);
    StatusCode DrawWater();
    StatusCode Plow(int fieldId);
    StatusCode Sow(int fieldId, int recipeId);
    StatusCode Water(int fieldId);
    StatusCode Harvest(int fieldId);
    StatusCode Buy(int resourceId, std::int64_t amount);
    StatusCode Sell(int resourceId, std::int64_t amount);
    StatusCode Loot(int treasureId);
    StatusCode LevelUp(int stickerId, int resourceId);
    StatusCode Cheat(int resourceId, std::int64_t amount);
    StatusCode CheatXp(std::int64_t amount);
    StatusCode AskScene(int sceneId);
    /// Resource ids by spot id, as a fresh plan shows the scene `inSeconds` from now.
    std::map<int, int> FilledSpots(int sceneId, int inSeconds = 0);

    /// Fails unless the player's picture is what a restart would be told.
    void ExpectInStepWithServer();

    PackedRules content;
    Game game;
    Seconds now = 1'000'000;
    std::int64_t playerId = 0;
    std::string token;
    int sequenceNumber = 0;

    std::string answer;
    int pushCount = 0;
    std::map<int, std::int64_t> items;
    std::set<int> stickers;
    std::map<int, TaskProgress> quests;
    Protobuf::LevelParam level;

private:
    void Apply(CommandCode command, const std::string& data);
};

}  // namespace VEK::Pelora::LocalServer
