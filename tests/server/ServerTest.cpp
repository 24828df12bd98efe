/*
 * Tests a server over real connections on this machine, and the checks that balancing tables go
 * through when they are loaded. ServerOverLoopback keeps the server in the test's own process and
 * polls it before each frame, so nothing is answered unless the test lets frames run, as RunUntil
 * and Await do. TableFaults loads nothing from disk: it changes the text of the sample's tables,
 * hands them to AddContent and compares the message of the ContentError. Most of those tests are
 * lists of one change each, applied to a fresh copy of the tables.
 */
#include "server/Server.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/network/Http.h"
#include "engine/network/WebSocket.h"
#include "engine/system/Json.h"
#include "net/schema/Hex.h"
#include "net/schema/account/Login.pb.h"
#include "server/commands/Game.h"
#include "support/EngineTest.h"
#include "support/server/SampleTables.h"

namespace VEK::Pelora::LocalServer {
namespace {

using namespace Engine;
using testing::HasSubstr;

// Holds a server with folders of its own and collects the frames that its clients receive. Each
// test gets a new instance, so accounts and logs do not carry over from one to another.
class ServerOverLoopback : public Testing::EngineTest {
protected:
    ServerOverLoopback() {
        // A copy, so that a test may add to the content folder without touching the packed tables
        // that others use.
        std::filesystem::copy(Testing::PackedSampleTables(), folder.Path("content"),
                              std::filesystem::copy_options::recursive);
        Start();
        // The function looks up the server on each call, so it goes on serving after Start has put
        // a new one in its place.
        beforeFrame = [this] { server->Poll(); };
    }

    void Start() {
        // The old server must be gone, with the files and the port that it holds, before a new one
        // opens the same folders.
        server.reset();
        server.emplace(ServerOptions{.dataDirectory = folder.Path("server"),
                                     .contentDirectory = folder.Path("content"),
                                     .clock = [] { return Clock::UtcMicroseconds() / 1000; }});
    }

    Owned<WebSocket> Connect() {
        const auto socket = MakeOwned<WebSocket>(server->GameUrl());
        // All sockets write into the same list, so a test with two of them cannot tell from it who
        // received a frame. The function refers to the test and must not outlive it.
        socket->callbacks.binaryReceived = [this](const std::string& frame) { frames.push_back(frame); };
        socket->Open();
        EXPECT_TRUE(RunUntil([&] { return socket->State() == WebSocketState::Open; }));
        return socket;
    }

    std::string Exchange(const Owned<WebSocket>& socket, const std::string& frame) {
        // Emptied first, so that a frame from before is not taken for the answer. The first frame
        // to arrive is returned, whatever it is, so this suits commands that are answered before
        // anything is pushed.
        frames.clear();
        socket->Send(frame);
        EXPECT_TRUE(RunUntil([&] { return !frames.empty(); }));
        // If the wait ends with no frame, at throws here and does not read past the end.
        return frames.at(0);
    }

    HttpResponse Get(const std::string& path) { return Await(HttpGetAsync(server->Address() + path)); }

    std::optional<Server> server;
    std::vector<std::string> frames;
};

TEST_F(ServerOverLoopback, AnAccountOutlivesTheServerAndItsTokenIsNotStored) {
    auto socket = Connect();
    const auto registered = Protobuf::Parse<ResponseEnvelope>(Exchange(socket, Hex("08 64 10 01")));
    const auto account = Protobuf::Parse<Protobuf::Account::LoginResponse>(registered.data());
    // The id is put in as one byte. A protobuf number takes a single byte only below 128, which
    // holds for the first account of a new folder.
    Exchange(socket, Hex("08 BC 05 10 02 1A 08 08") + static_cast<char>(account.playerid()) +
                         Hex("12 04 08 02 10 07"));  // 7 wood

    // The new server shares nothing with the old one but the folders, so what it knows of the
    // account must have been saved.
    Start();
    socket = Connect();
    Protobuf::Account::LoginRequest login;
    login.set_playerid(account.playerid());
    login.set_authtoken(account.authtoken());
    RequestEnvelope envelope;
    envelope.set_commandid(110);
    envelope.set_sequencenumber(1);
    envelope.set_data(login.SerializeAsString());
    Exchange(socket, envelope.SerializeAsString());
    // The inventory is compared byte for byte, and the 7 wood given before the restart must be in
    // it.
    EXPECT_EQ(Exchange(socket, Hex("08 92 03 10 02")),
              Hex("08 92 03 10 02 18 C8 01 22 0C 0A 04 08 01 10 05 0A 04 08 02 10 07"));

    // The token was given to the client at registration and works for the login above, yet its
    // text must not be found in any file that the server wrote directly into its folder.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path("server"))) {
        EXPECT_EQ(ReadFile(file.path())->find(account.authtoken()), std::string::npos) << file;
    }
}

// Two connections are open at once: one sends bytes that are no envelope and is closed, and the
// other must still be answered afterwards.
TEST_F(ServerOverLoopback, AMalformedFrameCostsOnlyItsConnection) {
    const auto bystander = Connect();
    const auto offender = Connect();
    offender->Send("\xFF\xFF");
    EXPECT_TRUE(RunUntil([&] { return offender->State() == WebSocketState::Closed; }));

    // A sound envelope around a broken payload is only refused, with 440.
    EXPECT_EQ(Exchange(bystander, Hex("08 64 10 01 1A 01 FF")), Hex("08 64 10 01 18 B8 03"));
}

TEST_F(ServerOverLoopback, ServesTheGatewayTheContentAndTheSinks) {
    const Json gateway = Json::Parse(Get("/get/gameId/51/platform/android/clientVersion/1").body);
    EXPECT_EQ(gateway["environment"].AsText(), "production");
    EXPECT_FALSE(gateway["maintenance"].AsBool());
    EXPECT_EQ(Get("/actuator/health").status, 200);
    // What follows the question mark is no part of the file's name.
    EXPECT_EQ(Get("/content/Android/Android?fresh=1").body, ReadFile(folder.Path("content/Android/Android")));

    // Each record takes one line of the log, so a line break inside it has to become a space. The
    // first record is sent on two lines and is stored on one.
    for (const char* record : {"{\n\"a\": 1}", "{}"}) {
        EXPECT_EQ(Await(HttpPostAsync(server->TelemetryUrl() + "/tracking", record, "application/json")).status, 200);
    }
    EXPECT_EQ(ReadFile(folder.Path("server/tracking.jsonl")), "{ \"a\": 1}\n{}\n");
}

// A full disk cuts a write short; a file size limit does the same anywhere.
TEST_F(ServerOverLoopback, ARecordThatTheDiskCutsShortLeavesNoHalfLine) {
    const auto post = [this](const std::string& record) {
        return Await(HttpPostAsync(server->TelemetryUrl() + "/log", record, "application/json")).status;
    };
    EXPECT_EQ(post(R"({"first": 1})"), 200);
    const std::string file = folder.Path("server/log.jsonl");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Leaves room for 10 more bytes. The first record takes 13 with its line break, so the limit
    // is 23, and the second record is cut off in its middle. The hard limit stays as it was, or
    // the soft one could not be raised again afterwards.
    const rlimit full{static_cast<rlim_t>(std::filesystem::file_size(file) + 10), limit.rlim_max};
    // Writing past the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error that the server can answer. The server runs in this
    // process, so limit and signal apply to it.
    const auto ignored = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const int cutShort = post(R"({"second": "a record longer than the room that is left"})");
    // Limit and signal are put back before anything is checked, so that the rest of the run is not
    // held to them.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, ignored);
    EXPECT_EQ(cutShort, 500);
    EXPECT_EQ(post(R"({"third": 3})"), 200);
    // The third record follows the first directly: the part of the second that was written has
    // been taken away again, and no empty line is left in its place.
    EXPECT_EQ(ReadFile(file), "{\"first\": 1}\n{\"third\": 3}\n");
}

TEST_F(ServerOverLoopback, NoPathLeadsOutOfTheContentFolder) {
    // Lies beside the content folder, and its path begins with the same text. Comparing the
    // beginnings of the two paths as text would take it for a file inside.
    const std::string secret = folder.Path("content-secret");
    WriteFileAtomically(secret, "secret");
    std::filesystem::create_symlink(secret, folder.Path("content/link"));
    // Two dots written as escapes, escaped slashes behind a real folder, a full path, a link whose
    // target lies outside, a folder in place of a file, and an escape without its digits. Each is
    // answered as a file that does not exist.
    for (const std::string& path :
         {std::string("%2e%2e%2fcontent-secret"), std::string("Android/..%2F..%2Fcontent-secret"), secret,
          std::string("link"), std::string("Android"), std::string("%")}) {
        EXPECT_EQ(Get("/content/" + path).status, 404) << path;
    }
}

TEST_F(ServerOverLoopback, RefusesToStartWithoutItsContentOrItsPort) {
    const auto failureOf = [](const ServerOptions& options) -> std::string {
        try {
            const Server other(options);
            // Returned when the constructor does not throw. It matches none of the expected
            // messages, so a server that starts is reported too.
            return "started";
        } catch (const std::exception& error) {
            return error.what();
        }
    };
    // The port is what follows the last colon of the address. The fixture's server is listening on
    // it, so a second server cannot.
    const int port = std::stoi(server->Address().substr(server->Address().rfind(':') + 1));
    // The options are given by position: port, data folder, content folder. The server's data
    // folder stands in for the content here, and holds no bundle.
    EXPECT_THAT(failureOf({0, folder.Path("other"), folder.Path("server")}), HasSubstr("Cannot read the bundle"));
    EXPECT_THAT(failureOf({port, folder.Path("other"), folder.Path("content")}), HasSubstr("Cannot listen on port"));
    WriteFileAtomically(folder.Path("file"), "");
    // The data folder would have to lie below a plain file, which the system refuses. The whole
    // message is compared, down to the system's own reason.
    EXPECT_EQ(failureOf({0, folder.Path("file") + "/server", folder.Path("content")}),
              "Cannot write to " + folder.Path("file") + "/server: Not a directory");
}

/// The sample's tables with one mistake, as an author would make it.
class TableFaults : public Testing::EngineTest {
protected:
    // The record types have to be known to the registry before AddContent can read any table into
    // them.
    TableFaults() {
        RegisterBalancingTableTypes(TypeRegistry::Get());
        Register<ServerRules>();
    }

    // One change to one file: the text as the sample has it, the text put in its place, and the
    // whole message that loading must then give.
    struct Fault {
        const char *file, *written, *mistake;
        std::string error;
    };

    /// Writes `change` in place of `written` in the source `file`.
    static void Change(std::map<std::string, std::string>& sources, const std::string& file, std::string_view written,
                       std::string_view change) {
        std::string& text = sources.at(file);
        // Only the first place that matches is changed, so the text must be long enough to mean
        // the right one. For example, "stackSize: 20}" occurs for both water and honey, and it is
        // water's, which comes first, that is replaced.
        const std::size_t at = text.find(written);
        // If the sample is edited and the text is gone, the test says so and does not go on to
        // load unchanged tables.
        ASSERT_NE(at, std::string::npos) << file << " no longer has " << written;
        text.replace(at, written.size(), change);
    }

    /// The sample's tables with one change.
    static std::map<std::string, std::string> SampleWith(const std::string& file, std::string_view written,
                                                         std::string_view change) {
        // Each call starts from the sound tables, so changes made by one case do not reach the
        // next.
        auto sources = Testing::SampleTableSources();
        Change(sources, file, written, change);
        return sources;
    }

    void ExpectEach(std::span<const Fault> faults) {
        for (const Fault& fault : faults) {
            const auto sources = SampleWith(fault.file, fault.written, fault.mistake);
            // The message must be equal as a whole. A second complaint that merely follows from
            // the first would fail the case just as a wrong text would.
            EXPECT_THAT([&] { AddContent(sources); }, testing::ThrowsMessage<ContentError>(testing::StrEq(fault.error)))
                << fault.mistake;
        }
    }

    // The ending that all messages about an unknown id share.
    static std::string Unknown(const std::string& type) {
        return "; use the id of a " + type + " that exists, or add one with this id";
    }
};

// Covers faults that mostly show only when records are compared with one another. The message
// starts with the file and line of the record to be corrected and, where two records clash, names
// the place of the other as well.
TEST_F(TableFaults, ChecksAcrossRecordsNameTheRecordAtFault) {
    // Some cases leave other records pointing at nothing, and the message must not mention it.
    // Giving resource 12 the id 11 leaves a task and a treasure that name resource 12, but the
    // doubled id is all that is said. In the circle, task 202 is made to lead back to 201, which
    // leads to 202 again. The XP of levels must rise: level 4 asks for 100 where level 3 asks for
    // 130.
    const Fault faults[] = {
        {"tables/resources.yaml", "id: 12,", "id: 11,",
         "tables/resources.yaml:14: Two resourceType records have the id 11, here and at tables/resources.yaml:13; "
         "give "
         "one of them another id"},
        {"tables/fieldRecipes.yaml", "resourceId: 8, amount: 2", "resourceId: 99, amount: 2",
         "tables/fieldRecipes.yaml:19: fieldRecipeType 2 names the unknown resourceType 99" + Unknown("resourceType")},
        {"tables/quests.yaml", "resourceId: 5", "resourceId: 55",
         "tables/quests.yaml:14: questType 2 names the unknown resourceType 55" + Unknown("resourceType")},
        {"tables/questTasks.yaml", "characterId: 3}}", "characterId: 8}}",
         "tables/questTasks.yaml:26: questTaskType 601 names the unknown characterType 8" + Unknown("characterType")},
        {"tables/gatherGroups.yaml", R"(hideOnDaytimeIds: "4")", R"(hideOnDaytimeIds: "4, 9")",
         "tables/gatherGroups.yaml:29: gatherGroupType 3 names the unknown daytimeType 9" + Unknown("daytimeType")},
        {"tables/questTasks.yaml", "nextTaskId: 203", "nextTaskId: 201",
         "tables/questTasks.yaml:7: questType 2 has tasks that go round in a circle; leave out the nextTaskId of its "
         "last task"},
        // Not at the task before it, whose nextTaskId is sound.
        {"tables/questTasks.yaml", "{id: 202, name: repairFarm, questId: 2", "{id: 202, name: repairFarm, questId: 9",
         "tables/questTasks.yaml:7: questTaskType 202 names the unknown questType 9" + Unknown("questType")},
        {"tables/buildingFeatures.yaml", "name: waterPerTick", "name: flow",
         "tables/buildingFeatures.yaml:23: buildingFeatureType 2 sets 'flow', which is none of the well's numbers; "
         "name one of 'tickDuration', 'waterPerTick' or 'maxStoredWater'"},
        {"tables/buildingFeatures.yaml", "name: waterPerTick, value: 1", "name: waterPerTick, value: 0",
         "tables/buildingFeatures.yaml:23: buildingFeatureType 2 must set the well's waterPerTick to more than 0"},
        {"tables/buildingFeatures.yaml", "- level: 2", "- level: 3",
         "tables/buildingFeatures.yaml:11: buildingFeatureType 1 lists level 3 as its level 2; list the levels in "
         "order, from 1"},
        {"tables/playerLevels.yaml", "requiredXp: 250", "requiredXp: 100",
         "tables/playerLevels.yaml:8: playerLevelType 4 must need more XP than level 3, which needs 130"},
        {"tables/merchants.yaml", "resourceId: 3, cost: {resourceId: 1, amount: 3}",
         "resourceId: 5, cost: {resourceId: 1, amount: 3}",
         "tables/merchants.yaml:10: merchantType 1 lists resourceType 5 twice under stockItem, here and at "
         "tables/merchants.yaml:8; keep one row"},
        {"tables/merchants.yaml", "resourceId: 9, cost", "resourceId: 6, cost",
         "tables/merchants.yaml:16: merchantType 1 lists resourceType 6 twice under acceptedItem, here and at "
         "tables/merchants.yaml:12; keep one row"},
        {"tables/serverRules.yaml", "startingStickerIds: [1]", "startingStickerIds: [9]",
         "tables/serverRules.yaml:6: The server's rules file names the unknown stickerType 9" + Unknown("stickerType")},
        {"tables/balancing.yaml", "Type: characterType", "Type: chapterType",
         "tables/balancing.yaml:7: chapterType is duplicated; list each record class once, with its table"},
        // A record that cannot be read is said once, and not again by the checks that read it.
        {"tables/resources.yaml", "stackSize: 99}", "stackSze: 99}",
         "tables/resources.yaml:4: resourceType has no field 'stackSze'; did you mean 'stackSize'?"},
        // A field of the record written a level too deep, inside one of its fields.
        {"tables/fieldRecipes.yaml", "dailyWatering: {resourceId: 4, amount: 1}\n    dailyBoost",
         "dailyWatering:\n      resourceId: 4\n      amount: 1\n      dailyBoost",
         "tables/fieldRecipes.yaml:14: resourceAmountType has no field 'dailyBoost'; it is a field of fieldRecipeType: "
         "indent it as that record's other fields"},
    };
    ExpectEach(faults);
}

TEST_F(TableFaults, EveryRecordAtFaultIsSaidInOneRunAndNothingThatFollowsFromIt) {
    auto sources = Testing::SampleTableSources();
    // Works on the same tables each time, so the three mistakes add up, unlike the single changes
    // of SampleWith.
    const auto mistake = [&](const char* file, std::string_view written, std::string_view mistake) {
        Change(sources, file, written, mistake);
    };
    // Quest 3 then leads to a task that is not there, which its own check must not stumble on.
    mistake("tables/questTasks.yaml", "nextTaskId: 302,", "nextTaskId: 399,");
    mistake("tables/merchants.yaml", "resourceId: 9, cost", "resourceId: 99, cost");
    mistake("tables/serverRules.yaml", "startingStickerIds: [1]", "startingStickerIds: [9]");
    // The messages come in the order of the file names and not in that of the mistakes, one to a
    // line. The broken chain of quest 3 is not reported apart from the missing task that causes
    // it.
    EXPECT_THAT(
        [&] { AddContent(sources); },
        testing::ThrowsMessage<ContentError>(testing::StrEq(
            "tables/merchants.yaml:16: merchantType 1 names the unknown resourceType 99" + Unknown("resourceType") +
            "\ntables/questTasks.yaml:10: questTaskType 301 names the unknown questTaskType 399" +
            Unknown("questTaskType") +
            "\ntables/serverRules.yaml:6: The server's rules file names the unknown stickerType 9" +
            Unknown("stickerType"))));
}

TEST_F(TableFaults, EveryRecordOfATableThatItsOwnCheckRefusesIsSaidInOneRun) {
    auto sources = Testing::SampleTableSources();
    std::string& resources = sources.at("tables/resources.yaml");
    // Both resources with a stack of 50 are changed, which Change would not do, as it stops at the
    // first. Each gets its own line in the message, so loading must not stop at the first record
    // that fails.
    resources = ReplaceAll(resources, "stackSize: 50}", "stackSize: 0}");
    EXPECT_THAT([&] { AddContent(sources); }, testing::ThrowsMessage<ContentError>(testing::StrEq(
                                                  "tables/resources.yaml:7: stackSize must be 1 or more, not 0\n"
                                                  "tables/resources.yaml:9: stackSize must be 1 or more, not 0")));
}

// Covers tables whose records are sound one by one but whose rules leave a quest, a task or a
// field with no way forward, or let a trade be repeated for profit. Each message tells the whole
// chain, so that the author can see which link to take away.
TEST_F(TableFaults, RulesThatPlayCanNeverMeetOrThatMakeCoinsFromNothingAreRefused) {
    // The parts of the messages that several cases share.
    const std::string circle = " can never be finished, as it waits for itself: ";
    const std::string takeOneAway = "; take one of these requirements away";
    const std::string stack = ", or give the resource a larger stackSize";
    // An inventory holds one stack of each resource, which bounds what can be asked for at once:
    // 25 water cannot be held where a stack is 20. In the first case quest 1 is made to need quest
    // 7, which needs 6, and so on down to 1 again. In the last, seeds are bought for 2 coins and
    // sold back for 3, so each round would bring a coin. The rows for buying and selling differ in
    // the amount alone, 2 and 1 in the sample, and that picks the row that is changed.
    const Fault faults[] = {
        // Through every quest of the chapter, through the chapter, through a task, through a sticker.
        {"tables/quests.yaml", "    chapterId: 1\n    xpReward: 10",
         "    chapterId: 1\n    requirements: {questId: 7}\n    xpReward: 10",
         "tables/quests.yaml:8: questType 1" + circle +
             "quest 1 needs quest 7, quest 7 needs quest 6, quest 6 needs quest 5, quest 5 needs quest 4, quest 4 "
             "needs quest 3, quest 3 needs quest 2, quest 2 needs quest 1" +
             takeOneAway},
        {"tables/chapters.yaml", "{id: 1}", "{id: 1, requirements: {chapterId: 1}}",
         "tables/chapters.yaml:3: questType 1" + circle +
             "quest 1 is of chapter 1, which needs chapter 1 finished, "
             "with its quest 1" +
             takeOneAway},
        {"tables/questTasks.yaml", "nextTaskId: 203, taskUnlockBuilding: {buildingId: 1}}",
         "nextTaskId: 203, taskFulfillQuests: [{questId: 3}]}",
         "tables/questTasks.yaml:7: questType 2" + circle +
             "quest 2 has task 202, which needs quest 3, quest 3 needs "
             "quest 2" +
             takeOneAway},
        {"tables/quests.yaml", "requirements: {questId: 5}", "requirements: {questId: 5, stickerId: 2}",
         "tables/quests.yaml:36: questType 6" + circle + "quest 6 needs sticker 2, which quest 6 gives" + takeOneAway},
        // What the inventory must hold at once; what is counted as it comes only where nothing takes it out again.
        {"tables/questTasks.yaml", "taskHaveResource: {resourceId: 4, amount: 2}",
         "taskHaveResource: {resourceId: 4, amount: 25}",
         "tables/questTasks.yaml:10: questTaskType 301 asks the player to have 25 of resourceType 4 (water), but one "
         "stack of it holds 20, at tables/resources.yaml:6; ask for 20 or fewer" +
             stack},
        {"tables/questTasks.yaml", "{resourceId: 11, amount: 2, characterId: 3}",
         "{resourceId: 11, amount: 21, characterId: 3}",
         "tables/questTasks.yaml:28: questTaskType 603 asks the player to give 21 of resourceType 11 (honey), but one "
         "stack of it holds 20, at tables/resources.yaml:13; ask for 20 or fewer" +
             stack},
        {"tables/questTasks.yaml",
         "taskHaveResource: {resourceId: 12, amount: 1}}\n  - {id: 702, name: returnBell, questId: 7, "
         "taskGiveResourceToNpc: {resourceId: 12, amount: 1, characterId: 1}}",
         "taskGatherResource: {resourceId: 12, amount: 2}}\n  - {id: 702, name: returnBell, questId: 7, "
         "taskTalkToNpc: {characterId: 1}}",
         "tables/questTasks.yaml:30: questType 7 can never be finished: quest 7 has task 701, which gathers "
         "resourceType 12 (silverBell), which no gather group yields; list it under a gather group's gatherItem, or "
         "have the task gather another resource\n"
         "tables/questTasks.yaml:30: questTaskType 701 asks the player to gather 2 of resourceType 12 (silverBell), "
         "but one stack of it holds 1, at tables/resources.yaml:14, and nothing takes it out of the inventory; ask for "
         "1 or fewer" +
             stack},
        // What a field takes or gives at once.
        {"tables/fieldRecipes.yaml", "outputResource: {resourceId: 6, amount: 3}",
         "outputResource: {resourceId: 6, amount: 100}",
         "tables/fieldRecipes.yaml:9: fieldRecipeType 1 would yield 100 of resourceType 6 (carrot), but one stack of "
         "it holds 99, at tables/resources.yaml:8, so the field can never get past that step; use 99 or fewer" +
             stack},
        {"tables/fieldRecipes.yaml", "startWatering: {resourceId: 4, amount: 2}",
         "startWatering: {resourceId: 4, amount: 21}",
         "tables/fieldRecipes.yaml:20: fieldRecipeType 2 would be watered first with 21 of resourceType 4 (water), but "
         "one stack of it holds 20, at tables/resources.yaml:6, so the field can never get past that step; use 20 or "
         "fewer" +
             stack},
        {"tables/fieldRecipes.yaml", "inputResource: {resourceId: 5, amount: 1}",
         "inputResource: {resourceId: 5, amount: 51}",
         "tables/fieldRecipes.yaml:8: fieldRecipeType 1 would be sown with 51 of resourceType 5 (carrotSeeds), but one "
         "stack of it holds 50, at tables/resources.yaml:7, so the field can never get past that step; use 50 or "
         "fewer" +
             stack},
        {"tables/merchants.yaml", "{resourceId: 5, cost: {resourceId: 1, amount: 1}}",
         "{resourceId: 5, cost: {resourceId: 1, amount: 3}}",
         "tables/merchants.yaml:8: merchantType 1 sells resourceType 5 (carrotSeeds) for 2 of resourceType 1 (coin), "
         "but it buys it back for 3 at tables/merchants.yaml:19, so that buying and selling it makes resourceType 1 "
         "(coin) from nothing; ask 3 or more, or pay 2 or less there"},
    };
    ExpectEach(faults);

    // A sticker that nothing gives.
    auto sources = Testing::SampleTableSources();
    // This fault takes two changes at once, which a Fault cannot hold, so both are made in the
    // same tables.
    const auto replace = [&](const char* file, std::string_view written, std::string_view mistake) {
        Change(sources, file, written, mistake);
    };
    // Without a weight the sticker is no longer offered at a level-up. No quest gives it and no
    // player starts with it, so nothing is left that could. With its weight the same requirement
    // on quest 4 is accepted, as a later test shows.
    replace("tables/stickers.yaml", "weight: 10, recommendedLevel: 2", "recommendedLevel: 2");
    replace("tables/quests.yaml", "requirements: {questId: 3}", "requirements: {questId: 3, stickerId: 4}");
    EXPECT_THAT([&] { AddContent(sources); },
                testing::ThrowsMessage<ContentError>(testing::StrEq(
                    "tables/quests.yaml:24: questType 4 can never open: quest 4 needs sticker 4, which no quest "
                    "gives, no level-up offers and no player starts with; give the sticker as a quest's stickerReward "
                    "or in the server's startingStickerIds, or take the requirement away")));
}

// Covers what depends on merchants and on the server's own rules: tasks to trade in something that
// nobody trades in, prices above a stack, and starting items that do not fit.
TEST_F(TableFaults, TradesAndStartingItemsThatPlayCanNeverUseAreRefused) {
    // Quest 4 holds both the task to sell carrots and the task to buy pumpkin seeds, so three of
    // the cases begin with these words.
    const std::string neverFinished = "questType 4 can never be finished: quest 4 has task ";
    const std::string stack = ", or give the resource a larger stackSize";
    // An amount of 0 in a merchant's row differs from none at all: 0 is sold out every day, and a
    // row without an amount has no limit. The two rows of starting water, 12 and 9, would each fit
    // into a stack of 20, but their sum of 21 does not. A negative amount is refused as soon as
    // its record is read, and the checks on prices and stacks then leave that record out.
    const Fault faults[] = {
        {"tables/questTasks.yaml", "taskBuyResource: {resourceId: 7, amount: 1}",
         "taskBuyResource: {resourceId: 8, amount: 1}",
         "tables/questTasks.yaml:19: " + neverFinished +
             "403, which buys resourceType 8 (pumpkin), which no merchant sells; list it under a merchant's stockItem, "
             "or have the task buy another resource"},
        {"tables/questTasks.yaml", "taskSellResource: {resourceId: 6, amount: 3}",
         "taskSellResource: {resourceId: 4, amount: 3}",
         "tables/questTasks.yaml:18: " + neverFinished +
             "402, which sells resourceType 4 (water), which no merchant buys; list it under a merchant's "
             "acceptedItem, or have the task sell another resource"},
        // A row of an amount of 0 is sold out every day.
        {"tables/merchants.yaml", "amount: 8}, amount: 10}", "amount: 8}, amount: 0}",
         "tables/merchants.yaml:9: " + neverFinished +
             "403, which buys resourceType 7 (pumpkinSeeds), which no merchant sells: merchantType 1 lists it under "
             "stockItem with an amount of 0 a day; write 1 or more, or leave it out for no limit"},
        {"tables/merchants.yaml", "{resourceId: 5, cost: {resourceId: 1, amount: 2}}",
         "{resourceId: 5, cost: {resourceId: 4, amount: 21}}",
         "tables/merchants.yaml:8: merchantType 1 sells resourceType 5 (carrotSeeds) for 21 of resourceType 4 "
         "(water), but one stack of it holds 20, at tables/resources.yaml:6, so it can never be paid; ask 20 or "
         "fewer" +
             stack},
        // Counted together, as they are granted together.
        {"tables/serverRules.yaml", "startingItems: [{resourceId: 1, amount: 5}]",
         "startingItems: [{resourceId: 1, amount: 5}, {resourceId: 4, amount: 12},\n  {resourceId: 4, amount: 9}]",
         "tables/serverRules.yaml:6: The server's rules file starts a player with 21 of resourceType 4 (water), but "
         "one stack of it holds 20, at tables/resources.yaml:6; give 20 or fewer" +
             stack},
        // Refused by its own range alone, and by no check that would read it.
        {"tables/merchants.yaml", "{resourceId: 5, cost: {resourceId: 1, amount: 2}}",
         "{resourceId: 5, cost: {resourceId: 1, amount: -2}}",
         "tables/merchants.yaml:8: amount must be 0 or more, not -2"},
        {"tables/merchants.yaml", "amount: 8}, amount: 10}", "amount: 8}, amount: -1}",
         "tables/merchants.yaml:9: amount must be 0 or more, not -1"},
        {"tables/serverRules.yaml", "amount: 5}]", "amount: -5}]",
         "tables/serverRules.yaml:5: amount must be 0 or more, not -5"},
    };
    ExpectEach(faults);
}

// Covers amounts that the server gives or takes in one go. Prices and harvests above a stack could
// never go through, while a reward above a stack is given in full and then keeps the player from
// getting more of it.
TEST_F(TableFaults, DropsPricesBoostsAndRewardsThatPlayCanNeverUseAreRefused) {
    const std::string stack = ", or give the resource a larger stackSize";
    // Used for quests, treasures and level-ups alike; the number that would fit follows it.
    const std::string givesAll =
        ", and the server gives it all: the player can then gather, harvest or buy none of it until holding less than "
        "a stack; give ";
    // The long growth shows how a harvest is bounded. A crop yields 3, and 1 more for each
    // re-watering before it is ripe. At an interval of 15 a growth of 864000 has 57600 such
    // moments, the last of them when the crop is ripe already, so 57599 count and the yield is
    // 57602. A stack of 99 leaves room for 96 re-waterings, and 97 * 15 = 1455 is the longest
    // growth that keeps to this. The two rows of 50 stone are one price of 100.
    const Fault faults[] = {
        {"tables/serverRules.yaml", "{resourceId: 2, amount: 3}", "{resourceId: 2, amount: 0}",
         "tables/serverRules.yaml:12: The server's rules file drops 0 of resourceType 2 at a gather, so that the "
         "server refuses every gather of it as storage full; give it an amount of 1 or more, or leave it out for 1"},
        {"tables/buildings.yaml", "cost: [{resourceId: 2, amount: 6}]", "cost: [{resourceId: 2, amount: 100}]",
         "tables/buildings.yaml:6: buildingType 1 is unlocked for 100 of resourceType 2 (wood), but one stack of it "
         "holds 99, at tables/resources.yaml:4, so it can never be paid; ask 99 or fewer" +
             stack},
        // Counted together, as they are paid together.
        {"tables/buildingFeatures.yaml", "{resourceId: 3, amount: 4}]",
         "{resourceId: 3, amount: 50}, {resourceId: 3, amount: 50}]",
         "tables/buildingFeatures.yaml:13: buildingFeatureType 1 reaches level 2 for 100 of resourceType 3 (stone), "
         "but one stack of it holds 99, at tables/resources.yaml:5, so it can never be paid; ask 99 or fewer" +
             stack},
        {"tables/fieldRecipes.yaml", "dailyBoost: {resourceId: 6, amount: 1}", "dailyBoost: {resourceId: 8, amount: 1}",
         "tables/fieldRecipes.yaml:12: fieldRecipeType 1 boosts resourceType 8, but yields resourceType 6, and the "
         "boost is added to the harvest; name resourceType 6"},
        // A recipe that yields its own seed means the crop that it boosts; a long growth is named with its bound.
        {"tables/fieldRecipes.yaml", "outputResource: {resourceId: 6, amount: 3}",
         "outputResource: {resourceId: 5, amount: 3}",
         "tables/fieldRecipes.yaml:9: fieldRecipeType 1 boosts resourceType 6, but yields resourceType 5 "
         "(carrotSeeds), "
         "the seed that it is sown with, and the boost is added to the harvest; yield resource 6 under outputResource"},
        {"tables/fieldRecipes.yaml", "growthTime: 40", "growthTime: 864000",
         "tables/fieldRecipes.yaml:12: fieldRecipeType 1 would yield up to 57602 of resourceType 6 (carrot): 3, and 1 "
         "for each of the 57599 re-waterings that a growthTime of 864000 allows at the server's rewateringInterval of "
         "15; but one stack of it holds 99, at tables/resources.yaml:8, so a field watered whenever it dries can never "
         "be harvested; lower the amount or the dailyBoost, make the growthTime 1455 or less, or give the resource a "
         "larger stackSize"},
        {"tables/quests.yaml", "reward: [{resourceId: 5, amount: 4}]", "reward: [{resourceId: 5, amount: 51}]",
         "tables/quests.yaml:14: questType 2 rewards 51 of resourceType 5 (carrotSeeds), but one stack of it holds "
         "50, at tables/resources.yaml:7" +
             givesAll + "50 or fewer" + stack},
        {"tables/treasures.yaml", "{resourceId: 12, amount: 1}", "{resourceId: 12, amount: 2}",
         "tables/treasures.yaml:7: treasureType 1 rewards 2 of resourceType 12 (silverBell), but one stack of it "
         "holds 1, at tables/resources.yaml:14" +
             givesAll + "1 or fewer" + stack},
        {"tables/playerLevels.yaml", "{resourceId: 5, amount: 5}", "{resourceId: 5, amount: 60}",
         "tables/playerLevels.yaml:6: playerLevelType 2 offers as a reward 60 of resourceType 5 (carrotSeeds), but "
         "one stack of it holds 50, at tables/resources.yaml:7" +
             givesAll + "50 or fewer" + stack},
    };
    ExpectEach(faults);
}

// The counterpart of the tests that refuse: each change comes close to a fault but leaves a way to
// play on, so the tables must load. A check made stricter than play requires fails here.
TEST_F(TableFaults, WhatPlayCanReachOtherwiseIsNotRefused) {
    // Many of these sit exactly on the bound. Prices of 49 and 50 stone add up to 99, a whole
    // stack; seeds bought and sold at 2 coins bring no gain; 99 carrots can be harvested because
    // that change also drops the boost. What is counted over time, such as 150 wood gathered, may
    // exceed a stack, as the player can sell in between.
    const struct {
        const char *file, *written, *change;
    } changes[] = {
        // Wood can be sold between gatherings, and a sticker of a level-up may wait for a quest.
        {"tables/questTasks.yaml", "taskGatherResource: {resourceId: 2, amount: 6}",
         "taskGatherResource: {resourceId: 2, amount: 150}"},
        {"tables/quests.yaml", "requirements: {questId: 3}", "requirements: {questId: 3, stickerId: 4}"},
        {"tables/stickers.yaml", "weight: 10, recommendedLevel: 2",
         "weight: 10, recommendedLevel: 2, "
         "requirements: {questId: 2}"},
        // A merchant may buy back for what it sells.
        {"tables/merchants.yaml", "{resourceId: 5, cost: {resourceId: 1, amount: 1}}",
         "{resourceId: 5, cost: {resourceId: 1, amount: 2}}"},
        // Paid in water, which no merchant takes: more of it makes no coins.
        {"tables/merchants.yaml", "{resourceId: 5, cost: {resourceId: 1, amount: 1}}",
         "{resourceId: 5, cost: {resourceId: 4, amount: 3}}"},
        // A merchant pays even into a full purse; a row no task needs may be sold out every day; a whole stack may be
        // paid, or held from the start.
        {"tables/merchants.yaml", "{resourceId: 5, cost: {resourceId: 1, amount: 1}}",
         "{resourceId: 5, cost: {resourceId: 4, amount: 30}}"},
        {"tables/merchants.yaml", "{resourceId: 3, cost: {resourceId: 1, amount: 3}}",
         "{resourceId: 3, cost: {resourceId: 1, amount: 3}, amount: 0}"},
        {"tables/merchants.yaml", "{resourceId: 5, cost: {resourceId: 1, amount: 2}}",
         "{resourceId: 5, cost: {resourceId: 4, amount: 20}}"},
        {"tables/serverRules.yaml", "startingItems: [{resourceId: 1, amount: 5}]",
         "startingItems: [{resourceId: 1, amount: 5}, {resourceId: 4, amount: 20}]"},
        // A whole stack may be paid for a building or a feature, or given as a reward, at once; a level-up gives one
        // of its choices, whatever the others are.
        {"tables/buildings.yaml", "cost: [{resourceId: 2, amount: 6}]", "cost: [{resourceId: 2, amount: 99}]"},
        {"tables/buildingFeatures.yaml", "{resourceId: 3, amount: 4}]",
         "{resourceId: 3, amount: 49}, {resourceId: 3, amount: 50}]"},
        {"tables/quests.yaml", "{resourceId: 7, amount: 3}]", "{resourceId: 7, amount: 50}]"},
        {"tables/playerLevels.yaml", "{resourceId: 5, amount: 5}",
         "{resourceId: 5, amount: 50}, {resourceId: 7, amount: 50}"},
        {"tables/serverRules.yaml", "{resourceId: 2, amount: 3}", "{resourceId: 2, amount: 1}"},
        // The server fills no more spots than a group has.
        {"tables/gatherGroups.yaml", "availableSpots: 3\n    iDailyRespawnMin: 2\n    iDailyRespawnMax: 3",
         "availableSpots: 3\n    iDailyRespawnMin: 2\n    iDailyRespawnMax: 9"},
        // Carrots can be sold between harvests; a stack's worth may be held or given at once.
        {"tables/questTasks.yaml", "taskHarvestResource: {resourceId: 6, amount: 3}",
         "taskHarvestResource: {resourceId: 6, amount: 150}"},
        {"tables/questTasks.yaml", "taskHaveResource: {resourceId: 4, amount: 2}",
         "taskHaveResource: {resourceId: 4, amount: 20}"},
        {"tables/questTasks.yaml", "{resourceId: 11, amount: 2, characterId: 3}",
         "{resourceId: 11, amount: 20, characterId: 3}"},
        // Re-watering may be left out: the crop ripens without it.
        {"tables/fieldRecipes.yaml", "dailyWatering: {resourceId: 4, amount: 1}",
         "dailyWatering: {resourceId: 4, amount: 21}"},
        // A whole stack fits into an empty inventory, where no re-watering adds to it.
        {"tables/fieldRecipes.yaml",
         "amount: 3}\n    startWatering: {resourceId: 4, amount: 1}\n"
         "    dailyWatering: {resourceId: 4, amount: 1}\n    dailyBoost: {resourceId: 6, amount: 1}",
         "amount: 99}\n    startWatering: {resourceId: 4, amount: 1}\n    dailyWatering: {resourceId: 4, amount: 1}"},
    };
    for (const auto& change : changes) {
        const auto sources = SampleWith(change.file, change.written, change.change);
        // The text of the change is printed, as the cases have no names of their own.
        EXPECT_NO_THROW(AddContent(sources)) << change.change;
    }
}

// Covers the range of single numbers, which needs no other record to judge. Ids, growth times,
// stack sizes and the re-watering interval start at 1; amounts, XP and the time to keep a position
// may also be 0.
TEST_F(TableFaults, NumbersOutsideWhatTheGameCanUseAreRefusedAtTheirLine) {
    // A wrong number is reported at its own line, and a missing one at the line where its record
    // begins, since it has no line itself: growthTime is named at 15 when it is -25, and at 13
    // when it is left out. Scene 2 without its id leaves other tables pointing at an unknown
    // scene, and that is not reported.
    const Fault faults[] = {
        {"tables/fieldRecipes.yaml", "growthTime: 55", "growthTime: -25",
         "tables/fieldRecipes.yaml:15: growthTime must be 1 or more, not -25"},
        {"tables/fieldRecipes.yaml", "    growthTime: 55\n", "",
         "tables/fieldRecipes.yaml:13: growthTime is missing; it must be 1 or more"},
        {"tables/resources.yaml", "stackSize: 20}", "stackSize: 0}",
         "tables/resources.yaml:6: stackSize must be 1 or more, not 0"},
        {"tables/quests.yaml", "amount: 15}", "amount: -15}",
         "tables/quests.yaml:26: amount must be 0 or more, not -15"},
        {"tables/gatherGroups.yaml", "xpReward: 8}", "xpReward: -8}",
         "tables/gatherGroups.yaml:55: xpReward must be 0 or more, not -8"},
        {"tables/constants.yaml", "timeToKeepPlayerPosition: 600", "timeToKeepPlayerPosition: -1",
         "tables/constants.yaml:4: timeToKeepPlayerPosition must be 0 or more, not -1"},
        {"tables/serverRules.yaml", "rewateringInterval: 15", "rewateringInterval: 0",
         "tables/serverRules.yaml:16: rewateringInterval must be 1 or more, not 0"},
        // A left-out number is said missing at its own record, whatever was read before at the same place in memory,
        // and not again by the checks across records that read it.
        {"tables/scenes.yaml", "{id: 2, name: forest}", "{name: forest}",
         "tables/scenes.yaml:4: id is missing; it must be 1 or more"},
        {"tables/stickers.yaml", "{id: 1, name: journal}", "{name: journal}",
         "tables/stickers.yaml:4: id is missing; it must be 1 or more"},
    };
    ExpectEach(faults);
}

// These numbers have a meaning when they are absent, so they must not be caught by the rule that a
// number which has to be 1 or more cannot be left out.
TEST_F(TableFaults, NumbersThatMayBeLeftOutAreNotRequired) {
    const struct {
        const char *file, *written, *omission;
    } omissions[] = {
        // A field spot that belongs to no farm building is counted for none.
        {"tables/fieldSpots.yaml", "field4, sceneId: 1, buildingId: 1}", "field4, sceneId: 1}"},
        // A level's number is its id.
        {"tables/playerLevels.yaml", "{id: 2, level: 2, ", "{id: 2, "},
    };
    for (const auto& omission : omissions) {
        const auto sources = SampleWith(omission.file, omission.written, omission.omission);
        EXPECT_NO_THROW(AddContent(sources)) << omission.omission;
    }
}

// Here the dead end goes through a second table: a building, a recipe or a feature carries the
// requirement, and the quest that depends on it waits for itself.
TEST_F(TableFaults, RulesThatPlayCanNeverMeetThroughBuildingsRecipesOrBoostsAreRefused) {
    // Only a part of the message is compared, so these cases pin down which record is blamed and,
    // in the last one, the chain that leads back to it.
    const struct {
        const char *file, *written, *mistake, *fault;
    } faults[] = {
        // The farm that quest 2 has the player unlock waits for quest 2.
        {"tables/buildings.yaml", "    cost: [{resourceId: 2, amount: 6}]",
         "    requirements: {questId: 2}\n    cost: [{resourceId: 2, amount: 6}]", "questType 2 can never be finished"},
        // Watered at 15 and 30 seconds of 40, the field yields 100 carrots, more than a stack, and is never harvested.
        {"tables/fieldRecipes.yaml", "outputResource: {resourceId: 6, amount: 3}",
         "outputResource: {resourceId: 6, amount: 98}", "fieldRecipeType 1"},
        // The carrots that quest 3 has the player harvest grow only once it is finished.
        {"tables/fieldRecipes.yaml", "    growthTime: 40", "    growthTime: 40\n    requirements: {questId: 3}",
         "questType 3 can never be finished, as it waits for itself: quest 3 has task 305, which harvests resource 6 "
         "of field recipe 1, which needs quest 3"},
    };
    for (const auto& fault : faults) {
        const auto sources = SampleWith(fault.file, fault.written, fault.mistake);
        EXPECT_THAT([&] { AddContent(sources); }, testing::ThrowsMessage<ContentError>(HasSubstr(fault.fault)))
            << fault.mistake;
    }
    // Quest 5 has the well upgraded to level 2, by either of its features; it waits only when neither can get there.
    auto sources = Testing::SampleTableSources();
    // A reference into the tables, so that both edits below end up in the same sources.
    std::string& features = sources.at("tables/buildingFeatures.yaml");
    const auto waitForQuest5 = [&](const std::string& level) {
        // Adds the requirement on a line of its own below the given level, indented as a field of
        // that level. If the text is not found, replace throws, so the test cannot go on with
        // unchanged tables.
        features.replace(features.find(level), level.size(), level + "\n        requirements: {questId: 5}");
    };
    // Only the feature for storage is closed off. Level 2 can still be reached with the one for
    // water per tick, so the quest can be finished and the tables load.
    waitForQuest5("{name: maxStoredWater, value: 10}");
    EXPECT_NO_THROW(AddContent(sources));
    // The first requirement is still in place, so now both ways to level 2 wait for quest 5, and
    // quest 5 waits for them.
    waitForQuest5("{name: waterPerTick, value: 2}");
    // One of the two closed ways is enough for the message, which names feature 1.
    EXPECT_THAT([&] { AddContent(sources); },
                testing::ThrowsMessage<ContentError>(
                    HasSubstr("questType 5 can never be finished, as it waits for itself: quest 5 has task 502, which "
                              "upgrades building 2 with feature 1 to level 2, which needs quest 5")));
}

}  // namespace
}  // namespace VEK::Pelora::LocalServer
