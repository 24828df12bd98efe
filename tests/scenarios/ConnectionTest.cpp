/*
 * Checks the messages a player gets when the connection cannot be made or breaks, and whether the
 * client then ends or recovers. Each test puts the test server into a state, starts or disturbs
 * the client, and usually answers the message through Confirm. The exit code, the sockets and the
 * requests the server has counted show the outcome.
 */
#include <gmock/gmock.h>

#include "app/api/ISaveService.h"
#include "engine/core/Application.h"
#include "farming/api/InventoryInfoMessage.h"
#include "net/api/ISendNetworkMessage.h"
#include "support/game/GameTest.h"

namespace VEK::Pelora {
namespace {

/// What the player sees of the connection. Its rules are tested without views, in tests/net.
class Connecting : public Testing::GameTest {
protected:
    // The client must still be running while the message is up. An exit code before the click
    // would mean that it ended without waiting for the player.
    void Confirm(const std::string& text, const std::string& picture) {
        WaitForText(text);
        RunFor(1);
        Photograph(picture);
        EXPECT_FALSE(Application::Get().ExitCode());
        hands.Click("MessageButton");
        RunFor(1);
    }

    // Hands back the pending request without waiting for it, so a test can act while it is still
    // unanswered.
    static auto AskForInventory() {
        return Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(InventoryInfoMessage::Create());
    }
};

TEST_F(Connecting, AClosedGatewaySaysWhyAndEndsTheClient) {
    server.SetMaintenance(true);
    for (const auto& [environment, text] :
         {std::pair("production", "being looked after"), std::pair("outdated", "out of date")}) {
        server.SetEnvironment(environment);
        StartClient();
        Confirm(text, std::string("gateway-") + environment);
        EXPECT_EQ(Application::Get().ExitCode(), 1);
        // The refusal comes from the gateway check, before any socket is opened.
        EXPECT_EQ(server.SocketCount(), 0);
    }
}

TEST_F(Connecting, WithoutAWindowAQuestionThatNobodyCanAnswerEndsTheClient) {
    // Has to be set before StartClient. No message is clicked in this test; the client has to end
    // by itself.
    launch.isHeadless = true;
    server.SetMaintenance(true);
    server.SetEnvironment("production");
    StartClient();
    ASSERT_TRUE(RunUntil([] { return Application::Get().ExitCode().has_value(); }));
    EXPECT_EQ(Application::Get().ExitCode(), 1);
    EXPECT_FALSE(IsShown("being looked after"));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("so the client ends: Server is on maintenance"));
}

TEST_F(Connecting, AnAccountThatTheServerRefusesIsReplacedByANewOne) {
    EnterGame();
    const auto save = Toolbox::Get<ISaveService>();
    save->SetString(Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId(), "forged");
    // The forged token has to be stored before the restart, which reads the login from there.
    save->Save();

    StartClient();
    Confirm("Start a new game", "account-not-found");
    WaitForText("Type your name");
    // One registration comes from EnterGame, the second from the new account.
    EXPECT_EQ(server.CountOf(CommandCode::Register), 2);
}

TEST_F(Connecting, ARequestWaitsOutAnOutageBehindTheSpinnerAndFollowsTheLogin) {
    EnterGame();
    server.GoDown();
    RunFor(1);
    const auto request = AskForInventory();
    Confirm("Reconnect", "reconnect");
    EXPECT_TRUE(hands.Find("SpinnerDialog"));

    // The server is still down at the first try, so the same question has to come up again.
    WaitForText("Reconnect");
    RunFor(1);
    server.ComeBack();
    // Clears the log, so that request 0 below is the first after the return. It must be the login,
    // with the waiting inventory request sent after it and only once.
    server.ForgetTraffic();
    hands.Click("MessageButton");
    Await(request);
    EXPECT_EQ(server.Requests().at(0).command, CommandCode::Login);
    EXPECT_EQ(server.CountOf(CommandCode::InventoryInfo), 1);
    RunFor(1);
    EXPECT_FALSE(hands.Find("SpinnerDialog"));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("The gateway check failed"));
}

TEST_F(Connecting, MaintenanceThatAReconnectFindsCanBeConfirmedOverTheSpinner) {
    EnterGame();
    server.SetMaintenance(true);
    server.ResetSockets();
    WaitForText("being looked after");
    // A request made during the message brings up the spinner. The click in Confirm must still
    // reach the button.
    AskForInventory();
    WaitForObject("SpinnerDialog");
    Confirm("being looked after", "maintenance-in-game");
    EXPECT_EQ(Application::Get().ExitCode(), 1);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("TCP Stream closed unexpectedly"));
}

}  // namespace
}  // namespace VEK::Pelora
