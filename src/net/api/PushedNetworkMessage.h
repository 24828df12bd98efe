#pragma once

#include "net/api/INetworkMessage.h"

namespace VEK::NetworkWebSockets {

/// Takes what the server sends unasked under one command id.
class IPushedResponseHandler : public Engine::Interface {
public:
    virtual Pelora::CommandCode CommandId() const = 0;
    virtual WireMessage ParseMessage(std::string_view bytes) const = 0;
    /// `message` is what `ParseMessage` returned.
    virtual void HandlePushedResponse(const WireMessage& message, int statusCode) = 0;
};

/// A subclass gives `CommandId` and the typed hook, and is listed in `PushedNetworkMessageContainer`.
template <class TResponse>
class PushedNetworkMessage : public Engine::Object, public IPushedResponseHandler {
public:
    WireMessage ParseMessage(std::string_view bytes) const final {
        return std::make_shared<TResponse>(Pelora::Protobuf::Parse<TResponse>(bytes));
    }

    void HandlePushedResponse(const WireMessage& message, int statusCode) final {
        HandlePushedResponse(dynamic_cast<const TResponse&>(*message), statusCode);
    }

protected:
    /// Runs whatever the status.
    virtual void HandlePushedResponse(const TResponse& response, int statusCode) = 0;
};

}  // namespace VEK::NetworkWebSockets
