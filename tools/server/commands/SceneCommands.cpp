/*
 * Describes a scene as the player finds it and hands out its treasures. The scene answer gathers
 * the parts that other command files write, the gather plan, fields and buildings, and adds the
 * treasures still to be found. Looting records the treasure in the player, which removes it from
 * later scene answers.
 */
#include "net/schema/game/LootTreasure.pb.h"
#include "net/schema/game/SceneInfo.pb.h"
#include "server/commands/SceneState.h"

namespace VEK::Pelora::LocalServer {
namespace {

using namespace Protobuf::Game;

// Answered for a locked scene too, since the client takes a refusal here as fatal.
void SceneInfo(Turn& turn, const SceneInfoRequest& request, SceneInfoResponse& response) {
    const int sceneId = request.sceneid();
    WriteGatherPlan(*response.mutable_dailygroups(), turn, sceneId);
    // Fields are listed without a look at the player, buildings only if the player has them, and
    // treasures only until they are looted.
    for (const fieldSpotType& field : turn.design.fieldSpots) {
        if (field.sceneId == sceneId) {
            WriteField(*response.add_fieldspot(), turn, field.id);
        }
    }
    for (const buildingType& building : turn.design.buildings) {
        if (building.sceneId == sceneId && turn.player.buildings.contains(building.id)) {
            WriteBuilding(*response.add_building(), turn, building.id);
        }
    }
    for (const treasureType& treasure : turn.design.treasures) {
        if (treasure.sceneId == sceneId && !turn.player.lootedTreasures.contains(treasure.id)) {
            response.add_treasureid(treasure.id);
        }
    }
}

void LootTreasure(Turn& turn, const LootTreasureRequest& request, LootTreasureResponse&) {
    const treasureType& treasure = turn.design.treasures.Get(request.treasureid());
    // Inserting checks and marks in one step: second is false if the treasure was looted before.
    // The mark is set ahead of the two requirements below, but if one of them refuses, the turn is
    // not saved and the treasure stays available.
    RefuseUnless(turn.player.lootedTreasures.insert(treasure.id).second, StatusCode::InvalidTreasureId);
    turn.RequireScene(treasure.sceneId);
    turn.Require(treasure.requirements);
    turn.Grant(treasure.reward);
    turn.GrantXp(treasure.xpReward);
}

}  // namespace

void AddSceneCommands(CommandTable& table) {
    table.Add(CommandCode::SceneInfo, SceneInfo);
    table.Add(CommandCode::LootTreasure, LootTreasure);
}

}  // namespace VEK::Pelora::LocalServer
