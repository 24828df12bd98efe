/*
 * Runs the client's connection against a local server through starts, refusals, outages and stray
 * frames. A start first asks the gateway over HTTP, then opens a socket and sends Register or
 * Login, depending on the stored token; other requests follow the login. The tests steer the
 * server by forcing, withholding or delaying answers, and play the player's part by answering the
 * dialogs. What counts as proof is the order and numbering of the requests the server saw, the
 * stored account, and the errors, which are collected from the log.
 */
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <string_view>
#include "app/api/ISaveService.h"
#include "app/api/LaunchOptions.h"
#include "app/api/SpinnerDialog.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/system/Preferences.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/InventoryInfoMessage.h"
#include "farming/api/StickerInfoMessage.h"
#include "net/api/IServerUrlAddressBookService.h"
#include "net/api/NetworkReconnectedEvent.h"
#include "net/connection/NetworkService.h"
#include "net/schema/Hex.h"
#include "net/schema/account/Login.pb.h"
#include "net/schema/account/Register.pb.h"
#include "presentation/api/IUiServiceNew.h"
#include "support/game/ConnectedTest.h"

namespace VEK::Pelora {

namespace {

using enum ErrorDialogProperties::ErrorType;
using testing::HasSubstr;

/// Hands out spinners, at once or when the test says so.
class SpinnerViews final : public Object, public IUiServiceNew {
public:
    // A view that was opened but not yet activated does not count, so this tells a spinner on
    // screen from one merely loaded.
    int Shown() const {
        return static_cast<int>(
            std::ranges::count_if(_open, [](const auto& view) { return view.second->IsActiveSelf(); }));
    }
    // A fresh source is in place before the old one completes, so a view requested by the code
    // that resumes here waits for the next call.
    void Deliver() { std::exchange(_loaded, {}).SetResult(); }

    // Has to be set before the first view is requested: calling an empty std::function throws.
    std::function<Ref<SceneObject>()> spawn;
    bool isSlow = false;
    int requests = 0;

    // Drops this class's reference to the object. An id that is not open changes nothing.
    void Close(std::int64_t id) override { _open.erase(id); }
    void Close(Ref<AUiViewNew> view) override { Close(view->InstanceInfo().Id); }
    Task<> CloseAsync(Ref<AUiViewNew>) override { return {}; }
    Task<> CloseAsync(std::int64_t) override { return {}; }
    Task<> CloseAllAsync() override { return {}; }
    void RefreshCameraOfActiveViews() override {}
    bool IsConversationEnvironmentInUse() const override { return false; }
    Ref<Engine::Camera> Camera() const override { return {}; }
    void RegisterUiElement(const Ref<UiElementIdentifier>&, Ref<UiRect>) override {}
    void UnregisterUiElement(const Ref<UiElementIdentifier>&) override {}
    Ref<UiRect> GetTransformFromUiElement(const Ref<UiElementIdentifier>&) const override { return {}; }

private:
    // The number is taken before the wait, so requests counts views that are still loading, and
    // two slow requests keep ids of their own.
    Task<Ref<AUiViewNew>> OpenViewAsync(ViewRequest) override {
        const int id = ++requests;
        if (isSlow) co_await _loaded.GetTask();
        const auto view = (_open[id] = spawn())->GetComponent<AUiViewNew>();
        view->SetInstanceInfo({id});
        co_return view;
    }
    Ref<AUiViewNew> FindOpenView(const std::string&) const override { return {}; }

    std::map<std::int64_t, Ref<SceneObject>> _open;
    CompletionSource<> _loaded;
};

class Connection : public Testing::ConnectedTest {
protected:
    // Puts the spinner views into the toolbox before any test starts the network, and counts the
    // reconnect events. The first login of a start raises none, so the count begins at 0 after
    // LogIn.
    Connection() {
        Toolbox::AddTool(spinners);
        spinners->spawn = [this] {
            // The object starts inactive, so that it shows up in Shown() only once the client has
            // switched it on.
            const auto object = Spawn("active: false");
            object->AddComponent<SpinnerDialog>();
            return object;
        };
        Toolbox::Get<IEventsDispatcher>()->AddListener<NetworkReconnectedEvent>([this] { ++reconnects; });
    }

    auto Ask() { return Send(InventoryInfoMessage::Create()); }
    // Waits for the end and returns the failure's message, or an empty text on success, so that
    // either outcome can be compared as text.
    std::string FailureOf(const AnyTask& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Failure() ? MessageOf(task.Failure()) : "";
    }
    // Waits for an open dialog and returns the newest one without answering it. A second call in a
    // row therefore sees the same dialog; the test has to confirm or answer it to get on.
    ErrorDialogProperties NextQuestion() {
        EXPECT_TRUE(RunUntil([&] { return questions->IsOpen(); }));
        return questions->asked.at(questions->asked.size() - 1);
    }
    std::string Token() {
        return Toolbox::Get<ISaveService>()->GetString(Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId());
    }
    /// As "Login#3".
    std::vector<std::string> Traffic() const {
        std::vector<std::string> traffic;
        for (const auto& request : server.Requests())
            traffic.push_back(ToString(request.command) + "#" + std::to_string(request.sequenceNumber));
        return traffic;
    }

    const Owned<SpinnerViews> spinners = MakeOwned<SpinnerViews>();
    int reconnects = 0;
};

TEST_F(Connection, TheFirstStartRegistersAndTheNextLogsInWithWhatItStored) {
    LogIn();
    EXPECT_THAT(server.HttpRequests().at(0).target,
                testing::StartsWith("/get/gameId/51/platform/android/clientVersion/"));
    EXPECT_EQ(Toolbox::Get<IServerUrlAddressBookService>()->HostUrl(), "ws://127.0.0.1");
    // A new start counts its requests from 1 again, hence Login#1 below. A reconnect within one
    // start goes on counting instead.
    LogIn();

    ASSERT_THAT(Traffic(), testing::ElementsAre("Register#1", "Login#1"));
    const auto registration = Protobuf::Parse<Protobuf::Account::RegisterRequest>(server.Requests()[0].data);
    EXPECT_EQ(std::tuple(registration.platformtype(), registration.devicetype(), registration.uniquedeviceid().size()),
              std::tuple(2, 4, 64U));
    const auto login = Protobuf::Parse<Protobuf::Account::LoginRequest>(server.Requests()[1].data);
    // The login has to carry what the answer to Register stored, and the same tracking id that the
    // registration sent.
    EXPECT_EQ(login.playerid(), Toolbox::Get<IPlayerService>()->PlayerId());
    EXPECT_EQ(login.authtoken(), Token());
    EXPECT_EQ(login.trackingid(), registration.trackingid());
}

// A client killed between two saves would keep an id without its token, and register yet another account next time.
TEST_F(Connection, ANewAccountIsStoredInOneSave) {
    // Holding the answer back opens a gap in which the watch can be set up, so that saves made
    // earlier in the start are not counted.
    server.WithholdAnswer(CommandCode::Register);
    const auto start = StartNetwork();
    ASSERT_TRUE(RunUntil([&] { return !server.Requests().empty(); }));
    // Non-blocking, so the read loop below ends when no event is left; otherwise it would wait for
    // another save.
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Reports files renamed into the folder, so a save that moves a finished file into place
    // counts once, however many writes went into it.
    inotify_add_watch(watcher, Application::Get().dataFolder.c_str(), IN_MOVED_TO);
    server.ReleaseAnswers();
    EXPECT_EQ(Await(start), "");

    int saves = 0;
    // The buffer is read as inotify_event records, so it needs their alignment.
    alignas(inotify_event) char events[4096];
    for (ssize_t size; (size = read(watcher, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && std::string_view(event->name) == "preferences.json") ++saves;
            // Records vary in length: a fixed header is followed by len bytes of name, and both
            // have to be skipped to reach the next one.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watcher);
    EXPECT_EQ(saves, 1);
    const std::string onDisk = ReadFile(Global<Preferences>().File().Path()).value_or("");
    EXPECT_THAT(onDisk, HasSubstr(Toolbox::Get<ISaveKeyService>()->KeyForPlayerId()));
    EXPECT_THAT(onDisk, HasSubstr(Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId()));
}

TEST_F(Connection, ARegisterThatTimesOutStoresNothingAndTheNextStartRegistersAgain) {
    server.WithholdAnswer(CommandCode::Register);
    EXPECT_THAT(FailureOf(StartNetwork()), HasSubstr("No response received for request"));
    const auto save = Toolbox::Get<ISaveService>();
    const auto keys = Toolbox::Get<ISaveKeyService>();
    EXPECT_FALSE(save->HasKey(keys->KeyForLoginTokenId()) || save->HasKey(keys->KeyForPlayerId()));
    EXPECT_THAT(ReadFile(Global<Preferences>().File().Path()).value_or(""),
                testing::Not(HasSubstr(keys->KeyForPlayerId())));

    // The late answer belongs to the start that gave up. The new start has to register for itself
    // and must not pick up that account.
    server.ReleaseAnswers();
    LogIn();
    EXPECT_EQ(server.Requests().back().command, CommandCode::Register);
    EXPECT_NE(Token(), "");
}

TEST_F(Connection, AnAccountIdStoredAsANumberStillLogsIn) {
    LogIn();
    const auto save = Toolbox::Get<ISaveService>();
    const auto keys = Toolbox::Get<ISaveKeyService>();
    const std::int64_t account = save->GetLong(keys->KeyForPlayerId());
    // Puts the id back as an integer where the login leaves a text. The next start has to read it
    // all the same, and to store it as text again.
    save->SetInt(keys->KeyForPlayerId(), static_cast<int>(account));
    LogIn();
    const auto login = Protobuf::Parse<Protobuf::Account::LoginRequest>(server.Requests().back().data);
    EXPECT_EQ(login.playerid(), account);
    EXPECT_EQ(save->GetString(keys->KeyForPlayerId()), std::to_string(account));
}

TEST_F(Connection, ARefusedAccountIsReplacedButAnyOtherRefusalOnlyRetried) {
    LogIn();
    const std::int64_t firstId = Toolbox::Get<IPlayerService>()->PlayerId();
    // Two refusals in a row: the first login meets the forced ServiceUnavailable, and the retry
    // reaches the real check, which rejects the forged token.
    Toolbox::Get<ISaveService>()->SetString(Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId(), "forged");
    server.ForceStatus(CommandCode::Login, StatusCode::ServiceUnavailable);
    const auto start = StartNetwork();

    // An unavailable server says nothing about the account, so the player is offered a reconnect,
    // and the stored data stays.
    EXPECT_EQ(NextQuestion().ErrorTextType, Reconnect);
    questions->Confirm();
    EXPECT_EQ(NextQuestion().ErrorTextType, AccountNotFound);
    EXPECT_EQ(NextQuestion().Message, "Login failed with AccessDenied. Response was { }");
    // The refused token is still stored while the question is open; it takes the confirmation to
    // replace the account.
    EXPECT_EQ(Token(), "forged");
    questions->Confirm();

    EXPECT_EQ(Await(start), "");
    EXPECT_NE(Toolbox::Get<IPlayerService>()->PlayerId(), firstId);
}

TEST_F(Connection, OnlyAStoredTokenMakesTheStartLogInAndARegisterReplacesTheStoredPlayerId) {
    LogIn();
    const auto save = Toolbox::Get<ISaveService>();
    const auto keys = Toolbox::Get<ISaveKeyService>();
    // An empty optional means that the key is deleted, which differs from the case of a key that
    // holds an empty text.
    struct Stored {
        const char* name;
        std::optional<std::string> token;
        std::optional<std::int64_t> playerId;
        CommandCode sent;
    };
    // The cases are built before the loop, so the first two hold the account of the login above.
    // The later rounds overwrite the store, but not these copies.
    const std::vector<Stored> cases{
        {"the account as the last start left it", Token(), save->GetLong(keys->KeyForPlayerId()), CommandCode::Login},
        {"an empty token", "", save->GetLong(keys->KeyForPlayerId()), CommandCode::Register},
        {"a player id but no token", std::nullopt, 99, CommandCode::Register},
        {"neither", std::nullopt, std::nullopt, CommandCode::Register},
    };
    for (const Stored& stored : cases) {
        SCOPED_TRACE(stored.name);
        stored.token ? save->SetString(keys->KeyForLoginTokenId(), *stored.token)
                     : save->DeleteKey(keys->KeyForLoginTokenId());
        stored.playerId ? save->SetLong(keys->KeyForPlayerId(), *stored.playerId)
                        : save->DeleteKey(keys->KeyForPlayerId());
        LogIn();

        ASSERT_EQ(server.Requests().back().command, stored.sent);
        const auto answered = Toolbox::Get<IPlayerService>()->PlayerId();
        // Whichever request was sent, the id in the store has to agree with the one in use
        // afterwards.
        EXPECT_EQ(save->GetLong(keys->KeyForPlayerId()), answered);
        EXPECT_THAT(Token(), testing::Not(testing::IsEmpty()));
        if (stored.sent == CommandCode::Login) {
            const auto login = Protobuf::Parse<Protobuf::Account::LoginRequest>(server.Requests().back().data);
            EXPECT_EQ(std::pair(login.playerid(), login.authtoken()), std::pair(*stored.playerId, *stored.token));
            EXPECT_EQ(answered, *stored.playerId);
        } else {
            // Where an id was stored, the new one has to differ from it; where none was, it has to
            // differ from 0.
            EXPECT_NE(answered, stored.playerId.value_or(0));
        }
    }
}

TEST_F(Connection, ARefusedAccountIsForgottenOnDiskOnlyWhenThePlayerSaysSo) {
    LogIn();
    const auto save = Toolbox::Get<ISaveService>();
    const auto keys = Toolbox::Get<ISaveKeyService>();
    const std::int64_t account = save->GetLong(keys->KeyForPlayerId());
    save->SetString(keys->KeyForLoginTokenId(), "forged");
    const auto start = StartNetwork();
    EXPECT_EQ(NextQuestion().ErrorTextType, AccountNotFound);
    // Declining keeps the account: the same id and token are sent once more, are refused again,
    // and the question comes back.
    questions->Answer(false);

    EXPECT_EQ(NextQuestion().ErrorTextType, AccountNotFound);
    EXPECT_EQ(std::pair(save->GetLong(keys->KeyForPlayerId()), Token()), std::pair(account, std::string("forged")));
    const auto again = Protobuf::Parse<Protobuf::Account::LoginRequest>(server.Requests().back().data);
    EXPECT_EQ(std::pair(again.playerid(), again.authtoken()), std::pair(account, std::string("forged")));

    // Stops the client between forgetting the old account and receiving the new one, the moment at
    // which the file on disk holds neither.
    server.WithholdAnswer(CommandCode::Register);
    questions->Confirm();
    ASSERT_TRUE(RunUntil([&] { return server.Requests().back().command == CommandCode::Register; }));
    // The forgotten account is kept, in case the server was wrong.
    const std::string kept =
        ReadFile(Application::Get().dataFolder + "/kept-preferences/preferences.json").value_or("");
    EXPECT_THAT(kept, HasSubstr(keys->KeyForLoginTokenId()));
    EXPECT_THAT(kept, HasSubstr(std::to_string(account)));
    EXPECT_THAT(LogText(), HasSubstr("The stored account is forgotten, as asked; it is kept in "));
    const std::string onDisk = ReadFile(Global<Preferences>().File().Path()).value_or("");
    // The host is still there, so the account's keys were taken out and the rest of the
    // preferences stayed.
    EXPECT_THAT(onDisk, HasSubstr("LAST_CONNECTED_HOST"));
    EXPECT_THAT(onDisk, testing::Not(HasSubstr(keys->KeyForPlayerId())));
    EXPECT_THAT(onDisk, testing::Not(HasSubstr(keys->KeyForLoginTokenId())));
    server.ReleaseAnswers();
    EXPECT_EQ(Await(start), "");
    EXPECT_NE(save->GetLong(keys->KeyForPlayerId()), account);
}

TEST_F(Connection, AnAnswerThatNamesNoAccountStoresNothing) {
    const auto save = Toolbox::Get<ISaveService>();
    const auto keys = Toolbox::Get<ISaveKeyService>();
    // The status is Ok, but no payload comes with it, so success alone must not be taken for an
    // account.
    server.ForceStatus(CommandCode::Register, StatusCode::Ok);
    EXPECT_EQ(FailureOf(StartNetwork()), "The login answer names no account");
    EXPECT_EQ(Token(), "");
    LogIn();
    const std::pair account(save->GetLong(keys->KeyForPlayerId()), Token());

    // A reconnect that it answers fails, and the next one logs in with the stored account.
    server.ForceStatus(CommandCode::Login, StatusCode::Ok, Hex("18 07"));
    // Breaks the connection so that the client logs in by itself. The forced answer spoils one
    // attempt and the following one succeeds, so a single reconnect is counted.
    server.ResetSockets();
    ASSERT_TRUE(RunUntil([&] { return reconnects == 1; }, 5));
    EXPECT_THAT(TakeErrors(), HasSubstr("The login answer names no account"));
    // Both the store and the player service must still name the old account after the unusable
    // answer.
    EXPECT_EQ(std::pair(save->GetLong(keys->KeyForPlayerId()), Token()), account);
    EXPECT_EQ(Toolbox::Get<IPlayerService>()->PlayerId(), account.first);
    EXPECT_EQ(FailureOf(Ask()), "");
}

// Each parameter pairs an environment name with the dialog it should lead to. The server reports
// maintenance in both cases, so the environment alone makes the difference.
class ClosedGateway : public Connection,
                      public testing::WithParamInterface<std::pair<const char*, ErrorDialogProperties::ErrorType>> {};

TEST_P(ClosedGateway, ShowsItsDialogOpensNoSocketAndQuits) {
    server.SetEnvironment(GetParam().first);
    server.SetMaintenance(true);
    const auto start = StartNetwork();
    EXPECT_EQ(NextQuestion().ErrorTextType, GetParam().second);
    // The dialog does not quit by itself; the exit code appears once the player has confirmed.
    EXPECT_FALSE(Application::Get().ExitCode());
    questions->Confirm();

    EXPECT_EQ(Application::Get().ExitCode(), 1);
    // The start is left pending: the client is quitting, so the caller sees neither success nor
    // failure.
    EXPECT_FALSE(start.IsCompleted());
    EXPECT_EQ(server.SocketCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, ClosedGateway,
                         testing::Values(std::pair("approval", Maintenance), std::pair("Production", ClientOutdated)));

TEST_F(Connection, AGatewayThatFailsOrSaysNothingFailsTheCheck) {
    using Answer = LocalServer::HttpAnswer;
    // Four ways to get no usable answer: an error status, a body that is not JSON, JSON of the
    // wrong shape, and, with the empty optional, no reply at all.
    for (const std::optional<Answer>& answer :
         {std::optional<Answer>({500, R"({"error": 1})"}), {{200, "<html>"}}, {{200, "[]"}}, {}}) {
        server.OverrideHttp("/get/", answer);
        EXPECT_THAT(FailureOf(StartNetwork()), HasSubstr("The gateway check failed"));
    }
    // These failures go to the caller of the start, without a dialog.
    EXPECT_TRUE(questions->asked.empty());

    // A 503 whose body names an environment is accepted, so the status alone does not fail the
    // check.
    server.OverrideHttp("/get/", Answer{503, R"({"environment": "production"})"});
    LogIn();
}

TEST_F(Connection, AFailedConnectNamesTheAddress) {
    Global<LaunchOptions>().serverUrl = "ws://127.0.0.1:1/x";  // nothing listens on port 1
    EXPECT_EQ(FailureOf(StartNetwork()), "Failed to connect to server ws://127.0.0.1:1/x: Connection refused");
    EXPECT_THAT(TakeErrors(), HasSubstr("Connection refused"));

    // The gateway is asked before the socket is opened, so its failure now comes first. It names
    // the server's own address, as the launch option changed the socket's address alone.
    server.OverrideHttp("/get/", LocalServer::HttpAnswer{500, "<html>"});
    EXPECT_THAT(FailureOf(StartNetwork()), testing::StartsWith("The gateway check failed for " + server.Address()));
}

TEST_F(Connection, AnIdleConnectionThatBreaksOrFallsSilentIsMendedUnseen) {
    LogIn();
    // A reset is noticed at once. Silence, further down, leaves the sockets open, so the client
    // can tell it only by the time without a message.
    server.ResetSockets();
    ASSERT_TRUE(RunUntil([&] { return reconnects == 1; }, 1));
    EXPECT_THAT(TakeErrors(), HasSubstr("TCP Stream closed unexpectedly"));
    server.SilenceSockets();
    ASSERT_TRUE(RunUntil([&] { return reconnects == 2; }, 12));
    EXPECT_THAT(TakeErrors(), HasSubstr("No message received in the given time!"));

    EXPECT_EQ(FailureOf(Ask()), "");
    // The numbers run on across reconnects: each of the two mended breaks took one Login, and the
    // new request follows as number 4.
    EXPECT_THAT(Traffic(), testing::ElementsAre("Register#1", "Login#2", "Login#3", "InventoryInfo#4"));
    // One gateway check for the start and one for each of the two reconnects.
    EXPECT_EQ(server.HttpRequests().size(), 3U);
    // No request was waiting, so the player saw neither a dialog nor a spinner.
    EXPECT_TRUE(questions->asked.empty() && spinners->requests == 0);
}

TEST_F(Connection, RequestsWaitOutAnOutageBehindOneSpinnerAndFollowTheLogin) {
    LogIn();
    server.GoDown();
    RunFor(1);
    // Both requests are made while the server is down. They have to wait, not fail, and share one
    // spinner.
    const auto first = Ask();
    const auto second = Ask();
    EXPECT_EQ(NextQuestion().ErrorTextType, Reconnect);
    EXPECT_EQ(spinners->Shown(), 1);
    questions->Confirm();

    // A refused login is one more failed attempt.
    NextQuestion();
    // The server is back before the player confirms, so the next attempt gets past the gateway and
    // fails at the forced login status.
    server.ComeBack();
    server.ForceStatus(CommandCode::Login, StatusCode::InternalServerError);
    questions->Confirm();
    EXPECT_THAT(NextQuestion().Message, HasSubstr("Login failed with InternalServerError"));
    questions->Confirm();

    EXPECT_EQ(FailureOf(first) + FailureOf(second), "");
    // Login#2 is the refused one and Login#3 the accepted one. The waiting requests are numbered 4
    // and 5, after the login, though they were made before it.
    EXPECT_THAT(Traffic(),
                testing::ElementsAre("Register#1", "Login#2", "Login#3", "InventoryInfo#4", "InventoryInfo#5"));
    EXPECT_EQ(std::pair(spinners->requests, spinners->Shown()), std::pair(1, 0));
    EXPECT_THAT(TakeErrors(), HasSubstr("The gateway check failed"));
}

TEST_F(Connection, ACleanCloseIsSilentUntilARequestFindsIt) {
    LogIn();
    // Unlike a reset, an orderly close is neither logged nor mended for 15 seconds; the next
    // request brings it to light.
    server.CloseSockets();
    RunFor(15);
    EXPECT_EQ(TakeErrors(), "");

    const auto lost = Ask();
    EXPECT_EQ(NextQuestion().Message, "TCP Stream closed unexpectedly");
    questions->Confirm();
    // The request that met the closed socket is given up after its time limit. The reconnect does
    // not send it again, since the server might have handled it already.
    EXPECT_EQ(FailureOf(lost), "No response received for request [InventoryInfo] in 11 seconds");
    EXPECT_EQ(FailureOf(Ask()), "");
    // The one request counted is the second Ask.
    EXPECT_EQ(server.CountOf(CommandCode::InventoryInfo), 1) << "never resent";
    // Empties the collected errors, which this break was bound to produce.
    TakeErrors();
}

TEST_F(Connection, ASpinnerThatArrivesForAnEarlierLockIsNeverShown) {
    const auto lock = MakeOwned<ReconnectionAwaiter>();
    // Both spinners are now held back until Deliver, so the first is still loading when its lock
    // is released.
    spinners->isSlow = true;
    lock->Lock();
    lock->DisplaySpinner();
    lock->Unlock();
    lock->Lock();
    lock->DisplaySpinner();
    // Completes both requests together. The first finds its lock over and stays hidden, so one
    // spinner shows instead of two.
    spinners->Deliver();
    EXPECT_EQ(spinners->Shown(), 1);
    lock->Unlock();
    EXPECT_EQ(spinners->Shown(), 0);
}

TEST_F(Connection, StrayFramesAndLateAnswersHarmNothing) {
    LogIn();
    // A text frame, bytes that are no envelope, and a push with an unreadable payload: the last
    // two are logged, and the connection survives them all.
    server.SendText("hello");
    server.SendBinary("\xFF\xFF");
    server.Push(CommandCode::QuestTaskUpdate, "\xFF");
    server.WithholdAnswer(CommandCode::InventoryInfo);
    const auto unanswered = Ask();
    // A push with the same command is not the answer to the waiting request, which still times
    // out.
    server.Push(CommandCode::InventoryInfo, "");
    EXPECT_THAT(FailureOf(unanswered), HasSubstr("No response received"));
    // The answer now comes too late for its request and is dropped, so the inventory stays at 0.
    server.ReleaseAnswers();
    RunFor(1);
    EXPECT_EQ(Toolbox::Get<IInventoryService>()->GetItemAmount(1), 0);
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(HasSubstr("Malformed Response"), HasSubstr("Malformed QuestTaskUpdateResponse"),
                               HasSubstr("unhandled push message from server Command[InventoryInfo] StatusCode[200]")));

    // The delayed answer is overtaken by that of a later request. Answers find their requests by
    // sequence number, so each caller still gets its own.
    server.DelayAnswer(CommandCode::InventoryInfo, 500);
    const auto slow = Ask();
    EXPECT_EQ(Await(Send(StickerInfoMessage::Create())).stickerid(0), 1);
    EXPECT_FALSE(slow.IsCompleted());
    EXPECT_EQ(Await(slow).item(0).amount(), 5);
    EXPECT_EQ(reconnects, 0);
}

TEST_F(Connection, ARefusalReachesTheCallerAndAppliesNothing) {
    LogIn();
    // The refusal carries a readable inventory, 9 of item 1. It appears in the failure's message
    // but must not reach the inventory, which stays at 0.
    server.ForceStatus(CommandCode::InventoryInfo, StatusCode{404}, Hex("0A 04 08 01 10 09"));
    EXPECT_EQ(FailureOf(Ask()),
              R"(InventoryInfo failed with 404. Response was { "item": [ { "typeId": 1, "amount": "9" } ] })");
    EXPECT_EQ(Toolbox::Get<IInventoryService>()->GetItemAmount(1), 0);

    server.ForceStatus(CommandCode::InventoryInfo, StatusCode::Undefined);
    // Nobody holds a task here, so the failure can surface only in the log.
    Toolbox::Get<ISendAndForgetNetworkMessage>()->SendAndForgetNetworkMessage(InventoryInfoMessage::Create());
    RunFor(1);
    EXPECT_THAT(TakeErrors(), HasSubstr("InventoryInfo failed with Undefined"));
}

TEST_F(Connection, AnAnswerReachesItsCallerAtTheNextLook) {
    LogIn();
    const auto answer = Ask();
    // Nine frames of a millisecond are too few and eleven are enough, so the look that hands over
    // the answer falls about 10 milliseconds after the request, not in the frame in which the
    // answer arrives.
    Step(9, 0.001f);
    EXPECT_FALSE(answer.IsCompleted());
    Step(2, 0.001f);
    EXPECT_TRUE(answer.Succeeded());
}

}  // namespace

}  // namespace VEK::Pelora
