#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "net/schema/CommandCode.h"
#include "net/schema/StatusCode.h"
#include "net/schema/Wire.h"

namespace VEK::NetworkWebSockets {

using WireMessage = std::shared_ptr<const google::protobuf::Message>;

/// A request message of any command, as the sender sees it.
class IAnyNetworkMessage : public Engine::Interface {
public:
    virtual Pelora::Protobuf::CommandCode CommandId() const = 0;
    virtual std::string SerializeRequest() const = 0;
    /// Parses an answer's payload, handles it and returns it.
    virtual WireMessage Receive(std::string_view data, int statusCode, int sequenceNumber) = 0;
};

template <class TRequest, class TResponse>
class INetworkMessage : public IAnyNetworkMessage {
public:
    using ResponseType = TResponse;

    /// Read at the moment of sending.
    virtual TRequest Request() const = 0;
    virtual void HandleResponse(const TResponse& response, int statusCode, int messageSequence) = 0;

    std::string SerializeRequest() const final { return Request().SerializeAsString(); }

    WireMessage Receive(std::string_view data, int statusCode, int sequenceNumber) final {
        const auto response = std::make_shared<TResponse>();
        Pelora::Protobuf::ParseInto(*response, data);
        HandleResponse(*response, statusCode, sequenceNumber);
        return response;
    }
};

}  // namespace VEK::NetworkWebSockets

namespace VEK::Pelora {
using namespace NetworkWebSockets;
using Protobuf::CommandCode;
using Protobuf::StatusCode;
}  // namespace VEK::Pelora
