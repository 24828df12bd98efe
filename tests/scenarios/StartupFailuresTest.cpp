/*
 * Starts the client against addresses where nothing answers and against a server that refuses the
 * login, then checks the dialog, the exit code and the stored account. A test usually makes an
 * account with a working start, changes the launch options or forces a status, and starts the
 * client again. With a window the client waits for a press, while a headless one ends by itself
 * with exit code 1. The account read back from the save service shows whether a failure has cost
 * the player the game.
 */
#include <gmock/gmock.h>

#include "app/api/ISaveService.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "farming/api/InventoryInfoMessage.h"
#include "net/api/ISendNetworkMessage.h"
#include "support/game/GameTest.h"

namespace VEK::Pelora {
namespace {

using Protobuf::CommandCode;
using Protobuf::StatusCode;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kNobody = "127.0.0.1:1";  // nothing listens on port 1

/// What the player is told when the client cannot get going, in a window and without one, and what is kept.
class StartupFailures : public Testing::GameTest {
protected:
    struct Dialog {
        std::string title, content, details, button;
    };

    /// The message dialog on the screen; its details are empty while they are hidden.
    static Dialog Shown() {
        // A part that is missing and one that is inactive both read as "", so a test can compare
        // the whole dialog without asking first what is shown.
        const auto text = [](const std::string& part) {
            const auto object = Testing::Hands::Find("MessageDialog/" + part);
            return object && object->IsActiveInHierarchy() ? object->GetComponent<Label>()->Text() : std::string();
        };
        return {text("Title"), text("Description"), text("Details"), text("Caption")};
    }

    /// Runs a client as far as its first login, so that there is an account to lose.
    void MakeAnAccount() {
        // Uses the launch options as they stand, so it has to run before a test points them at a
        // dead address. The wait covers the saved token too, because the request reaches the
        // server before its answer is stored.
        StartClient();
        WaitFor("the account", [this] { return server.CountOf(CommandCode::Register) > 0 && !Stored().token.empty(); });
        account = Stored();
    }

    struct Account {
        std::string playerId, token;
        // The defaulted comparison covers both fields and also provides the != used when waiting
        // for a new account.
        bool operator==(const Account&) const = default;
    };
    static Account Stored() {
        const auto save = Toolbox::Get<ISaveService>();
        const auto keys = Toolbox::Get<ISaveKeyService>();
        return {save->GetString(keys->KeyForPlayerId()), save->GetString(keys->KeyForLoginTokenId())};
    }

    void WaitForTheDialog() {
        WaitForObject("MessageDialog/MessageButton");
        RunFor(1);
    }
    /// Logs the stored account in again, which the server refuses with `status`, and says what the player is asked.
    Dialog DialogOfARefusedLogin(StatusCode status) {
        // The account is made while logins still succeed. The refusal is set up afterwards, so
        // that it meets the second start.
        MakeAnAccount();
        server.ForceStatus(CommandCode::Login, status);
        StartClient();
        WaitForTheDialog();
        return Shown();
    }
    void PressTheButton() {
        hands.Click("MessageButton");
        RunFor(1);
    }
    bool HasEnded() {
        return RunUntil([] { return Application::Get().ExitCode().has_value(); }, 20);
    }

    Account account;
    // Copied when the fixture is built, before a test changes anything. The loops assign it back
    // to launch, so that one round's dead address does not remain in the next.
    const LaunchOptions reachable = launch;
};

/// A server, gateway or content address where nothing answers.
struct Unreachable {
    std::string name, address;
    // Points to the member of LaunchOptions that the address replaces, which lets one loop body
    // serve different options.
    std::string LaunchOptions::* option;
};

// The order matters: the test of the fatal dialog takes the server and the gateway by index 0 and
// 1. A content failure shows the fallback dialog and has its own test.
const Unreachable kUnreachable[] = {
    {"server", std::string("ws://") + kNobody + "/x", &LaunchOptions::serverUrl},
    {"gateway", std::string("http://") + kNobody, &LaunchOptions::gatewayUrl},
    {"content", std::string("http://") + kNobody, &LaunchOptions::contentUrl},
};

TEST_F(StartupFailures, AServerOrGatewayWhereNobodyAnswersIsAFatalDialogThatNamesItAndQuitsOnThePress) {
    MakeAnAccount();
    for (const Unreachable& where : {kUnreachable[0], kUnreachable[1]}) {
        SCOPED_TRACE(where.name);
        launch = reachable;
        launch.*where.option = where.address;
        StartClient();
        WaitForTheDialog();
        const Dialog dialog = Shown();
        EXPECT_EQ(dialog.title, "Something went wrong");
        EXPECT_THAT(dialog.content, StartsWith(" - ")) << "a fatal error has no additional message";
        EXPECT_THAT(dialog.content, HasSubstr(kNobody));
        EXPECT_EQ(dialog.details, "");
        EXPECT_EQ(dialog.button, "Quit");
        // Waiting three more seconds shows that the dialog does not quit by itself after a while.
        RunFor(3);
        EXPECT_FALSE(Application::Get().ExitCode()) << "only the press quits";

        PressTheButton();
        // The exit code is an optional, and an empty one is unequal to 1, so a client that is
        // still running fails here as well.
        EXPECT_EQ(Application::Get().ExitCode(), 1);
        EXPECT_TRUE(Testing::Hands::Find("MessageDialog/MessageButton"))
            << "a fatal dialog stays until the client has gone";
        EXPECT_EQ(Stored(), account);
        TakeErrors();
    }
}

TEST_F(StartupFailures, TheFailedConnectSaysWhereItTriedBeforeWhatWentWrong) {
    launch.serverUrl = std::string("ws://") + kNobody + "/x";
    StartClient();
    WaitForTheDialog();
    // Compares the whole text, since the order is the point: the address comes first and the
    // reason after it.
    EXPECT_EQ(Shown().content,
              std::string(" - Failed to connect to server ws://") + kNobody + "/x: Connection refused");
    EXPECT_THAT(TakeErrors(), HasSubstr("Connection refused"));
}

TEST_F(StartupFailures, WithoutContentTheFallbackDialogNamesTheAddressAndQuitsOnThePress) {
    launch.contentUrl = std::string("http://") + kNobody;
    StartClient();
    WaitForObject("FallbackErrorDialog/AcceptButton");
    RunFor(3);
    const std::string message = Testing::Hands::Find("FallbackErrorDialog/Message")->GetComponent<Label>()->Text();
    EXPECT_THAT(message, StartsWith(" - Failed downloading bundle "));
    EXPECT_THAT(message, HasSubstr(kNobody));
    EXPECT_TRUE(IsShown("Exit")) << "the error type's name";
    EXPECT_FALSE(Application::Get().ExitCode());

    hands.Click("AcceptButton");
    RunFor(1);
    EXPECT_EQ(Application::Get().ExitCode(), 1);
    EXPECT_THAT(TakeErrors(), HasSubstr(kNobody));
}

TEST_F(StartupFailures, AReconnectThatCannotReachTheServerAsksAgainSayingWhereItTried) {
    EnterGame();
    server.GoDown();
    RunFor(1);
    // Sent while the server is down, which brings up the dialog. The task is kept, because the
    // same request must still complete after the reconnect.
    const auto request = Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(InventoryInfoMessage::Create());
    WaitForTheDialog();
    EXPECT_EQ(Shown().button, "Reconnect");
    PressTheButton();

    // The first press has tried and failed, so this is a second dialog. It carries the address in
    // its details, below the general explanation.
    WaitForTheDialog();
    const Dialog dialog = Shown();
    EXPECT_EQ(dialog.content, "The connection to the server was lost.");
    EXPECT_THAT(dialog.details, StartsWith("The gateway check failed for " + server.Address() + "/get/"));
    EXPECT_EQ(dialog.button, "Reconnect");
    // The server must be back before the press, or the attempt would end in yet another dialog.
    server.ComeBack();
    PressTheButton();
    Await(request);
    EXPECT_FALSE(Application::Get().ExitCode());
    TakeErrors();
}

TEST_F(StartupFailures, WithoutAWindowAnAddressWhereNobodyAnswersEndsTheClientAtOnceAndKeepsTheAccount) {
    MakeAnAccount();
    for (const Unreachable& where : kUnreachable) {
        SCOPED_TRACE(where.name);
        launch = reachable;
        launch.isHeadless = true;
        launch.*where.option = where.address;
        StartClient();
        // Stops the test if the client goes on running, as the checks below describe one that has
        // ended.
        ASSERT_TRUE(HasEnded());
        EXPECT_EQ(Application::Get().ExitCode(), 1);
        EXPECT_FALSE(Scenes::Get().FindObject("MessageDialog"));
        EXPECT_FALSE(Scenes::Get().FindObject("FallbackErrorDialog"));
        const std::string errors = TakeErrors();
        EXPECT_THAT(errors, HasSubstr("the client ends"));
        EXPECT_THAT(errors, HasSubstr(where.address));
        EXPECT_EQ(Stored(), account);
    }
}

TEST_F(StartupFailures, ARefusedAccountIsForgottenOnlyWhenThePlayerSaysSo) {
    const Dialog dialog = DialogOfARefusedLogin(StatusCode::AccessDenied);
    EXPECT_EQ(dialog.title, "Game not found");
    EXPECT_EQ(dialog.content, "The server does not know the game that was saved on this device.");
    EXPECT_THAT(dialog.details, StartsWith("Login failed with "));
    EXPECT_THAT(dialog.details, HasSubstr(". Response was "));
    EXPECT_EQ(dialog.button, "Start a new game");
    RunFor(3);
    EXPECT_EQ(Stored(), account) << "nothing is forgotten before the press";
    EXPECT_EQ(server.CountOf(CommandCode::Register), 1);

    PressTheButton();
    // Between forgetting the old account and saving the new one the token is empty, and that state
    // differs from the old account too. Both conditions are needed to wait for the new one.
    WaitFor("the new account", [this] { return !Stored().token.empty() && Stored() != account; });
    EXPECT_EQ(server.CountOf(CommandCode::Register), 2);
    EXPECT_FALSE(Application::Get().ExitCode());
}

TEST_F(StartupFailures, AnyOtherRefusalOfTheLoginAsksToReconnectAndLogsInAgainWithTheSameAccount) {
    const Dialog dialog = DialogOfARefusedLogin(StatusCode::Banned);
    EXPECT_EQ(dialog.title, "Something went wrong");
    EXPECT_EQ(dialog.content, "The connection to the server was lost.");
    EXPECT_THAT(dialog.details, StartsWith("Login failed with "));
    EXPECT_EQ(dialog.button, "Reconnect");
    // Counted before the press, so that exactly one further login can be told apart from those of
    // the two starts.
    const int logins = server.CountOf(CommandCode::Login);

    PressTheButton();
    WaitFor("the second login", [&] { return server.CountOf(CommandCode::Login) == logins + 1; });
    RunFor(1);
    EXPECT_FALSE(Application::Get().ExitCode());
    EXPECT_EQ(server.CountOf(CommandCode::Register), 1);
    // Compares the player id alone, so the token may change with the login.
    EXPECT_EQ(Stored().playerId, account.playerId);
}

TEST_F(StartupFailures, WithoutAWindowARefusedLoginEndsTheClientAndForgetsNothing) {
    MakeAnAccount();
    // With a window these two lead to different questions, a new game or a reconnect. Without one
    // both must end the client and leave the account as it was.
    for (const StatusCode status : {StatusCode::AccessDenied, StatusCode::Banned}) {
        SCOPED_TRACE(static_cast<int>(status));
        server.ForceStatus(CommandCode::Login, status);
        launch.isHeadless = true;
        StartClient();
        ASSERT_TRUE(HasEnded());
        EXPECT_EQ(Application::Get().ExitCode(), 1);
        EXPECT_FALSE(Scenes::Get().FindObject("MessageDialog"));
        EXPECT_THAT(TakeErrors(), HasSubstr("Login failed with "));
        EXPECT_EQ(Stored(), account);
        EXPECT_EQ(server.CountOf(CommandCode::Register), 1) << "no new account was made";
    }
}

}  // namespace
}  // namespace VEK::Pelora
