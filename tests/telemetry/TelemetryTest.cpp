/*
 * Tests what the tracking, log shipping and attribution services send. The fixture starts a
 * service from YAML that points at the local server, a test triggers events and lets time run, and
 * Posted then reads the requests that the server has recorded. Most checks compare the full list
 * of new requests, so an extra record fails a test just as a lost one does.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/api/IEventsDispatcher.h"
#include "app/api/ISaveService.h"
#include "app/api/Initializers.h"
#include "app/api/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/system/Culture.h"
#include "engine/system/Json.h"
#include "support/game/ConnectedTest.h"
#include "telemetry/api/ClientFunnelTracker.h"
#include "telemetry/log/ILogTrackingService.h"
#include "telemetry/records/VekTrackingEventConnection.h"
#include "telemetry/startup/TrackingOverrideConfig.h"
#include "tutorial/api/TutorialEndEvent.h"
#include "world/api/PlayerLevelUpEvent.h"

namespace VEK::Pelora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Telemetry : public Testing::ConnectedTest {
protected:
    // The data provider is set up for every test, before the test starts a service of its own.
    Telemetry() { Run("TrackingDataProviderInitializer:"); }

    void Run(const std::string& steps) {
        for (const auto& step : Spawn(steps)->GetComponents<ISyncInitializer>()) EXPECT_EQ(step->Initialize(), "");
    }

    // `settings` continues the asset's map, so it is written as "_name: value" pairs; an empty one
    // leaves a harmless trailing comma.
    void StartTracking(const std::string& settings = "") {
        AddServiceAsset("{asset: VekTrackingService, _endpoint: '" + server.TelemetryUrl() + "/tracking', " + settings +
                        "}");
        // The record of the app's start is switched off, so that the tests see only the steps they
        // cause.
        Run("VekTrackingInitializer: {_trackAppStartOnInitialize: false}");
    }

    // The limits are small so that a test can reach them: throttling from 10 messages, a reset
    // after 5 seconds, and 2 messages of one kind in between. The tests below depend on these
    // numbers.
    void StartLogShipping() {
        AddServiceAsset("{asset: GraylogTrackingService, _endpoint: '" + server.TelemetryUrl() + R"(/log',
            _doNotTrackPattern: secret, _logTypeFilter: [Log], _logFilter: [{Text: noise, LogFilterMode: EndsWith}],
            _logRegExFilter: [{RegEx: '^\[[\d:]+\]|</?color[^>]*>', Replacement: ""}],
            _messageCountThresholdForThrottling: 10, _timeToResetThrottlingMessageCounter: 5,
            _maxMessagesOfSameTypeInEmergencyMode: 2,
            _gelfVersionField: {Name: version, Value: "1.1"}, _gelfHostField: {Name: host, Value: test}})");
        Run("LogTrackingInitializer:");
    }

    /// The bodies posted there since the last call, after a second in which to arrive.
    std::vector<std::string> Posted(const std::string& path) {
        RunFor(1);
        std::vector<std::string> bodies;
        // `seen` refers to the path's own entry, which starts at 0, and counts requests to any
        // path. If five requests are recorded and numbers 1 and 3 match, two bodies come back and
        // the next call starts at 5.
        for (std::size_t& seen = _requestsSeen[path]; seen < server.HttpRequests().size(); ++seen) {
            if (server.HttpRequests()[seen].target.ends_with(path)) bodies.push_back(server.HttpRequests()[seen].body);
        }
        return bodies;
    }

    // This uses up the requests like the other overload, so a second member of the same records
    // cannot be read with another call.
    std::vector<std::string> Posted(const std::string& path, const std::string& member) {
        std::vector<std::string> values = Posted(path);
        for (std::string& value : values) value = Json::Parse(value)[member].AsText();
        return values;
    }

    std::vector<std::string> Steps() { return Posted("/tracking", "gamestate_name"); }
    static void Track(const std::string& name) { ClientFunnelTracker::Track(name, ClientFunnelEventNamePostfix::None); }

private:
    std::map<std::string, std::size_t> _requestsSeen;
};

// The pattern fixes the order of the members as well as their form, such as the player id as a
// string. The name goes to upper case beyond ASCII, but ß stays: "Größe" becomes "GRÖßE_START".
// The last raw string has the delimiter x because its text contains the characters that would
// otherwise end it.
TEST_F(Telemetry, AFunnelRecordIsExactlyWhatTheEndpointReads) {
    Toolbox::Get<ISaveService>()->SetLong("ACCOUNT_PLAYER_ID", 42);
    StartTracking();
    ClientFunnelTracker::TrackStart("Größe");
    EXPECT_THAT(
        Posted("/tracking"),
        ElementsAre(testing::MatchesRegex(
            R"(\{"eventId":142,"zoneId":860,"gameId":51,"networkId":72,"instanceId":1,"playerId":"42",)"
            R"("client_timestamp":17487792[0-9]{2},"event_mapping_version":1,"account_hash":"[0-9a-f]{32}",)"
            R"("device_id":3,"platform_id":3,"device_language_code":"[a-z]+","session_type_name":"FIRST_SESSION",)"
            R"("session_count":1,"gamestate_name":"GRÖßE_START","gamestate_count_session":1,)"
            R"("session_length_ms":[0-9]+,"client_version":"[0-9]+","client_language_code":"",)"
            R"x("install_source_name":"GOOGLEPLAY","connection_type_name":"(Wifi|Mobile3G)"\})x")));
}

TEST_F(Telemetry, AGraphTracksAStep) {
    StartTracking();
    Spawn(
        "BehaviourTreeOwner: {autoStart: true, root: [SendClientFunnelTrackingNode: "
        "{InClientFunnelEventName: intro, InEventNamePostfix: Start}]}");
    EXPECT_THAT(Steps(), ElementsAre("INTRO_START"));
}

TEST_F(Telemetry, ARecordNamesWhatItLacks) {
    VekTrackingEventConnection record;
    record.gameId = record.zoneId = record.networkId = record.client_timestamp = record.storeId = record.deviceId = 1;
    // Empty strings count as given: none of these members is named as missing below, only the
    // three that were never set.
    record.playerId = record.lang = record.conTime = record.accountHash = record.referrer = record.connectionType = "";
    std::string missing;
    EXPECT_FALSE(record.Validate(missing));
    EXPECT_EQ(missing, "instanceId, roundTime, clientTimeZone");
    // Both forms of the JSON must hold the same data, so the one is parsed and written again
    // before the comparison.
    EXPECT_EQ(Json::Parse(record.ToJson(true)).ToText(), record.ToJson(false));
}

// The queue runs [one, two, three]; "one" fails and goes to the back: [two, three, one]. Time
// alone does not restart it, so 90 seconds bring nothing more. Tracking "four" does, and all four
// arrive in the order of the queue. The loop does this once with an error status and once with an
// override that holds no answer.
TEST_F(Telemetry, AFailedRecordGoesToTheBackAndWaitsForTheNext) {
    StartTracking();
    for (const auto& answer :
         {std::optional(LocalServer::HttpAnswer{.status = 500}), std::optional<LocalServer::HttpAnswer>()}) {
        server.OverrideHttp("/tracking", answer);
        for (const char* name : {"one", "two", "three"}) Track(name);
        RunFor(30);
        server.ClearHttpOverrides();
        RunFor(60);
        EXPECT_THAT(Steps(), ElementsAre("ONE"));
        Track("four");
        EXPECT_THAT(Steps(), ElementsAre("TWO", "THREE", "ONE", "FOUR"));
    }
}

// Names give the point in minutes, with an underscore for the decimal point: 6 seconds are 0_1 and
// 10 are 0_1666667. The 8 is listed after the 10 and gets no record, so points count only in
// rising order. The second start, after 3.5 seconds, neither resets the time nor doubles a record.
TEST_F(Telemetry, PlayTimeIsReportedAtItsPointsFromOneStartOnly) {
    StartTracking("_playTimeTrackingPointsInSeconds: [6, 10, 8], _postTutorialTrackingPointsInSeconds: [3]");
    for (int scene = 0; scene < 2; ++scene) {
        Run("StartGameTimeAndPerformanceTrackingInitializer:");
        RunFor(3.5f);
    }
    EXPECT_THAT(Steps(), ElementsAre("PLAY_TIME_0_1_MINUTES"));
    RunFor(20);
    EXPECT_THAT(Steps(), ElementsAre("PLAY_TIME_0_1666667_MINUTES"));

    // Only the first end of the tutorial is recorded, and the time after it has its own points: 3
    // seconds are 0_05 minutes.
    for (int i = 0; i < 2; ++i) Toolbox::Get<IEventsDispatcher>()->SendEvent<TutorialEndEvent>();
    EXPECT_THAT(Steps(), ElementsAre("TUTORIAL_END"));
    RunFor(10);
    EXPECT_THAT(Steps(), ElementsAre("PLAY_TIME_POST_TUT_0_05_MINUTES"));
}

// Each round has four frames in 0.2 seconds, hence 20 frames per second. The average of 22 is
// instead the mean of the single frames' rates: (3 * 25 + 12.5) / 4 = 21.875. The lowest rate,
// 12.5, is cut to 12. One frame in four is slow, which gives the ratio of about 0.25.
TEST_F(Telemetry, TheFrameRateIsMeasuredOverOneSpan) {
    StartTracking("_performanceTrackingPointsInSeconds: [3], _performanceMeasureTimeSpanInSeconds: 10");
    // German writes decimals with a comma, so this shows that the ratio keeps its point whatever
    // the culture.
    Culture::SetCurrent(Culture::Named("de-DE"));
    Run("StartGameTimeAndPerformanceTrackingInitializer:");
    // The rounds last 20 seconds, enough for the start at 3 and the span of 10, and still only one
    // record may come.
    for (int round = 0; round < 100; ++round) {
        Step(3, 0.04f);
        Step(1, 0.08f);
    }
    const auto posted = Posted("/tracking");
    ASSERT_EQ(posted.size(), 1U);
    EXPECT_THAT(posted[0], HasSubstr(R"("client_trigger_name":"PLAY_TIME_0_05_MINUTES","fps":20,)"));
    EXPECT_THAT(posted[0], HasSubstr(R"("fps_max":"25","fps_min":"12","fps_average":"22",)"));
    EXPECT_THAT(Json::Parse(posted[0])["critical_frame_times_ratio"].AsText(), testing::MatchesRegex("0\\.2[45][0-9]"));
}

TEST_F(Telemetry, TheConnectionRecordGoesOutHoweverTheRoundTripFares) {
    LogIn();
    StartTracking();
    // Sends one connection record with these settings and returns its round-trip time. Exactly one
    // record must arrive each time, also when the health check fails; the time is then 0.
    const auto roundTime = [this](const std::string& settings) {
        Run("SendConnectionTrackingEventInitializer: {_healthCheckHost: '" + server.Address() + "', " + settings + "}");
        RunFor(7);
        const auto times = Posted("/tracking", "roundTime");
        EXPECT_EQ(times.size(), 1U);
        return std::stoi(times.at(0));
    };
    EXPECT_EQ(roundTime(""), 0);
    EXPECT_GT(roundTime("_useHealthCheckForRoundTripTime: true"), 0);
    server.OverrideHttp("/actuator/health", LocalServer::HttpAnswer{.status = 503});
    EXPECT_EQ(roundTime("_useHealthCheckForRoundTripTime: true"), 0);
    EXPECT_NE(roundTime("_tryPinging: true, _useHealthCheckForRoundTripTime: true"), 0);  // -1 where pinging is barred

    // The offset is -12600 seconds, three and a half hours, while the record holds a whole number.
    Clock::UseManual(kStartTime, -(3 * 3600 + 1800));
    EXPECT_THAT(Toolbox::Get<IVekTrackingService>()->EventFactory()->CreateConnectionEvent(0)->ToJson(false),
                HasSubstr(R"("clientTimeZone":10,)"));
}

TEST_F(Telemetry, LogMessagesAreFilteredAndCarryTheirOrigin) {
    StartLogShipping();
    LogInfo("plain");
    LogWarning("a secret");
    LogWarning("mere noise");
    // This contains "noise" but ends in "more", so the EndsWith filter lets it through. Its quotes
    // and line break must arrive escaped, or the body would not be valid JSON.
    Log::Warning<Telemetry>("noise \"and\"\nmore");
    LogWarning("[Net timeout");
    Application::Get().NotifyLowMemory();
    const auto posted = Posted("/log");
    ASSERT_EQ(posted.size(), 3U);
    EXPECT_EQ(Json::Parse(posted[0]).Members().size(), 36U);
    EXPECT_TRUE(posted[1].starts_with(
        R"({"version": "1.1", "host": "test", "short_message": "[Telemetry] noise \"and\"\nmore", )"));
    EXPECT_THAT(posted[1], HasSubstr(R"("level": 4, )"));
    EXPECT_TRUE(posted[1].ends_with(R"("_stackTrace": "", "_origin": "Telemetry"})"));
    EXPECT_EQ(Json::Parse(posted[2])["_origin"].AsText(), "EngineHost");
}

// An empty pattern is found in every text, so the warning is dropped. The message of the scene
// initializer step still arrives.
TEST_F(Telemetry, AnEmptyDoNotTrackPatternDropsEveryMessage) {
    AddServiceAsset("{asset: GraylogTrackingService, _endpoint: '" + server.TelemetryUrl() +
                    "/log', _messageCountThresholdForThrottling: 10}");
    Run("LogTrackingInitializer:");
    LogWarning("anything");
    Run("TrackSceneInitializerLog:");
    EXPECT_THAT(Posted("/log", "short_message"), ElementsAre("Scene Initializer End"));
}

TEST_F(Telemetry, AStormFromManyThreadsIsThrottledUntilItIsQuiet) {
    StartLogShipping();
    {
        // The threads log while the main thread runs frames. They are joined at the end of this
        // block, so all 800 warnings have been logged before the check.
        std::vector<std::jthread> threads;
        while (threads.size() < 4) {
            threads.emplace_back([] {
                for (int i = 0; i < 200; ++i) LogWarning("storm \xFF");
            });
        }
        Step(10);
    }
    // Of the 800 only 13 get through. The byte FF is not valid UTF-8 and arrives as the
    // replacement character.
    EXPECT_EQ(Posted("/log", "short_message"), std::vector<std::string>(13, "storm \uFFFD"));

    // Messages come every 3 seconds, less than the 5 needed for a reset, so throttling goes on.
    // "other" gets its 2 messages, while "storm" has used up its share.
    for (int i = 0; i < 4; ++i) {
        LogWarning("storm \xFF");
        LogWarning("other");
        RunFor(3);
    }
    EXPECT_THAT(Posted("/log", "short_message"), ElementsAre("other", "other"));
    // With the last 3 seconds of the loop and the one in Posted, this makes 6 seconds of quiet, so
    // throttling ends.
    RunFor(2);
    LogWarning("other");
    EXPECT_THAT(Posted("/log", "short_message"), ElementsAre("other"));
}

TEST_F(Telemetry, AFailureToShipIsNotShipped) {
    StartLogShipping();
    server.OverrideHttp("/log", LocalServer::HttpAnswer{.status = 500});
    LogWarning("once");
    RunFor(30);
    // A single request in 30 seconds means that the message is not sent again and that no message
    // about the failure follows it.
    EXPECT_EQ(Posted("/log").size(), 1U);
}

TEST_F(Telemetry, AnOverrideWithABadPatternHarmsNothingAndAFalseShutdownStillEndsListening) {
    StartLogShipping();
    const auto shipping = Toolbox::Get<ILogTrackingService>();
    TrackingOverrideConfig config;
    config.LogRegExFilterOverrideActive = true;
    // The first pattern does not compile and is reported; the second still works and turns "id
    // 1234" into "id 1...". The report is itself an error message, so it is shipped ahead of the
    // warning.
    config.LogRegExFilter = {{"(", ""}, {"id (\\d)\\d+", "id $1..."}};
    shipping->ApplyTrackingOverride(config);
    EXPECT_THAT(TakeErrors(), HasSubstr("Invalid regular expression"));
    LogWarning("[Net] id 1234");
    EXPECT_THAT(Posted("/log", "short_message"), ElementsAre(HasSubstr("Invalid"), "[Net] id 1..."));

    config.LogRegExFilterOverrideActive = false;
    // Only the override is switched on here, and the shutdown value keeps its default. Log
    // messages are no longer shipped after that, but TrackCustom still sends; with false as its
    // third argument the body holds just the text, the level and the given field.
    config.EmergencyShutdownOverrideActive = true;
    shipping->ApplyTrackingOverride(config);
    LogWarning("unheard");
    shipping->TrackCustom(SysLogLevel::Notice, "custom", false, {{"_a", "b"}});
    EXPECT_THAT(Posted("/log"), ElementsAre(R"({"short_message": "custom", "level": 5, "_a": "b"})"));
}

TEST_F(Telemetry, AttributionHearsOfLevelsAndTheTutorial) {
    LogIn();
    AddServiceAsset(R"({asset: AppsFlyerService, _devKey: hush, _useUninstallTrackingForAndroid: false,
                        _shouldGetConversionData: true, _playerLevelForSpecificPlayerLevelTracking: [3],
                        _postTutorialPlaytimeTrackingPoints: [6, 30]})");
    Run("AppsFlyerInitializer:");
    EXPECT_TRUE(Scenes::Get().FindObject("AppsFlyerTrackerCallbacks"));
    const auto events = Toolbox::Get<IEventsDispatcher>();
    // Level 3 is listed in the settings, so it brings an event of its own besides the general one.
    // The second end of the tutorial brings nothing.
    for (const int level : {2, 3}) {
        events->SendEvent(MakeOwned<PlayerLevelUpEvent>(level));
        events->SendEvent<TutorialEndEvent>();
    }
    // Forty seconds pass both points: 6 seconds are reported as 0_1 minutes and 30 as 0_5.
    RunFor(40);

    std::vector<std::string> reported;
    for (const std::string& line : Split(LogText(), '\n')) {
        // The prefix is 20 characters long, so what remains is the event's name and values.
        if (line.starts_with("[Attribution] event ")) reported.push_back(line.substr(20));
    }
    EXPECT_THAT(reported,
                ElementsAre("af_level_achieved af_level=2", "af_tutorial_completion", "af_level_achieved af_level=3",
                            "vek_level3_achieved", "vek_play_time_post_tut_0_1", "vek_play_time_post_tut_0_5"));
    // The user id begins with the game, network and instance numbers that the funnel record also
    // carries. The key from the settings must not show up in the log.
    EXPECT_THAT(LogText(), testing::AllOf(HasSubstr("customer user id 51-72-1-"), Not(HasSubstr("hush"))));
}

}  // namespace
}  // namespace VEK::Pelora
