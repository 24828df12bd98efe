#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/system/Json.h"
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
        for (std::size_t& seen = _requestsSeen[path]; seen < server.HttpRequests().size(); ++seen) {
            const auto& request = server.HttpRequests()[seen];
            if (request.target.ends_with(path)) records.push_back(Json::Parse(request.body));
        }
        return records;
    }

    /// Serves the sample's content with another tracking override, as if that had been published.
    void PublishOverride(const Data& fields) {
        const std::string name = "services/trackingOverride";
        const std::string bundle =
            EncodeBundle({"trackingOverride", {{name, AssetKind::DataAsset, "TrackingOverrideConfig", fields}}});
        PackedBundle manifest = DecodeBundle(*ReadFile(Testing::BuildFolder() + "/content/Android/Android"));
        for (Data& entry : manifest.assets.front().data.Find("bundles")->Children()) {
            if (entry["name"].AsText() == "trackingOverride") entry.Set("hash", BundleHash(bundle));
        }
        server.OverrideHttp("Android/trackingOverride", LocalServer::HttpAnswer{.body = bundle});
        server.OverrideHttp("Android/Android", LocalServer::HttpAnswer{.body = EncodeBundle(manifest)});
    }

private:
    std::map<std::string, std::size_t> _requestsSeen;
};

TEST_F(Reporting, TheFunnelCountsUpFromTheStartIntoTheGame) {
    StartClient();
    WaitFor("the first record", [this] { return !server.HttpRequests().empty(); });
    RunFor(1);
    const Json first = Posted("/tracking").at(0);
    EXPECT_EQ(first["gamestate_name"].AsText() + " " + first["session_type_name"].AsText(), "APPSTART FIRST_SESSION");

    EnterGame();
    RunFor(2);
    std::vector<std::string> steps;
    std::map<int, int> countByEvent;
    for (const Json& record : Posted("/tracking")) {
        if (record["gamestate_name"].AsText() == "APPSTART") {
            steps.clear();
            countByEvent.clear();
        }
        ++countByEvent[record["eventId"].AsInt()];
        if (record["session_type_name"].AsText() != "REGULAR_SESSION") continue;
        steps.push_back(record["gamestate_name"].AsText());
        EXPECT_EQ(record["gamestate_count_session"].AsInt(), std::ssize(steps));
    }
    EXPECT_THAT(steps, Contains("GAME_JOINED"));
    EXPECT_EQ(countByEvent[133], 1);
    EXPECT_EQ(countByEvent[2], 1);
    EXPECT_EQ(Posted("/log").back()["short_message"].AsText(), "Scene Initializer End");
}

TEST_F(Reporting, TheGameStartsWhileTheEndpointsNeverAnswer) {
    server.OverrideHttp("/telemetry/", std::nullopt);
    EnterGame();
}

TEST_F(Reporting, APublishedOverrideRedirectsTrackingAndStopsLogShipping) {
    PublishOverride(Data::Map({{"_overrideActive", true},
                               {"_emergencyShutdownOverrideActive", true},
                               {"_emergencyShutdown", true},
                               {"_vekTrackingOverrideActive", true},
                               {"_vekTrackingEndpointOverrideActive", true},
                               {"_vekTrackingEndpoint", server.Address() + "/elsewhere"}}));
    server.OverrideHttp("/elsewhere", LocalServer::HttpAnswer{});
    EnterGame();
    LogWarning("unheard");
    RunFor(2);
    EXPECT_THAT(Posted("/log"), IsEmpty());
    const auto isJoin = [](const Json& record) { return record["gamestate_name"].AsText() == "GAME_JOINED"; };
    EXPECT_EQ(std::ranges::count_if(Posted("/elsewhere"), isJoin), 1);
    EXPECT_EQ(std::ranges::count_if(Posted("/tracking"), isJoin), 0);
}

}  // namespace
}  // namespace VEK::Pelora
