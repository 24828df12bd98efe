/*
 * Puts the failed command, its status and the printed response message into one text, so that a
 * failure can be read without decoding.
 */
#include "net/api/NetworkException.h"

#include <fmt/core.h>

namespace VEK::Pelora {

std::string NetworkException::CreateReadableMessage(CommandCode commandCode, StatusCode statusCode,
                                                    const google::protobuf::Message& message) {
    return fmt::format("{0} failed with {1}. Response was {2}", ToString(commandCode), ToString(statusCode),
                       Protobuf::ToString(message));
}

}  // namespace VEK::Pelora
