/*
 * Pins the bytes and the JSON text of protobuf messages to values worked out by hand. Hex turns
 * digit text into bytes, Parse reads them, and ToString and SerializeAsString give the two forms
 * that are compared. Later tests feed in unknown, damaged or absent data, which the reader must
 * drop, repair or refuse with InvalidMessageException. One test flattens the schema descriptors
 * with Outline and compares the declarations themselves. The tests share no state, so their order
 * does not matter.
 */
#include "net/schema/Wire.h"

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include "net/schema/CommandCode.h"
#include "net/schema/Exchange.pb.h"
#include "net/schema/Hex.h"
#include "net/schema/MessageEnums.h"
#include "net/schema/StatusCode.h"
#include "net/schema/account/Login.pb.h"
#include "net/schema/account/Register.pb.h"
#include "net/schema/cheat/AddResourcesCheat.pb.h"
#include "net/schema/game/BuyResourceFromMerchant.pb.h"
#include "net/schema/game/ChangePlayerName.pb.h"
#include "net/schema/game/CheckPlayerName.pb.h"
#include "net/schema/game/CompleteQuestTask.pb.h"
#include "net/schema/game/GatherResource.pb.h"
#include "net/schema/game/PlayerXpGainRanking.pb.h"
#include "net/schema/game/SceneInfo.pb.h"
#include "net/schema/game/SellResourceToMerchant.pb.h"
#include "net/schema/game/StickerInfo.pb.h"

namespace VEK::Pelora::Protobuf {
namespace {

/// The bytes are worked out by hand. Reading them must give those fields, and writing those fields the same bytes.
template <class TMessage>
void ExpectPinned(const std::string& hex, const std::string& json) {
    // Hex moves on three characters at a time, so the digit pairs need exactly one character
    // between them. An empty text gives no bytes, which reads as a message with no field set.
    const auto message = Parse<TMessage>(Hex(hex));
    EXPECT_EQ(ToString(message), json);
    EXPECT_EQ(message.SerializeAsString(), Hex(hex)) << json;
}

// A tag is the field number times eight plus the wire type, and a varint keeps its lowest seven
// bits first. 08 is field 1 as a varint, and A9 03 is 41 + 3 * 128 = 425. 1A 02 then opens field 3
// with two bytes, 08 03, whose base64 is CAM=.
TEST(Wire, EnvelopesAndAccountMessagesKeepTheirBytes) {
    ExpectPinned<Generated::Protobuf::Request>("08 A9 03 10 07 1A 02 08 03",
                                               R"({ "commandId": 425, "sequenceNumber": 7, "data": "CAM=" })");
    ExpectPinned<Generated::Protobuf::Response>("08 99 03 18 C8 01 22 02 08 05",
                                                R"({ "commandId": 409, "statusCode": 200, "data": "CAU=" })");
    ExpectPinned<Account::RegisterRequest>(
        "08 01 10 02 18 04 22 02 44 45 2A 02 64 65 32 01 74 3A 01 75 4A 01 61",
        R"({ "clientVersion": 1, "platformType": 2, "deviceType": 4, "country": "DE", "locale": "de", )"
        R"("trackingId": "t", "uniqueDeviceId": "u", "appsflyerId": "a" })");
    // 38 2A is field 7 with the value 42. The JSON puts it in quotes because 64-bit integers are
    // printed as strings, while 32-bit ones stay bare.
    ExpectPinned<Account::LoginRequest>("38 2A 42 01 6B 4A 01 61",
                                        R"({ "playerId": "42", "authToken": "k", "advertisingId": "a" })");
    ExpectPinned<Account::LoginResponse>("18 2A 22 01 6B", R"({ "playerId": "42", "authToken": "k" })");
}

TEST(Wire, GameMessagesKeepTheirBytes) {
    ExpectPinned<ItemParam>("", "{ }");
    // A negative int32 is sign-extended to 64 bits before it is written, so the limit of -1 takes
    // ten bytes: nine FF and a final 01.
    ExpectPinned<ItemTradeParam>("08 07 12 04 08 01 10 19 18 FF FF FF FF FF FF FF FF FF 01",
                                 R"({ "typeId": 7, "cost": { "typeId": 1, "amount": "25" }, "limit": -1 })");
    // A status number without a name is kept and printed as the number; the spot in the next
    // message has status 4, which prints as GROWING.
    ExpectPinned<FieldSpotParam>("10 09", R"({ "status": 9 })");
    // 52 00 is a record of length zero. It is present all the same, so it prints as an empty well
    // and is written back. 32 02 01 02 is a packed list of two ids.
    ExpectPinned<Game::SceneInfoResponse>(
        "08 01 10 09 22 08 08 02 10 04 2A 02 10 0F 2A 04 08 05 52 00 32 02 01 02",
        R"({ "sceneId": 1, "sceneOwnerId": "9", "fieldSpot": [ { "spotId": 2, "status": "GROWING", )"
        R"("bonus": { "nextBonusTime": 15 } } ], "building": [ { "buildingId": 5, "well": { } } ], )"
        R"("treasureId": [ 1, 2 ] })");
    // Field numbers above 15 need a tag of two bytes: 9A 06 is 26 + 6 * 128 = 794, which is field
    // 99 with wire type 2.
    ExpectPinned<Game::GatherResourceResponse>(
        "2A 0C 10 3C 1A 08 08 01 22 04 08 65 12 00 32 02 08 02 9A 06 04 08 03 20 01",
        R"({ "dailyGroups": [ { "remainingTime": 60, "group": [ { "groupId": 1, "spot": [ { "spotId": 101, )"
        R"("resource": { } } ] } ] } ], "item": [ { "typeId": 2 } ], "playerLevel": { "level": 3, "levelUp": true } })");
    ExpectPinned<Game::CompleteQuestTaskResponse>(
        "12 02 08 0C 22 08 12 06 08 07 10 02 18 03 2A 03 03 AC 02",
        R"({ "quest": { "questId": 12 }, "newQuest": [ { "task": { "taskId": 7, "currentValue": 2, )"
        R"("targetValue": 3 } } ], "newStickerId": [ 3, 300 ] })");
    ExpectPinned<Game::PlayerXpGainRankingRequest>("08 0A 18 02", R"({ "pageSize": 10, "pageId": 2 })");
    // The amount C0 84 3D is 64 + 4 * 128 + 61 * 16384 = 1000000.
    ExpectPinned<Cheat::AddResourcesCheatRequest>(
        "08 01 12 06 08 02 10 C0 84 3D 18 01",
        R"({ "playerId": "1", "resource": [ { "typeId": 2, "amount": "1000000" } ], "ignoreBagLimits": true })");
}

/// A schema file as one line: its path, syntax, imports, and its messages in order with their fields.
std::string Outline(const google::protobuf::FileDescriptor& file) {
    using google::protobuf::FieldDescriptor;
    // The syntax is read from the descriptor's proto form, so the file is copied into one first.
    google::protobuf::FileDescriptorProto written;
    file.CopyTo(&written);
    std::string outline = file.name() + " " + written.syntax();
    for (int i = 0; i < file.dependency_count(); ++i) outline += " import " + file.dependency(i)->name();
    for (int i = 0; i < file.message_type_count(); ++i) {
        const google::protobuf::Descriptor& message = *file.message_type(i);
        outline += " | " + message.name() + ":";
        for (int j = 0; j < message.field_count(); ++j) {
            const FieldDescriptor& field = *message.field(j);
            // message_type() is null for a field that holds no message; such a field shows its
            // scalar type name, for example int32, instead.
            outline += " " + std::to_string(field.number()) + (field.is_repeated() ? " repeated " : " ") +
                       (field.message_type() ? field.message_type()->name() : field.type_name()) + " " + field.name() +
                       ";";
        }
    }
    return outline;
}

// The outlines are compared as whole strings, so a renamed, renumbered, reordered or added field
// fails the test even if no pinned bytes use it. A message without fields ends at its colon, as
// CheckPlayerNameResponse does.
TEST(Wire, TradeAndNameFilesDeclareTheSharedMessages) {
    const std::pair<const google::protobuf::FileDescriptor*, std::string> files[] = {
        {Game::SellResourceToMerchantRequest::descriptor()->file(),
         "game/SellResourceToMerchant.proto proto3 import SubMessages.proto"
         " | SellResourceToMerchantRequest: 1 int32 merchantId; 2 repeated ItemParam resource;"
         " | SellResourceToMerchantResponse: 1 int32 merchantId; 2 repeated ItemTradeParam acceptedItem;"
         " 3 repeated ItemParam item;"},
        {Game::BuyResourceFromMerchantRequest::descriptor()->file(),
         "game/BuyResourceFromMerchant.proto proto3 import SubMessages.proto"
         " | BuyResourceFromMerchantRequest: 1 int32 merchantId; 2 repeated ItemParam resource;"
         " | BuyResourceFromMerchantResponse: 1 int32 merchantId; 2 repeated ItemTradeParam stockItem;"
         " 3 repeated ItemParam item;"},
        {Game::ChangePlayerNameRequest::descriptor()->file(),
         "game/ChangePlayerName.proto proto3 import SubMessages.proto"
         " | ChangePlayerNameRequest: 1 int64 playerId; 2 string name;"
         " | ChangePlayerNameResponse: 1 int64 playerId; 2 string name;"},
        {Game::CheckPlayerNameRequest::descriptor()->file(),
         "game/CheckPlayerName.proto proto3 import SubMessages.proto"
         " | CheckPlayerNameRequest: 1 string name; | CheckPlayerNameResponse:"},
    };
    for (const auto& [file, outline] : files) EXPECT_EQ(Outline(*file), outline);

    // An empty name is no field at all, and an empty answer is a whole one.
    ExpectPinned<Game::CheckPlayerNameRequest>("", "{ }");
    ExpectPinned<Game::CheckPlayerNameResponse>("", "{ }");
    ExpectPinned<Game::ChangePlayerNameRequest>("08 2A", R"({ "playerId": "42" })");
    ExpectPinned<Game::ChangePlayerNameResponse>("08 2A 12 03 41 64 61", R"({ "playerId": "42", "name": "Ada" })");
    ExpectPinned<Game::BuyResourceFromMerchantResponse>(
        "08 03 12 02 08 07 1A 04 08 02 10 05",
        R"({ "merchantId": 3, "stockItem": [ { "typeId": 7 } ], "item": [ { "typeId": 2, "amount": "5" } ] })");
}

// Dropping an inner field also changes the length around it: the cost arrives as 12 04 08 01 38 05
// and is written as 12 02 08 01. The limit arrives as 1A, wire type 2, where a varint belongs, and
// is treated like an unknown field.
TEST(Wire, UnknownFieldsAreDroppedAtEveryDepth) {
    // Field 15 outside, field 7 inside the cost, and `limit` with the wrong wire type.
    const auto trade = Parse<ItemTradeParam>(Hex("08 07 78 01 12 04 08 01 38 05 1A 01 00"));
    EXPECT_EQ(trade.SerializeAsString(), Hex("08 07 12 02 08 01"));

    const auto plain = Parse<ItemTradeParam>(Hex("08 07 12 02 08 01"));
    EXPECT_TRUE(Equals(trade, plain));
    EXPECT_EQ(GetHashCode(trade), GetHashCode(plain));
    // 12 00 sets an empty cost, and presence counts: it differs from a message that has no cost.
    EXPECT_FALSE(Equals(Parse<ItemTradeParam>(Hex("12 00")), ItemTradeParam()));
    // Two empty messages of different types are not equal, although both are written as no bytes.
    EXPECT_FALSE(Equals(ItemParam(), ItemTradeParam()));
}

TEST(Wire, UnpackedListsAreRead) {
    // The packed run 1, 2 and the single element 10 03 belong to the same field 2. They are joined
    // in order of arrival and written back as one packed run.
    EXPECT_EQ(Parse<Game::StickerInfoResponse>(Hex("12 02 01 02 10 03")).SerializeAsString(), Hex("12 03 01 02 03"));
}

TEST(Wire, InvalidUtf8IsReplacedAndTheRestKept) {
    // The second name holds 41 FF 42. FF cannot occur in UTF-8, so it becomes U+FFFD, and the page
    // number behind it must still be read.
    const auto page = Parse<Game::PlayerXpGainRankingResponse>(Hex("22 02 08 01 22 05 22 03 41 FF 42 18 04"));
    ASSERT_EQ(page.entry_size(), 2);
    EXPECT_EQ(page.entry(1).name(), "A\uFFFDB");
    EXPECT_EQ(page.maxpageid(), 4);
}

TEST(Wire, MalformedBytesThrow) {
    // In order: a tag without its value, a length beyond the end, the same missing value inside a
    // nested record, field number 0, an end-group tag without a start, and a varint of more than
    // ten bytes.
    for (const char* hex : {"08", "12 05 08", "12 01 08", "00 01", "0C", "08 FF FF FF FF FF FF FF FF FF FF 01"}) {
        EXPECT_THROW(Parse<ItemTradeParam>(Hex(hex)), InvalidMessageException) << hex;
    }
}

TEST(Wire, AnAbsentRecordIsNeverReadAsZeros) {
    // Only the quest id is set. The getter of an absent record returns a default instance full of
    // zeros, so the presence flag has to be passed along with the record.
    const auto quest = Parse<QuestParam>(Hex("08 0C"));
    EXPECT_THROW(Required(quest.has_task(), quest.task()), InvalidMessageException);

    AnswerRecords records;
    // Find hands back the address of a present record and null for an absent one, whose type it
    // remembers for the later throw. Several gaps are thus reported by one exception, in the order
    // they were met.
    EXPECT_EQ(records.Find(true, quest), &quest);
    EXPECT_NO_THROW(records.ThrowIfAnyLacked());
    EXPECT_EQ(records.Find(quest.has_task(), quest.task()), nullptr);
    EXPECT_EQ(records.Find(false, LevelParam()), nullptr);
    try {
        records.ThrowIfAnyLacked();
        ADD_FAILURE() << "an answer that lacks records passed";
    } catch (const InvalidMessageException& error) {
        EXPECT_STREQ(error.what(), "The server's answer lacks its QuestTaskParam and LevelParam");
    }
}

TEST(Wire, JsonTextEscapesWhatALabelWouldMisread) {
    PlayerXpRankParam rank;
    rank.set_name("<b>\"ä\\\n\x01\u200B\U0001F955");
    // The raw literal keeps its backslashes, so these are the escapes as printed. The letter ä
    // stays as it is, while U+1F955 lies beyond 16 bits and becomes the surrogate pair d83e dd55.
    EXPECT_EQ(ToString(rank), R"({ "name": "\u003cb\u003e\"ä\\\n\u0001\u200b\ud83e\udd55" })");
}

TEST(Wire, EnumsPrintInPascalCaseOrAsNumbers) {
    EXPECT_EQ(ToString(StatusCode{200}), "Ok");
    EXPECT_EQ(ToString(StatusCode{451}), "StorageLimitReached");
    EXPECT_EQ(ToString(StatusCode{}), "Undefined");
    // A code without a name falls back to its number, so an unexpected status still prints as
    // something readable.
    EXPECT_EQ(ToString(StatusCode{404}), "404");
    EXPECT_EQ(ToString(CommandCode{411}), "GatherResource");
    EXPECT_EQ(ToString(PropertyType{1}), "TickDuration");
}

}  // namespace
}  // namespace VEK::Pelora::Protobuf
