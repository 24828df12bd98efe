/*
 * Handles buying a building, upgrading one of its features and drawing water from a well. No timer
 * produces the water: the player's record holds an amount and the moment of the last tick, and
 * RefillWell works out what has come in since when a command needs it. Each handler ends by
 * writing the building into its answer, which also brings a well up to now.
 */
#include "net/schema/game/GetWaterFromWell.pb.h"
#include "net/schema/game/UnlockBuilding.pb.h"
#include "net/schema/game/UpgradeBuildingFeature.pb.h"
#include "server/commands/SceneState.h"

namespace VEK::Pelora::LocalServer {
namespace {

using namespace Protobuf::Game;

Building& RequireUnlocked(Turn& turn, int buildingId) {
    const auto building = turn.player.buildings.find(turn.design.buildings.Get(buildingId).id);
    RefuseUnless(building != turn.player.buildings.end(), StatusCode::InvalidAction);
    return building->second;
}

// Level 1 is not stored until the first upgrade, so a missing entry means 1.
int LevelOf(const Building& building, const buildingFeatureType& feature) {
    const auto level = building.featureLevels.find(feature.id);
    return level == building.featureLevels.end() ? 1 : level->second;
}

/// A well's numbers at its features' current levels, with its water brought up to now. Nothing for another building.
std::optional<ServerRules::Well> RefillWell(Turn& turn, int buildingId) {
    const auto& wells = turn.design.rules.wells;
    const auto rule = std::ranges::find(wells, buildingId, &ServerRules::Well::buildingId);
    if (rule == wells.end()) {
        return std::nullopt;
    }
    ServerRules::Well well = *rule;
    Building& building = turn.player.buildings.at(buildingId);
    for (const buildingFeatureType& feature : turn.design.features) {
        if (feature.buildingId == buildingId) {
            // Levels count from 1, the list from 0. A property replaces the well's number of that
            // name, so the rule's own figures hold only where no feature sets them.
            const propertiesType& property = feature.level.at(LevelOf(building, feature) - 1).property;
            well.Set(property.name, property.value);
        }
    }

    // A last tick in the future, as after the clock was set back, would give a negative count.
    building.lastWaterTickAt = std::min(building.lastWaterTickAt, turn.now);
    // Only whole ticks count, and the remainder is kept for the next call: with the last tick at
    // 1000, a duration of 60 and now 1130, two ticks pass and the last becomes 1120. At 5 per
    // tick, 8 stored and a maximum of 15, the result is 15, not 18.
    const std::int64_t ticks = (turn.now - building.lastWaterTickAt) / well.tickDuration;
    building.lastWaterTickAt += ticks * well.tickDuration;
    building.storedWater =
        static_cast<int>(std::min<std::int64_t>(building.storedWater + ticks * well.waterPerTick, well.maxStoredWater));
    return well;
}

void BuyBuilding(Turn& turn, const UnlockBuildingRequest& request, UnlockBuildingResponse& response) {
    const buildingType& building = turn.design.buildings.Get(request.buildingid());
    RefuseUnless(!turn.player.buildings.contains(building.id), StatusCode::InvalidAction);
    turn.RequireScene(building.sceneId);
    turn.Require(building.requirements);
    turn.Spend(building.cost);
    UnlockBuilding(turn, building.id);
    WriteBuilding(*response.mutable_building(), turn, building.id);
}

void UpgradeBuildingFeature(Turn& turn, const UpgradeBuildingFeatureRequest& request,
                            UpgradeBuildingFeatureResponse& response) {
    const buildingFeatureType& feature = turn.design.features.Get(request.featureid());
    Building& building = RequireUnlocked(turn, feature.buildingId);
    const int level = LevelOf(building, feature);
    // Index `level` holds the next level: at level 2 of 3 the cost comes from index 2, and at
    // level 3 the request is refused.
    RefuseUnless(level < std::ssize(feature.level), StatusCode::InvalidLevel);
    turn.Require(feature.level[level].requirements);
    turn.Spend(feature.level[level].cost);
    RefillWell(turn, feature.buildingId);  // the time so far counts at the old level
    building.featureLevels[feature.id] = level + 1;
    WriteBuilding(*response.mutable_building(), turn, feature.buildingId);
}

void GetWaterFromWell(Turn& turn, const GetWaterFromWellRequest& request, GetWaterFromWellResponse& response) {
    Building& building = RequireUnlocked(turn, request.buildingid());
    const auto well = RefillWell(turn, request.buildingid());
    RefuseUnless(well.has_value(), StatusCode::InvalidBuildingId);
    RefuseUnless(building.storedWater > 0, StatusCode::NotEnoughResources);
    // Takes only what the player has room for: with 30 in the well and room for 12, 18 stay
    // behind.
    const int amount = static_cast<int>(std::min<std::int64_t>(building.storedWater, turn.RoomFor(well->resourceId)));
    RefuseUnless(amount > 0, StatusCode::StorageLimitReached);
    building.storedWater -= amount;
    turn.Grant(well->resourceId, amount);
    CountTowards(turn, &questTaskType::taskHarvestResource, well->resourceId, amount);
    WriteBuilding(*response.mutable_building(), turn, request.buildingid());
}

}  // namespace

// Replaces a record already there, feature levels and water included, which is why BuyBuilding
// first refuses an owned building. The record must exist before RefillWell looks it up. A new well
// starts full.
void UnlockBuilding(Turn& turn, int buildingId) {
    Building& building = turn.player.buildings[buildingId] = {.lastWaterTickAt = turn.now};
    if (const auto well = RefillWell(turn, buildingId)) {
        building.storedWater = well->maxStoredWater;
    }
}

void WriteBuilding(Protobuf::BuildingParam& param, Turn& turn, int buildingId) {
    const Building& building = turn.player.buildings.at(buildingId);
    param.set_buildingid(buildingId);
    for (const buildingFeatureType& feature : turn.design.features) {
        if (feature.buildingId == buildingId) {
            Protobuf::FeatureParam& entry = *param.add_feature();
            entry.set_typeid_(feature.id);
            entry.set_featureid(feature.id);
            entry.set_level(LevelOf(building, feature));
        }
    }
    // This changes the player's record, so it must run before the water and the tick time are read
    // below.
    if (const auto well = RefillWell(turn, buildingId)) {
        Protobuf::WellPropertyParam& water = *param.mutable_well();
        water.set_tickduration(well->tickDuration);
        water.set_ticktime(turn.SecondsUntil(building.lastWaterTickAt + well->tickDuration));
        water.set_waterpertick(well->waterPerTick);
        water.set_storedwater(building.storedWater);
        water.set_maxstoredwater(well->maxStoredWater);
    }
}

void AddBuildingCommands(CommandTable& table) {
    table.Add(CommandCode::UnlockBuilding, BuyBuilding);
    table.Add(CommandCode::UpgradeBuildingFeature, UpgradeBuildingFeature);
    table.Add(CommandCode::GetWaterFromWell, GetWaterFromWell);
}

}  // namespace VEK::Pelora::LocalServer
