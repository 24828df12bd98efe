/*
 * Carries a refused request to whoever awaits it: the command, the status and the parsed answer,
 * with a readable text built from all three.
 */
#pragma once

#include <stdexcept>

#include "net/api/INetworkMessage.h"

namespace VEK::Pelora {

/// The server has answered a request with a status other than `Ok`.
class NetworkException : public std::runtime_error {
public:
    // The message must not be null, since it is dereferenced for the text. The base is initialised
    // before the members, so the move comes after that read.
    NetworkException(CommandCode commandCode, StatusCode statusCode, WireMessage message)
        : std::runtime_error(CreateReadableMessage(commandCode, statusCode, *message)),
          _commandCode(commandCode),
          _statusCode(statusCode),
          _message(std::move(message)) {}

    static std::string CreateReadableMessage(CommandCode commandCode, StatusCode statusCode,
                                             const google::protobuf::Message& message);

    CommandCode CodeOfCommand() const { return _commandCode; }
    StatusCode CodeOfStatus() const { return _statusCode; }
    // The reference is good while this exception or a copy of it lives.
    const google::protobuf::Message& Response() const { return *_message; }
    std::string ReadableMessage() const { return what(); }

private:
    CommandCode _commandCode;
    StatusCode _statusCode;
    WireMessage _message;
};

}  // namespace VEK::Pelora
