#pragma once

#include "engine/core/Task.h"
#include "net/api/INetworkMessage.h"

namespace VEK::NetworkWebSockets {

class ISendNetworkMessage : public Engine::Interface {
public:
    virtual Engine::Task<> ConnectAsync(std::string host) = 0;

    /// Completes with the answer once the message has handled it. Fails with `NetworkException` for a refusal, and with
    /// another error when no answer comes in time. A request is never sent twice.
    template <class TMessage>
    Engine::Task<typename TMessage::ResponseType> SendNetworkMessageAsync(const Engine::Owned<TMessage>& message) {
        return Typed<typename TMessage::ResponseType>(SendAsync(message));
    }

    virtual void Disconnect() = 0;

    virtual Engine::Task<WireMessage> SendAsync(Engine::Owned<IAnyNetworkMessage> message) = 0;

private:
    template <class TResponse>
    static Engine::Task<TResponse> Typed(Engine::Task<WireMessage> answer) {
        const WireMessage response = co_await answer;
        co_return static_cast<const TResponse&>(*response);
    }
};

}  // namespace VEK::NetworkWebSockets
