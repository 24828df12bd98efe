/*
 * Runs the client against a server in the same process, which is polled before each frame. The
 * constructor points the client at that server, opens the sample tables, adds tools and services
 * and runs the synchronous initializers. StartNetwork then gives the asynchronous ones as a task,
 * which needs frames to be stepped until it ends.
 */
#include "support/game/ConnectedTest.h"
#include "app/api/Initializers.h"
#include "app/api/LaunchOptions.h"
#include "content/api/BalancingDataContainer.h"
#include "engine/core/Clock.h"
#include "support/server/SampleTables.h"

namespace Testing {

using namespace VEK::Pelora;

namespace {

// Takes the steps by value, so the coroutine keeps them alive while it waits. The first error text
// ends the sequence, and an empty text means success.
Task<std::string> RunInOrder(std::vector<Ref<IAsyncInitializer>> steps) {
    for (const auto& step : steps) {
        if (std::string error = co_await step->InitializeAsync(); !error.empty()) co_return error;
    }
    co_return "";
}

}  // namespace

ConnectedTest::ConnectedTest()
    : server({.dataDirectory = folder.Path("server"),
              .contentDirectory = PackedSampleTables(),
              .clock = [] { return Clock::UtcMicroseconds() / 1000; },
              .recordsTraffic = true}) {
    beforeFrame = [this] { server.Poll(); };
    Global<LaunchOptions>() = {.gatewayUrl = server.Address(), .serverUrl = server.GameUrl()};

    auto tables = SampleTableSources();
    // The client's bundle is packed without the server's rules.
    tables.erase("tables/serverRules.yaml");
    AddContent(tables);
    Toolbox::AddTool(Owned(Load<BalancingDataContainer>("tables/balancing")));
    Toolbox::AddTool(questions);
    for (const std::string service : {"ScriptableApplicationInfoService", "AdvertisementService", "PlayerService",
                                      "InventoryService", "StickerService"}) {
        AddServiceAsset("{asset: " + service + "}");
    }
    AddServiceObject("NetworkService:");

    const auto steps = Spawn(R"(
        name: NetworkSteps
        MonoDeviceServiceInitializer:
        MonoLocaleServiceInitializer:
        MonoServerUrlAddressBookInitializer:
        MonoServerSelectionInitializer: {_clientGatewayUrlAddressBook: {asset: ClientGatewayUrlAddressBook}}
        MonoNetworkInitializer:)");
    for (const auto& step : steps->GetComponents<ISyncInitializer>()) EXPECT_EQ(step->Initialize(), "");
}

// The base destructor also stops the runtime, but it runs only after the server member is gone.
ConnectedTest::~ConnectedTest() {
    StopRuntime();  // before the server that it talks to
}

Task<std::string> ConnectedTest::StartNetwork() {
    return RunInOrder(Scenes::Get().FindObject("NetworkSteps")->GetComponents<IAsyncInitializer>());
}

}  // namespace Testing
