/*
 * Takes a field spot through its cycle: blocked, dormant, plowed, seeded, growing and, after the
 * harvest, dormant again. The handlers check the state their step starts from, change it and write
 * the spot into the answer. Nothing runs between commands: ripening and drying are moments stored
 * in the field and compared with the turn's time.
 */
#include "net/schema/cheat/UpdateFieldSpotGrowthTimeCheat.pb.h"
#include "net/schema/game/HarvestFieldSpot.pb.h"
#include "net/schema/game/PlowFieldSpot.pb.h"
#include "net/schema/game/SowFieldSpot.pb.h"
#include "net/schema/game/UnlockFieldSpot.pb.h"
#include "net/schema/game/WaterFieldSpot.pb.h"
#include "server/commands/SceneState.h"

namespace VEK::Pelora::LocalServer {
namespace {

using namespace Protobuf::Game;
using namespace Protobuf::Cheat;
using Protobuf::FieldStatusType;

// The design supplies the key. A spot the player has no record of gets a default one here, which
// is why even WriteField needs a Turn it can change.
Field& FieldOf(Turn& turn, int fieldSpotId) {
    return turn.player.fields[turn.design.fieldSpots.Get(fieldSpotId).id];
}

void UnlockFieldSpot(Turn& turn, const UnlockFieldSpotRequest& request, UnlockFieldSpotResponse& response) {
    const buildingType& farm = turn.design.buildings.Get(request.buildingid());
    RefuseUnless(turn.player.buildings.contains(farm.id), StatusCode::InvalidAction);
    for (const fieldSpotType& spot : turn.design.fieldSpots) {
        if (spot.buildingId != farm.id) {
            continue;
        }
        Field& field = FieldOf(turn, spot.id);
        // Spots whose requirements are not met stay blocked without a refusal, and those already
        // open keep their state, so the command can be repeated. The answer lists every spot of
        // the farm either way.
        if (field.status == FieldStatusType::Blocked && turn.Meets(spot.requirements)) {
            field.status = FieldStatusType::Dormant;
        }
        WriteField(*response.add_fieldspot(), turn, spot.id);
    }
}

void PlowFieldSpot(Turn& turn, const PlowFieldSpotRequest& request, PlowFieldSpotResponse& response) {
    Field& field = FieldOf(turn, request.fieldspotid());
    RefuseUnless(field.status == FieldStatusType::Dormant, StatusCode::InvalidAction);
    field.status = FieldStatusType::Plowed;
    WriteField(*response.mutable_fieldspot(), turn, request.fieldspotid());
}

void SowFieldSpot(Turn& turn, const SowFieldSpotRequest& request, SowFieldSpotResponse& response) {
    Field& field = FieldOf(turn, request.fieldspotid());
    RefuseUnless(field.status == FieldStatusType::Plowed, StatusCode::InvalidAction);
    const fieldRecipeType& recipe = turn.design.recipes.Get(request.recipeid());
    turn.Require(recipe.requirements);
    turn.Spend(recipe.inputResource);
    // Assigning a whole new record also puts the bonus and both times back to their defaults.
    field = {.status = FieldStatusType::Seeded, .recipeId = recipe.id};
    WriteField(*response.mutable_fieldspot(), turn, request.fieldspotid());
}

void WaterFieldSpot(Turn& turn, const WaterFieldSpotRequest& request, WaterFieldSpotResponse& response) {
    Field& field = FieldOf(turn, request.fieldspotid());
    RefuseUnless(field.status >= FieldStatusType::Seeded, StatusCode::InvalidAction);
    const fieldRecipeType& recipe = turn.design.recipes.Get(field.recipeId);
    // The first watering starts the growth, later ones add to the bonus. With a growth time of 100
    // and an interval of 40, watering at 0 makes the field ripe at 100 and dry at 40. Watering at
    // 40 and at 80 earns a bonus each; the field is then dry at 120, past its ripening, and more
    // water is refused.
    if (field.status == FieldStatusType::Seeded) {
        turn.Spend(recipe.startWatering);
        field.status = FieldStatusType::Growing;
        field.ripeAt = turn.now + recipe.growthTime;
    } else {
        // Ground that dried before the crop was ripe may still be watered: it can ripen while the player walks up.
        RefuseUnless(field.dryAt <= turn.now && field.dryAt < field.ripeAt, StatusCode::InvalidAction);
        turn.Spend(recipe.dailyWatering);
        field.bonus += recipe.dailyBoost.amount;
    }
    field.dryAt = turn.now + turn.design.rules.rewateringInterval;
    WriteField(*response.mutable_fieldspot(), turn, request.fieldspotid());
}

void HarvestFieldSpot(Turn& turn, const HarvestFieldSpotRequest& request, HarvestFieldSpotResponse& response) {
    Field& field = FieldOf(turn, request.fieldspotid());
    RefuseUnless(field.status == FieldStatusType::Growing && field.ripeAt <= turn.now, StatusCode::InvalidAction);
    const fieldRecipeType& recipe = turn.design.recipes.Get(field.recipeId);
    const int cropId = recipe.outputResource.resourceId;
    const int amount = recipe.outputResource.amount + field.bonus;
    // Unlike water from a well, a crop is not split: 10 plus a bonus of 4 needs room for 14. With
    // room for 13 the harvest is refused.
    RefuseUnless(amount <= turn.RoomFor(cropId), StatusCode::StorageLimitReached);
    turn.Grant(cropId, amount);
    turn.GrantXp(recipe.xpReward);
    CountTowards(turn, &questTaskType::taskHarvestResource, cropId, amount);
    field = {.status = FieldStatusType::Dormant};
    WriteField(*response.mutable_fieldspot(), turn, request.fieldspotid());
}

void UpdateGrowthTimeCheat(Turn& turn, const UpdateFieldSpotGrowthTimeCheatRequest& request,
                           UpdateFieldSpotGrowthTimeCheatResponse& response) {
    for (const int fieldSpotId : request.fieldspotid()) {
        if (Field& field = FieldOf(turn, fieldSpotId); field.status == FieldStatusType::Growing) {
            // Counted from now, so 0 makes the crop ripe at once. dryAt stays as it was: if the
            // new moment is not later than that, the field can no longer be watered.
            field.ripeAt = turn.now + request.remaininggrowthtime();
            WriteField(*response.add_fieldspot(), turn, fieldSpotId);
        }
    }
}

}  // namespace

void WriteField(Protobuf::FieldSpotParam& param, Turn& turn, int fieldSpotId) {
    const Field& field = FieldOf(turn, fieldSpotId);
    param.set_spotid(fieldSpotId);
    param.set_status(static_cast<Protobuf::Enums::FieldStatusType>(field.status));
    param.set_recipeid(field.recipeId);
    // Both moments are set by the first watering, so in other states there is nothing to count
    // down to.
    if (field.status == FieldStatusType::Growing) {
        param.set_remaininggrowthtime(turn.SecondsUntil(field.ripeAt));
        param.mutable_bonus()->set_bonusfactor(field.bonus);
        param.mutable_bonus()->set_nextbonustime(turn.SecondsUntil(field.dryAt));
    }
}

void AddFieldCommands(CommandTable& table) {
    table.Add(CommandCode::UnlockFieldSpot, UnlockFieldSpot);
    table.Add(CommandCode::PlowFieldSpot, PlowFieldSpot);
    table.Add(CommandCode::SowFieldSpot, SowFieldSpot);
    table.Add(CommandCode::WaterFieldSpot, WaterFieldSpot);
    table.Add(CommandCode::HarvestFieldSpot, HarvestFieldSpot);
    table.Add(CommandCode::UpdateFieldSpotGrowthTimeCheat, UpdateGrowthTimeCheat);
}

}  // namespace VEK::Pelora::LocalServer
