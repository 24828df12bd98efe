/*
 * Plays one registered player against a game held in the same process. Each helper fills one
 * request and passes it to Send, which numbers it, hands it to the game and gives the successful
 * frames to Apply. Apply finds the fields by reflection and keeps items, stickers, quests and
 * level as a client would know them. The first frame's data stays in answer only until the next
 * Send, so a test must read it before it sends another command.
 */
#include "server/TestPlayer.h"

#include <google/protobuf/reflection.h>

#include "net/schema/account/Login.pb.h"
#include "net/schema/account/Register.pb.h"
#include "net/schema/cheat/AddPlayerXpCheat.pb.h"
#include "net/schema/cheat/AddResourcesCheat.pb.h"
#include "net/schema/game/BuyResourceFromMerchant.pb.h"
#include "net/schema/game/CompleteQuestTask.pb.h"
#include "net/schema/game/GatherResource.pb.h"
#include "net/schema/game/GetWaterFromWell.pb.h"
#include "net/schema/game/HarvestFieldSpot.pb.h"
#include "net/schema/game/InventoryInfo.pb.h"
#include "net/schema/game/LootTreasure.pb.h"
#include "net/schema/game/PlayerLevelUp.pb.h"
#include "net/schema/game/PlowFieldSpot.pb.h"
#include "net/schema/game/QuestInfo.pb.h"
#include "net/schema/game/SceneInfo.pb.h"
#include "net/schema/game/SellResourceToMerchant.pb.h"
#include "net/schema/game/SowFieldSpot.pb.h"
#include "net/schema/game/StickerInfo.pb.h"
#include "net/schema/game/UnlockBuilding.pb.h"
#include "net/schema/game/UnlockFieldSpot.pb.h"
#include "net/schema/game/UpgradeBuildingFeature.pb.h"
#include "net/schema/game/WaterFieldSpot.pb.h"
#include "support/server/SampleTables.h"

namespace VEK::Pelora::LocalServer {
namespace {

using namespace Protobuf::Game;

/// The generated class of a command's answer, found by its name.
std::unique_ptr<google::protobuf::Message> NewAnswerTo(CommandCode command) {
    // The class name is put together from the command's name: for SowFieldSpot the first try is
    // VEK.Pelora.Protobuf.Game.SowFieldSpotResponse, and the Cheat package is searched only when
    // Game has no such type.
    for (const std::string package : {"Game", "Cheat"}) {
        const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
            "VEK.Pelora.Protobuf." + package + "." + ToString(command) + "Response");
        // The factory owns the prototype, so New makes a separate message that the caller owns and
        // may fill.
        if (type)
            return std::unique_ptr<google::protobuf::Message>(
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    }
    // Answers from a further package, such as Account, end here, and Apply then leaves their data
    // alone.
    return nullptr;
}

/// The records of a single or repeated field; none when the message has no such field.
template <class TRecord>
std::vector<TRecord> RecordsOf(const google::protobuf::Message& message, const char* name) {
    // A missing field is normal, since Apply asks every message for the same few names.
    const auto* field = message.GetDescriptor()->FindFieldByName(name);
    if (!field) return {};
    // Only message types can be read as a single field. An int has to come from a repeated one,
    // because the reflection call below accepts no other. A single message field that is unset
    // still gives one record, with default values.
    if constexpr (std::is_class_v<TRecord>) {
        if (!field->is_repeated())
            return {dynamic_cast<const TRecord&>(message.GetReflection()->GetMessage(message, field))};
    }
    const auto records = message.GetReflection()->GetRepeatedFieldRef<TRecord>(message, field);
    std::vector<TRecord> copies;
    for (const auto& record : records) copies.push_back(record);
    return copies;
}

// A trade names the merchant and not the player, and it carries exactly one resource entry.
template <class TRequest>
TRequest TradeOf(int resourceId, std::int64_t amount) {
    TRequest request;
    request.set_merchantid(kMarket);
    Write(*request.add_resource(), resourceId, amount);
    return request;
}

// Works for any request with a player id, and the caller sets the remaining fields on the copy it
// gets.
template <class TRequest>
TRequest From(std::int64_t playerId) {
    TRequest request;
    request.set_playerid(playerId);
    return request;
}

}  // namespace

// The game's design is built from content.Rules(), so content has to be declared before game in
// the class. Members are built in the order of their declaration, and content then also outlives
// game.
TestPlayer::TestPlayer() : content(Testing::PackedSampleTables()), game(Design(content.Rules()), ":memory:") {
    Send(CommandCode::Register, Protobuf::Account::RegisterRequest());
    // The answer to Register is read as a LoginResponse, and it must be read now because the next
    // Send overwrites it.
    token = Answer<Protobuf::Account::LoginResponse>().authtoken();
    // These three answers fill the starting picture. ExpectInStepWithServer later asks the same
    // questions to check it.
    Send(CommandCode::InventoryInfo, InventoryInfoRequest());
    Send(CommandCode::QuestInfo, From<QuestInfoRequest>(playerId));
    Send(CommandCode::StickerInfo, From<StickerInfoRequest>(playerId));
}

// Returns the status of the first frame, which answers the command. Frames after it can carry
// pushes, and they are applied in the order in which they arrive.
StatusCode TestPlayer::Send(CommandCode command, const google::protobuf::Message& request) {
    RequestEnvelope envelope;
    envelope.set_commandid(static_cast<int>(command));
    // Counting up before use makes the first number 1, so 0 never belongs to a command and can
    // mark a push below.
    envelope.set_sequencenumber(++sequenceNumber);
    envelope.set_data(request.SerializeAsString());
    const auto frames = game.Handle(envelope, playerId, now);

    // Without any frame, at(0) throws and the test fails here.
    EXPECT_EQ(frames.at(0).commandid(), envelope.commandid());
    EXPECT_EQ(frames.at(0).sequencenumber(), sequenceNumber);
    answer = frames.at(0).data();
    for (const ResponseEnvelope& frame : frames) {
        // The comparison adds 1 for a push and 0 for an answer.
        pushCount += frame.sequencenumber() == 0;
        // A refused command changes nothing in the player's picture, though its data can still be
        // read from answer.
        if (frame.statuscode() == 200) Apply(static_cast<CommandCode>(frame.commandid()), frame.data());
    }
    return static_cast<StatusCode>(frames.at(0).statuscode());
}

void TestPlayer::Apply(CommandCode command, const std::string& data) {
    const auto message = NewAnswerTo(command);
    if (!message) return;
    Protobuf::ParseInto(*message, data);
    // An amount is the new total and not a difference: if 5 were known and the message says 8, the
    // entry becomes 8.
    for (const auto& item : RecordsOf<Protobuf::ItemParam>(*message, "item")) items[item.typeid_()] = item.amount();
    for (const auto& record : RecordsOf<Protobuf::LevelParam>(*message, "playerLevel")) level = record;
    // The full list has another field name than the stickers just gained. Inserting into a set
    // makes it harmless to hear of the same sticker twice.
    for (const int id : RecordsOf<int>(*message, command == CommandCode::StickerInfo ? "stickerId" : "newStickerId"))
        stickers.insert(id);
    for (const char* name : {"quest", "newQuest"}) {
        for (const auto& quest : RecordsOf<Protobuf::QuestParam>(*message, name)) {
            // Reading an unset task gives default values, so this line works for a quest without
            // one. The entry it writes then is removed by the next line.
            quests[quest.questid()] = {quest.task().taskid(), quest.task().currentvalue(), quest.task().targetvalue()};
            if (!quest.has_task()) quests.erase(quest.questid());
        }
    }
}

// Leaves the freshly told picture in place, without items of amount zero. The level is not part of
// the comparison.
void TestPlayer::ExpectInStepWithServer() {
    // The old picture is moved out so that the answers fill empty containers. Otherwise an entry
    // that the server no longer reports would stay on both sides and go unnoticed.
    const auto known = std::tuple(std::exchange(items, {}), std::exchange(stickers, {}), std::exchange(quests, {}));
    Send(CommandCode::InventoryInfo, InventoryInfoRequest());
    Send(CommandCode::QuestInfo, From<QuestInfoRequest>(playerId));
    Send(CommandCode::StickerInfo, From<StickerInfoRequest>(playerId));
    auto knownItems = std::get<0>(known);
    const auto isZero = [](const auto& item) { return item.second == 0; };
    // An item known with amount 0 counts the same as one that is not listed, so {kWood: 0} equals
    // an empty map.
    std::erase_if(knownItems, isZero);
    std::erase_if(items, isZero);
    EXPECT_EQ(knownItems, items);
    EXPECT_EQ(std::get<1>(known), stickers);
    EXPECT_EQ(std::get<2>(known), quests);
}

StatusCode TestPlayer::CompleteTask(int taskId) {
    auto request = From<CompleteQuestTaskRequest>(playerId);
    request.set_taskid(taskId);
    return Send(CommandCode::CompleteQuestTask, request);
}

StatusCode TestPlayer::Unlock(int buildingId) {
    auto request = From<UnlockBuildingRequest>(playerId);
    request.set_buildingid(buildingId);
    return Send(CommandCode::UnlockBuilding, request);
}

// The request names the farm as a building and no single field, unlike Plow, Sow, Water and
// Harvest.
StatusCode TestPlayer::UnlockFields() {
    auto request = From<UnlockFieldSpotRequest>(playerId);
    request.set_buildingid(kFarm);
    return Send(CommandCode::UnlockFieldSpot, request);
}

StatusCode TestPlayer::Upgrade(int featureId) {
    auto request = From<UpgradeBuildingFeatureRequest>(playerId);
    request.set_featureid(featureId);
    return Send(CommandCode::UpgradeBuildingFeature, request);
}

StatusCode TestPlayer::DrawWater() {
    auto request = From<GetWaterFromWellRequest>(playerId);
    request.set_buildingid(kWell);
    return Send(CommandCode::GetWaterFromWell, request);
}

StatusCode TestPlayer::Plow(int fieldId) {
    auto request = From<PlowFieldSpotRequest>(playerId);
    request.set_fieldspotid(fieldId);
    return Send(CommandCode::PlowFieldSpot, request);
}

StatusCode TestPlayer::Sow(int fieldId, int recipeId) {
    auto request = From<SowFieldSpotRequest>(playerId);
    request.set_fieldspotid(fieldId);
    request.set_recipeid(recipeId);
    return Send(CommandCode::SowFieldSpot, request);
}

StatusCode TestPlayer::Water(int fieldId) {
    auto request = From<WaterFieldSpotRequest>(playerId);
    request.set_fieldspotid(fieldId);
    return Send(CommandCode::WaterFieldSpot, request);
}

StatusCode TestPlayer::Harvest(int fieldId) {
    auto request = From<HarvestFieldSpotRequest>(playerId);
    request.set_fieldspotid(fieldId);
    return Send(CommandCode::HarvestFieldSpot, request);
}

StatusCode TestPlayer::Loot(int treasureId) {
    auto request = From<LootTreasureRequest>(playerId);
    request.set_treasureid(treasureId);
    return Send(CommandCode::LootTreasure, request);
}

StatusCode TestPlayer::LevelUp(int stickerId, int resourceId) {
    auto request = From<PlayerLevelUpRequest>(playerId);
    request.set_stickerid(stickerId);
    request.set_resourceid(resourceId);
    return Send(CommandCode::PlayerLevelUp, request);
}

StatusCode TestPlayer::Buy(int resourceId, std::int64_t amount) {
    return Send(CommandCode::BuyResourceFromMerchant, TradeOf<BuyResourceFromMerchantRequest>(resourceId, amount));
}

StatusCode TestPlayer::Sell(int resourceId, std::int64_t amount) {
    return Send(CommandCode::SellResourceToMerchant, TradeOf<SellResourceToMerchantRequest>(resourceId, amount));
}

// Goes through the server like any other command, so items changes only by what the frames report.
StatusCode TestPlayer::Cheat(int resourceId, std::int64_t amount) {
    auto request = From<Protobuf::Cheat::AddResourcesCheatRequest>(playerId);
    Write(*request.add_resource(), resourceId, amount);
    return Send(CommandCode::AddResourcesCheat, request);
}

StatusCode TestPlayer::CheatXp(std::int64_t amount) {
    auto request = From<Protobuf::Cheat::AddPlayerXpCheatRequest>(playerId);
    request.set_playerxp(amount);
    return Send(CommandCode::AddPlayerXpCheat, request);
}

StatusCode TestPlayer::Gather(int sceneId, int spotId) {
    GatherResourceRequest request;
    request.set_sceneid(sceneId);
    request.set_sceneownerid(playerId);
    // The group id is the spot id without its last two digits: spot 203 belongs to group 2, and a
    // spot below 100 to group 0. Test content has to number its spots this way.
    request.set_groupid(spotId / 100);
    request.set_spotid(spotId);
    return Send(CommandCode::GatherResource, request);
}

StatusCode TestPlayer::AskScene(int sceneId) {
    SceneInfoRequest request;
    request.set_sceneid(sceneId);
    // The player asks for the scene as its owner, with the same id that Gather sends.
    request.set_sceneownerid(playerId);
    return Send(CommandCode::SceneInfo, request);
}

std::map<int, int> TestPlayer::FilledSpots(int sceneId, int inSeconds) {
    EXPECT_EQ(AskScene(sceneId), StatusCode::Ok);
    const auto isActive = [&](const auto& entry) {
        // Both times count from the moment of the answer, and the end is exclusive. An entry that
        // starts at 0 with 60 remaining is active at 0 and at 59, but not at 60.
        return entry.startingtime() <= inSeconds && entry.remainingtime() > inSeconds;
    };
    const auto scene = Answer<SceneInfoResponse>();
    // Daily groups must follow each other without gap or overlap at the moment asked for. A failed
    // check is recorded, and the map is still built.
    EXPECT_EQ(std::ranges::count_if(scene.dailygroups(), isActive), 1);
    std::map<int, int> spots;
    for (const auto& set : scene.dailygroups()) {
        for (const auto& group : set.group()) {
            // A group counts only while the daily set around it is active too. With none active,
            // the map comes back empty.
            if (!isActive(set) || !isActive(group)) continue;
            for (const auto& spot : group.spot()) spots[spot.spotid()] = spot.resource().typeid_();
        }
    }
    return spots;
}

}  // namespace VEK::Pelora::LocalServer
