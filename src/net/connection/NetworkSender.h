#pragma once

#include <map>
#include "engine/network/WebSocket.h"
#include "net/api/ISendNetworkMessage.h"
#include "net/api/PushedNetworkMessage.h"
#include "net/connection/MessageNameParsers.h"
#include "net/schema/Exchange.pb.h"

namespace VEK::NetworkWebSockets {

class TimeoutException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Owns the socket: wraps requests in envelopes, matches answers by sequence number and dispatches pushes. It knows
/// nothing of gateways, logins or reconnects.
class NetworkSender final : public Engine::Object, public ISendNetworkMessage {
public:
    /// Hears the socket's error texts. With no listener they are logged.
    Engine::Signal<std::string> ErrorCallback;
    int SingleMessageTimeoutMillis = 11000;
    int SingleMessageWaitDelayMillis = 10;
    /// Whether the next socket sends keep-alive pings.
    bool StartPingThread = true;

    /// Replaces the socket. Sequence numbers go on.
    Engine::Task<> ConnectAsync(std::string host) override;
    Engine::Task<WireMessage> SendAsync(Engine::Owned<IAnyNetworkMessage> message) override;
    void Disconnect() override;

    Engine::Task<Generated::Protobuf::Response> SendRequestAsync(Generated::Protobuf::Request request);
    /// Throws when its command has a handler already.
    void AddPushMessagesHandler(Engine::Owned<IPushedResponseHandler> handler);

    Engine::WebSocketState State() const;
    /// Seconds for which the socket may receive nothing.
    double CloseAfterNoMessage() const { return _closeAfterNoMessage; }
    void SetCloseAfterNoMessage(double seconds);
    void SetMessageNameParser(Engine::Owned<IMessageNameParser> parser) { _messageNameParser = std::move(parser); }

private:
    void Send(const Generated::Protobuf::Request& request);
    void OnBinaryMessageReceived(const std::string& bytes);
    void DispatchPush(const Generated::Protobuf::Response& push);
    void OnError(const std::string& reason);
    void OnIncompleteFrame();

    double _closeAfterNoMessage = 10;
    int _sequenceNumber = 0;
    Engine::Owned<Engine::WebSocket> _webSocket;
    /// One entry for each request that is waiting, so that nobody's answer is kept for ever.
    std::map<int, std::optional<Generated::Protobuf::Response>> _responses;
    std::map<int, Engine::Owned<IPushedResponseHandler>> _pushedMessages;
    std::string _lastError;
    Engine::Owned<IMessageNameParser> _messageNameParser = Engine::MakeOwned<SimpleMessageNameParser>();
};

}  // namespace VEK::NetworkWebSockets
