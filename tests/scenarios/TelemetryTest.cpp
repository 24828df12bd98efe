/*
 * Plays the game against a local server and checks what it reports: tracking records and log lines
 * posted there, and attribution events, which are read from the client's log instead. The tests
 * bring the game to a point, let it run so that posts can arrive, and read them with Posted.
 * Reading consumes: a later look at the same path sees only newer requests, so the order of the
 * checks matters.
 */
#include <gmock/gmock.h>

#include "dialogue/api/CompleteQuestTaskMessage.h"
#include "dialogue/api/IQuestService.h"
#include "engine/core/Files.h"
#include "engine/system/Json.h"
#include "net/api/ISendNetworkMessage.h"
#include "support/game/GameTest.h"

namespace VEK::Pelora {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Reporting : public Testing::GameTest {
protected:
    /// What was posted there since the last call.
    std::vector<Json> Posted(const std::string& path) {
        std::vector<Json> records;
        // The reference binds to the map entry, so advancing the loop also stores where the next
        // call goes on. A path asked for the first time starts at 0. Requests with other targets
        // are passed over, but stay readable under their own path, which has its own position.
        for (std::size_t& seen = _requestsSeen[path]; seen < server.HttpRequests().size(); ++seen) {
            const auto& request = server.HttpRequests()[seen];
            if (request.target.ends_with(path)) records.push_back(Json::Parse(request.body));
        }
        return records;
    }

    // Shares its position with the overload above: a second call for another member of the same
    // records would find them already consumed.
    std::vector<std::string> Posted(const std::string& path, const std::string& member) {
        std::vector<std::string> values;
        for (const Json& record : Posted(path)) values.push_back(record[member].AsText());
        return values;
    }

    /// Serves the sample's content with another tracking override, as if that had been published.
    void PublishOverride(const Data& fields) {
        const std::string name = "services/trackingOverride";
        const std::string bundle =
            EncodeBundle({"trackingOverride", {{name, AssetKind::DataAsset, "TrackingOverrideConfig", fields}}});
        PackedBundle manifest = DecodeBundle(*ReadFile(Testing::BuildFolder() + "/content/Android/Android"));
        for (Data& entry : manifest.assets.front().data.Find("bundles")->Children()) {
            // The hash is taken from the new bytes so that manifest and bundle agree; the other
            // entries keep what the build gave them.
            if (entry["name"].AsText() == "trackingOverride") entry.Set("hash", BundleHash(bundle));
        }
        server.OverrideHttp("Android/trackingOverride", LocalServer::HttpAnswer{.body = bundle});
        server.OverrideHttp("Android/Android", LocalServer::HttpAnswer{.body = EncodeBundle(manifest)});
    }

private:
    std::map<std::string, std::size_t> _requestsSeen;
};

TEST_F(Reporting, TheFunnelCountsUpFromTheFirstStartIntoTheGame) {
    StartClient();
    WaitForText("Type your name");
    RunFor(1);
    hands.Type("Robin");
    WaitForText("A fine name!");
    hands.Click("ConfirmName");
    WaitFor("the first scene", [this] { return server.CountOf(LocalServer::CommandCode::SceneInfo) > 0; });
    RunFor(20);

    const std::vector<Json> records = Posted("/tracking");
    EXPECT_EQ(records.at(0)["gamestate_name"].AsText(), "APPSTART");
    std::vector<std::string> steps;
    std::map<int, int> countByEvent;
    for (const Json& record : records) {
        ++countByEvent[record["eventId"].AsInt()];
        if (record["eventId"].AsInt() != 142) continue;
        steps.push_back(record["gamestate_name"].AsText());
        // The step is already in the list, so the first such record must carry 1 and the second 2;
        // a skipped or repeated count fails here.
        EXPECT_EQ(record["gamestate_count_session"].AsInt(), std::ssize(steps));
        EXPECT_EQ(record["session_type_name"].AsText(), "FIRST_SESSION");
    }
    EXPECT_THAT(steps, Contains("GAME_JOINED"));
    EXPECT_EQ(countByEvent[133], 1);
    EXPECT_EQ(countByEvent[2], 1);
    EXPECT_THAT(Posted("/log", "short_message"), Contains("Scene Initializer End"));

    StartClient();
    RunFor(2);
    // The position already stands behind the first session's records, so this is the first one of
    // the restart; at throws when there is none.
    const Json next = Posted("/tracking").at(0);
    EXPECT_EQ(next["gamestate_name"].AsText() + " " + next["session_type_name"].AsText(), "APPSTART REGULAR_SESSION");
}

TEST_F(Reporting, PlayIsReportedAtTheSamplesPointsAndALevelToAttribution) {
    EnterGame();
    RunFor(45);
    EXPECT_THAT(Posted("/tracking", "client_trigger_name"), Contains("PLAY_TIME_0_5_MINUTES"));
    // 45 and 20 seconds make 65, just past the one-minute mark. ElementsAre also demands that
    // nothing else was tracked in those 20 seconds.
    RunFor(20);
    EXPECT_THAT(Posted("/tracking", "gamestate_name"), testing::ElementsAre("PLAY_TIME_1_MINUTES"));

    StartClientAs([](Player& player) { player.xp = 60; });
    WaitForObject("LevelUpDialog");
    RunFor(3);
    hands.Click("Slot1");
    hands.Click("TakeReward");
    RunFor(3);
    EXPECT_THAT(LogText(), testing::HasSubstr("[Attribution] event af_level_achieved af_level=2"));
}

TEST_F(Reporting, TheTutorialIsReportedFromItsStartToTheTimeAfterIt) {
    constexpr int kLastTutorialQuest = 3;
    constexpr int kItsLastTask = 306;
    playsTutorial = true;
    EnterGame([&](Player& player) {
        // Quests 1 and 2 are done and quest 3 has only task 306 open, so completing that one task
        // ends the tutorial.
        player.finishedQuests = {1, 2};
        player.openQuests = {{kLastTutorialQuest, {kItsLastTask}}};
    });
    RunFor(2);
    EXPECT_THAT(Posted("/tracking", "gamestate_name"), Contains("TUTORIAL_START").Times(1));

    const auto answer = Await(
        Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(CompleteQuestTaskMessage::Create(kItsLastTask)));
    Toolbox::Get<IQuestService>()->UpdateQuestProgress(answer.quest());
    RunFor(65);
    EXPECT_THAT(Posted("/tracking", "gamestate_name"),
                testing::IsSupersetOf({"TUTORIAL_END", "PLAY_TIME_POST_TUT_1_MINUTES"}));
    EXPECT_THAT(LogText(), testing::HasSubstr("[Attribution] event af_tutorial_completion"));
}

TEST_F(Reporting, TheGameStartsWhileTheEndpointsNeverAnswer) {
    server.OverrideHttp("/telemetry/", std::nullopt);
    // There is no expectation besides this call: the test passes when the game is entered although
    // nothing under that path is answered.
    EnterGame();
}

TEST_F(Reporting, APublishedOverrideRedirectsTrackingAndStopsLogShipping) {
    // The new endpoint lies on the same server, so Posted can read both the old and the new
    // destination.
    PublishOverride(Data::Map({{"_overrideActive", true},
                               {"_emergencyShutdownOverrideActive", true},
                               {"_emergencyShutdown", true},
                               {"_vekTrackingOverrideActive", true},
                               {"_vekTrackingEndpointOverrideActive", true},
                               {"_vekTrackingEndpoint", server.Address() + "/elsewhere"}}));
    server.OverrideHttp("/elsewhere", LocalServer::HttpAnswer{});
    EnterGame();
    // Gives the log something to ship; without it an empty /log would prove little.
    LogWarning("unheard");
    RunFor(2);
    EXPECT_THAT(Posted("/log"), IsEmpty());
    EXPECT_THAT(Posted("/elsewhere", "gamestate_name"), Contains("GAME_JOINED").Times(1));
    EXPECT_THAT(Posted("/tracking", "gamestate_name"), Contains("GAME_JOINED").Times(0));
}

}  // namespace
}  // namespace VEK::Pelora
