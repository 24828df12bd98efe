/*
 * Drives one WebSocket connection from the frame's network step and turns the link's events into
 * callbacks. Open starts the address look-up and a polling coroutine; each step then creates the
 * link once the look-up is done, delivers its events and checks the timers. State changes go
 * through Enter, which drops the link on Closed, and that state also ends the coroutine at its
 * next step.
 */
#include "engine/network/WebSocket.h"

#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/network/Network.h"
#include "engine/network/NetworkErrorText.h"
#include "engine/network/WebSocketLink.h"

namespace Engine {
namespace {

// Counts from the creation of the link and covers TCP, TLS and the handshake: a look-up of 9
// seconds followed by a connect of 9 is accepted.
constexpr double kConnectTimeoutSeconds = 10;
constexpr double kCloseTimeoutSeconds = 2;
constexpr double kPingIntervalSeconds = 1;
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

WebSocket::WebSocket(const std::string& url) : _url(WebSocketUrl::Parse(url)) {}

WebSocket::~WebSocket() {
    Close();
}

void WebSocket::Open() {
    if (_state != WebSocketState::Unknown) return;
    Enter(WebSocketState::Connecting);
    _addresses = ResolveHostAsync(_url.host);
    PollWhileAlive(this);
}

bool WebSocket::Send(std::string bytes) {
    if (_state != WebSocketState::Open) return false;
    // Open is entered only on an event of the link, and the link goes only with Closed, so it
    // exists here.
    _link->SendBinary(std::move(bytes));
    return true;
}

void WebSocket::Close() {
    if (_state == WebSocketState::Open) {
        _link->Close();
        Enter(WebSocketState::Closing);
    } else if (_state != WebSocketState::Closing) {
        // Without an open connection there is no closing handshake to make, and no callback runs.
        // A socket closed before Open cannot be opened any more.
        Enter(WebSocketState::Closed);
    }
}

Task<> WebSocket::PollWhileAlive(Ref<WebSocket> socket) {
    while (true) {
        co_await Global<Network>().NextPoll();
        if (!socket || socket->_state == WebSocketState::Closed) co_return;
        // The loop's Ref does not keep the socket alive; an owner for this call does, in case a
        // callback drops the last other one.
        Owned(socket)->Poll();
    }
}

void WebSocket::Poll() {
    if (!_link) Connect();
    if (_link) DeliverEvents();
    if (_link) CheckTimers();
}

void WebSocket::Connect() {
    if (!_addresses.IsCompleted()) return;
    try {
        _link = WebSocketLink::Connect(_url, _addresses.Result(), Global<Network>().trustedCertificatesFile);
        _stateEntered = Clock::MonotonicSeconds();  // the look-up has a time-out of its own
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void WebSocket::DeliverEvents() {
    using Kind = WebSocketLink::Event::Kind;
    // The events are a list of their own, so the loop can go on after Enter has destroyed the
    // link.
    for (const WebSocketLink::Event& event : _link->Poll()) {
        _lastHeard = Clock::MonotonicSeconds();
        _firstUnansweredPing = kNever;
        Guarded([&] {
            switch (event.kind) {
                case Kind::Opened:
                    Enter(WebSocketState::Open);
                    _lastPing = _lastHeard;
                    return callbacks.opened();
                case Kind::Activity: return;
                case Kind::Text: return callbacks.textReceived(event.data);
                case Kind::Binary: return callbacks.binaryReceived(event.data);
                case Kind::Incomplete: return callbacks.incompleteFrame();
                case Kind::Closed: Enter(WebSocketState::Closed); return callbacks.closed(event.closeCode, event.data);
                case Kind::Failed: return Fail(event.data);
            }
        });
    }
}

void WebSocket::CheckTimers() {
    const double now = Clock::MonotonicSeconds();
    if (_state == WebSocketState::Connecting) {
        if (now - _stateEntered >= kConnectTimeoutSeconds) Fail(NetworkErrorText::kConnectTimedOut);
        return;
    }
    if (_state == WebSocketState::Closing) {
        if (now - _stateEntered < kCloseTimeoutSeconds) return;
        constexpr std::uint16_t kNoCloseFrame = 1006;
        Enter(WebSocketState::Closed);
        Guarded([&] { callbacks.closed(kNoCloseFrame, {}); });
        return;
    }

    // A client that was frozen sent no pings, so the server is not to blame for the silence until it has had one.
    const bool serverHadItsChance = !sendsPings || now - _firstUnansweredPing >= kPingIntervalSeconds;
    // With the defaults, when the last event came at 100 and the frame then stalls until 115, no
    // ping is unanswered yet: one is sent, and the connection fails at 116 unless something
    // arrives.
    if (serverHadItsChance && now - _lastHeard >= closeAfterSilenceSeconds) return Fail(NetworkErrorText::kSilence);
    if (sendsPings && now - _lastPing >= kPingIntervalSeconds) {
        _link->Ping();
        _lastPing = now;
        // Later pings leave this alone, so it tells how long the server has owed an answer.
        if (_firstUnansweredPing == kNever) _firstUnansweredPing = now;
    }
}

void WebSocket::Fail(const std::string& text) {
    Guarded([&] { callbacks.failed(text); });
    Enter(WebSocketState::Closed);
}

void WebSocket::Enter(WebSocketState state) {
    _state = state;
    _stateEntered = Clock::MonotonicSeconds();
    if (state != WebSocketState::Closed) return;
    _link.reset();
    if (_addresses.IsRunning()) _addresses.Abort();
}

}  // namespace Engine
