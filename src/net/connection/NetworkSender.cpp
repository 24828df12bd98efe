/*
 * Runs one web socket at a time and turns its frames into awaited answers and dispatched pushes. A
 * request leaves in an envelope with a fresh sequence number, and an empty slot waits under that
 * number; the receive callback fills the slot, and the sending coroutine polls it until the answer
 * is there or the time is up. Frames numbered zero or less go to the handler of their command
 * instead. Socket errors are remembered for a connect in progress and passed to the listener.
 */
#include "net/connection/NetworkSender.h"
#include <fmt/core.h>
#include "app/api/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Waits.h"
#include "engine/network/NetworkErrorText.h"

namespace VEK::NetworkWebSockets {

using namespace Engine;
using Generated::Protobuf::Request;
using Generated::Protobuf::Response;
using Pelora::Log;

Task<> NetworkSender::ConnectAsync(std::string host) {
    Disconnect();
    // A text left over from the last socket would fail this attempt at its first poll.
    _lastError.clear();
    // The local copy keeps this socket alive for the loop below if Disconnect() or another connect
    // clears the member meanwhile.
    const auto socket = _webSocket = MakeOwned<WebSocket>(host);
    socket->callbacks = {.binaryReceived = {this, &NetworkSender::OnBinaryMessageReceived},
                         .failed = {this, &NetworkSender::OnError},
                         .incompleteFrame = {this, &NetworkSender::OnIncompleteFrame}};
    socket->closeAfterSilenceSeconds = _closeAfterNoMessage;
    socket->sendsPings = StartPingThread;
    socket->Open();

    while (socket->State() == WebSocketState::Connecting) {
        co_await Delay(1);
        if (!_lastError.empty()) throw std::runtime_error("Failed to connect to server " + host + ": " + _lastError);
    }
    if (socket->State() != WebSocketState::Open) throw std::runtime_error("Failed to connect to server " + host);
}

void NetworkSender::Disconnect() {
    if (const Owned<WebSocket> socket = std::exchange(_webSocket, nullptr)) {
        // Detached before closing, so that nothing the old socket still reports reaches this
        // sender.
        socket->callbacks = {};
        socket->Close();
    }
}

Task<WireMessage> NetworkSender::SendAsync(Owned<IAnyNetworkMessage> message) {
    Request request;
    request.set_commandid(static_cast<int>(message->CommandId()));
    // Starts at 1, which keeps answers apart from pushes, and goes on across reconnects, so a
    // waiting request cannot be given the answer to a newer one.
    request.set_sequencenumber(++_sequenceNumber);
    request.set_data(message->SerializeRequest());
    const Response response = co_await SendRequestAsync(std::move(request));
    co_return message->Receive(response.data(), response.statuscode(), response.sequencenumber());
}

Task<Response> NetworkSender::SendRequestAsync(Request request) {
    // The slot has to exist before the request is sent, since an answer without one is dropped.
    // The reference survives other requests coming and going, because a std::map does not move its
    // elements.
    const std::optional<Response>& answer = _responses[request.sequencenumber()];
    const ScopeExit stopWaiting([&] { _responses.erase(request.sequencenumber()); });
    Send(request);

    const std::int64_t start = Clock::MonotonicMicroseconds();
    std::int64_t elapsedMillis = 0;
    do {
        co_await Delay(SingleMessageWaitDelayMillis);
        // Looked at before the clock, so an answer that came during one long delay still counts
        // after the limit.
        if (answer) co_return *answer;
        elapsedMillis = (Clock::MonotonicMicroseconds() - start) / 1000;
    } while (elapsedMillis < SingleMessageTimeoutMillis);
    // With the default limit, 11004 ms elapsed reads as 11 seconds. A lost connection does not end
    // the wait any sooner.
    throw TimeoutException(fmt::format("No response received for request [{0}] in {1} seconds",
                                       _messageNameParser->GetName(request.commandid()), elapsedMillis / 1000 % 60));
}

void NetworkSender::Send(const Request& request) {
    if (!_webSocket) throw std::runtime_error("There is no connection to send on");
    // A clean close by the server is silent, so this is where it comes to light.
    if (!_webSocket->Send(request.SerializeAsString()) && State() != WebSocketState::Connecting) {
        // The request is not failed here: it keeps its slot and waits on until its time-out.
        OnError(NetworkErrorText::kClosedUnexpectedly);
    }
}

void NetworkSender::AddPushMessagesHandler(Owned<IPushedResponseHandler> handler) {
    const Pelora::CommandCode command = handler->CommandId();
    if (!_pushedMessages.emplace(static_cast<int>(command), std::move(handler)).second) {
        throw std::invalid_argument(ToString(command) + " has a push handler already");
    }
}

WebSocketState NetworkSender::State() const {
    return _webSocket ? _webSocket->State() : WebSocketState::Unknown;
}

void NetworkSender::SetCloseAfterNoMessage(double seconds) {
    _closeAfterNoMessage = seconds;
    if (_webSocket) _webSocket->closeAfterSilenceSeconds = seconds;
}

void NetworkSender::OnBinaryMessageReceived(const std::string& bytes) {
    // What fails here, a frame that is no envelope or a push that does not parse, the socket logs and goes on.
    auto response = Pelora::Protobuf::Parse<Response>(bytes);
    if (response.sequencenumber() <= 0) {
        DispatchPush(response);
    } else if (const auto waiting = _responses.find(response.sequencenumber()); waiting != _responses.end()) {
        waiting->second = std::move(response);
    }
}

void NetworkSender::DispatchPush(const Response& push) {
    const auto handler = _pushedMessages.find(push.commandid());
    if (handler == _pushedMessages.end()) {
        Log::Error<NetworkSender>(
            fmt::format("[NetworkSender] Received an unhandled push message from server Command[{0}] StatusCode[{1}]",
                        _messageNameParser->GetName(push.commandid()), push.statuscode()));
        return;
    }
    handler->second->HandlePushedResponse(handler->second->ParseMessage(push.data()), push.statuscode());
}

void NetworkSender::OnError(const std::string& reason) {
    if (reason.empty()) return;
    // Kept even when there is a listener, because ConnectAsync() polls it to learn why the socket
    // failed.
    _lastError = reason;
    if (ErrorCallback.IsEmpty()) {
        Log::Error<NetworkSender>("OnError: " + reason);
    } else {
        ErrorCallback.Raise(reason);
    }
}

void NetworkSender::OnIncompleteFrame() {
    Log::Error<NetworkSender>("OnIncompleteFrame");
}

}  // namespace VEK::NetworkWebSockets
