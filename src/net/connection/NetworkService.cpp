/*
 * Keeps a logged-in connection to the game server and hides its breaks from callers. Start-up
 * opens the socket and registers or logs in; later, an error text from the sender reaches
 * OnError(), which locks, waits, reconnects and logs in again, round after round until an attempt
 * succeeds. SendAsync() holds requests back at that lock, while the login goes straight to the
 * sender. The attempt flag keeps errors during a connect from starting another, and the counts of
 * pending requests and failed attempts decide whether a spinner is asked for and how long a round
 * waits.
 */
#include "net/connection/NetworkService.h"
#include <algorithm>
#include "app/api/IErrorService.h"
#include "app/api/ISaveService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "app/api/WaitInstructionAwaiter.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/ScopeExit.h"
#include "engine/network/NetworkErrorText.h"
#include "net/account/AccountMessages.h"
#include "net/api/IServerUrlAddressBookService.h"
#include "net/api/NetworkReconnectedEvent.h"
#include "net/connection/PushedNetworkMessageContainer.h"
#include "net/gateway/IClientGatewayService.h"

namespace VEK::Pelora {

namespace {

// Multiplied by the failed reconnects in a row: 0 ms for the first attempt, 600 ms after three
// failures. A silent attempt waits at least the 50 ms below.
constexpr int kBackOffMillis = 200;
constexpr int kShortestSilentWaitMillis = 50;

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> pieces) {
    return std::ranges::any_of(pieces, [&](std::string_view piece) { return text.find(piece) != std::string::npos; });
}

bool IsLostConnection(std::string_view reason) {
    using namespace NetworkErrorText;
    return ContainsAny(reason, {kClosedUnexpectedly, kSilence, kLookupTimedOut, kUnavailable});
}

// The first piece is the wording that NetworkSender::ConnectAsync() throws, so the two have to
// change together.
bool IsFailedConnect(std::string_view reason) {
    return ContainsAny(reason, {"Failed to connect to server", NetworkErrorText::kConnectTimedOut});
}

void LogConnectionError(const std::string& reason) {
    // Such a failed connect only repeats what its socket has reported.
    if (!(IsLostConnection(reason) && IsFailedConnect(reason))) Log::Error<NetworkService>(reason);
}

void SaveLastConnectedHost(const std::string& host) {
    Toolbox::Get<ISaveService>()->SetString(Toolbox::Get<ISaveKeyService>()->KeyForLastConnectedHost(), host);
}

}  // namespace

class NetworkService::AttemptingToReconnect {
public:
    explicit AttemptingToReconnect(NetworkService& service) : _flag(service._isAttemptingToReconnect) { _flag = true; }
    AttemptingToReconnect(const AttemptingToReconnect&) = delete;
    AttemptingToReconnect& operator=(const AttemptingToReconnect&) = delete;
    // Runs on an exception too; otherwise the next round of OnError() would be turned away as a
    // second attempt.
    ~AttemptingToReconnect() { _flag = false; }

private:
    bool& _flag;
};

void NetworkService::Describe(Type<NetworkService>& type) {
    type.Field("_spinnerDialogTemplateRef", &NetworkService::_spinnerDialogTemplateRef)
        .Field("_secondsUntilDisconnection", &NetworkService::_secondsUntilDisconnection);
}

// Runs again when the player retries after a refusal, and then starts over with a new sender. If
// the socket cannot be opened, the exception leaves the lock held.
Task<std::string> NetworkService::InitializeAsync(Ref<IClientGatewayService> service,
                                                  Ref<IServerUrlAddressBookService> urlAddressBookService) {
    _clientGatewayService = service;
    _reconnectionAwaiter->SetDisplay(_spinnerDialogTemplateRef);
    _reconnectionAwaiter->Lock();
    _hostUrl = urlAddressBookService->FullHostUrl();
    ReplaceSender();

    const AttemptingToReconnect attempt(*this);
    co_await OpenSocketAsync(_hostUrl);
    _reconnectionAwaiter->Unlock();
    SaveLastConnectedHost(_hostUrl);
    if (Toolbox::Get<ISaveService>()->GetString(Toolbox::Get<ISaveKeyService>()->KeyForLoginTokenId()).empty()) {
        co_await _sender->SendAsync(RegisterMessage::Create());
    } else {
        co_await _sender->SendAsync(LoginMessage::Create());
    }
    co_return "";
}

void NetworkService::ReplaceSender() {
    // Has to come first, while _sender still points to the old sender. The new one knows no
    // handlers, no listener and no silence limit, so all of them are set again below.
    Disconnect();
    _sender = MakeOwned<NetworkSender>();
    _sender->SetMessageNameParser(MakeOwned<CommandNameMessageParser>());
    _sender->SetCloseAfterNoMessage(_secondsUntilDisconnection);
    const PushedNetworkMessageContainer pushes;
    for (const auto& handler : pushes.PushedResponseHandlers) _sender->AddPushMessagesHandler(handler);
    _sender->ErrorCallback.Add({this, &NetworkService::OnError});
}

Task<> NetworkService::ConnectAsync(std::string host) {
    const ClientGatewayResult result = co_await _clientGatewayService->CheckGatewayResultAsync();
    if (!result.IsValid() && !co_await _clientGatewayService->CanHandleGatewayResultAsync(result)) {
        Application::Get().Quit();
        throw std::runtime_error("Exiting game");
    }
    co_await OpenSocketAsync(host);
    SaveLastConnectedHost(host);
}

Task<> NetworkService::OpenSocketAsync(std::string host) {
    _connectStartMicroseconds = Clock::MonotonicMicroseconds();
    // While the end is empty, TimeForLastConnectionInMs() measures up to now instead of to the end
    // of the previous connect.
    _connectEndMicroseconds.reset();
    co_await _sender->ConnectAsync(std::move(host));
    _connectEndMicroseconds = Clock::MonotonicMicroseconds();
}

// Gives 0 before the first connect. A start at 2,000,000 and an end at 2,350,000 microseconds give
// 350.
std::int64_t NetworkService::TimeForLastConnectionInMs() const {
    if (!_connectStartMicroseconds) return 0;
    return (_connectEndMicroseconds.value_or(Clock::MonotonicMicroseconds()) - *_connectStartMicroseconds) / 1000;
}

void NetworkService::Disconnect() {
    if (_sender) _sender->Disconnect();
}

WebSocketState NetworkService::State() const {
    return _sender ? _sender->State() : WebSocketState::Unknown;
}

Task<WireMessage> NetworkService::SendAsync(Owned<IAnyNetworkMessage> message) {
    if (_reconnectionAwaiter->IsLocked()) {
        _reconnectionAwaiter->DisplaySpinner();
        co_await _reconnectionAwaiter->GetAwaiter();
    }
    // Counted only past the lock, so it covers the requests handed to the sender and not yet
    // finished. OnError() reads it to choose between spinner and silence. The guard below lowers
    // it after a time-out as well.
    ++_messagePendingResponseCount;
    const ScopeExit answered([this] { --_messagePendingResponseCount; });
    co_return co_await _sender->SendAsync(std::move(message));
}

void NetworkService::SendAndForgetNetworkMessage(Owned<IAnyNetworkMessage> message) {
    SendAndLogAsync(std::move(message));
}

// The caller drops the task, so a failure has to end here in the log.
Task<> NetworkService::SendAndLogAsync(Owned<IAnyNetworkMessage> message) {
    try {
        co_await SendAsync(std::move(message));
    } catch (...) {
        Log::Exception<NetworkService>();
    }
}

Task<> NetworkService::OnError(std::string reason) {
    LogConnectionError(reason);
    if (!IsLostConnection(reason) && !IsFailedConnect(reason)) co_return;

    // Whatever an attempt fails with, the next one follows: requests are waiting behind the lock.
    while (true) {
        try {
            co_await TryReconnectFromErrorAsync(reason, _messagePendingResponseCount < 1
                                                            ? DisplaySpinnerOption::ShouldReconnectSilently
                                                            : DisplaySpinnerOption::ShouldDisplaySpinner);
            co_return;
        } catch (...) {
            reason = MessageOf(std::current_exception());
        }
        LogConnectionError(reason);
        // A dialog that throws does so before ReconnectAsync() has counted anything. With a count
        // of 0 the dialog would be repeated without a pause; with 1 the pause is 200 ms.
        _reconnectionCount = std::max(_reconnectionCount, 1);  // so that it always waits
    }
}

Task<> NetworkService::TryReconnectFromErrorAsync(std::string message, DisplaySpinnerOption displaySpinnerOption) {
    // The lock comes before the spinner, since DisplaySpinner() does nothing while unlocked.
    if (!_isAttemptingToReconnect) _reconnectionAwaiter->Lock();
    if (displaySpinnerOption == DisplaySpinnerOption::ShouldDisplaySpinner) _reconnectionAwaiter->DisplaySpinner();
    // The attempt under way reports its failure by its own exception, so an error in the middle of
    // it may bring up the spinner but starts nothing. Nothing is awaited between this test and
    // raising the flag, so two errors cannot both get past.
    if (_isAttemptingToReconnect) co_return;

    const AttemptingToReconnect attempt(*this);
    const std::int64_t backOff = std::int64_t{_reconnectionCount} * kBackOffMillis;
    // Also true in a silent round if a request has run into the lock since it was taken, for
    // example during an earlier failed round.
    if (_reconnectionAwaiter->DidRequestSpinningDialog()) {
        co_await Delay(backOff);
        co_await Toolbox::Get<IErrorService>()->OnRecoverableErrorAsync<NetworkService>(
            {.Message = message, .ErrorTextType = ErrorDialogProperties::ErrorType::Reconnect});
    } else {
        co_await Delay(std::max<std::int64_t>(backOff, kShortestSilentWaitMillis));
    }
    co_await ReconnectAsync();
    // Reached only after a successful login. An exception skips it, and requests go on waiting
    // through the next round.
    _reconnectionAwaiter->Unlock();
}

Task<> NetworkService::ReconnectAsync() {
    ++_reconnectionCount;
    co_await ConnectAsync(_hostUrl);
    // SendAsync() of this class would wait for the lock that this very attempt holds.
    co_await _sender->SendAsync(LoginMessage::Create());  // past the lock
    _reconnectionCount = 0;
    DispatchReconnectionEventDelayed();
}

Task<> NetworkService::DispatchReconnectionEventDelayed() {
    co_await WaitInstructionAwaiter(EndOfFrame(), this);
    Toolbox::Get<IEventsDispatcher>()->SendEvent<NetworkReconnectedEvent>();
}

Task<> NetworkService::ForceReconnect() {
    _reconnectionAwaiter->DisplaySpinner();
    try {
        // While the flag is up, an error from the socket does not start a reconnect of its own
        // through OnError().
        const AttemptingToReconnect attempt(*this);
        _reconnectionAwaiter->Lock();
        co_await ReconnectAsync();
        _reconnectionAwaiter->Unlock();
    } catch (...) {
        Log::Error<NetworkService>(MessageOf(std::current_exception()));
    }
}

}  // namespace VEK::Pelora
