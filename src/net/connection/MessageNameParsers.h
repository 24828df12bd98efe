#pragma once

#include "engine/core/Object.h"
#include "net/schema/CommandCode.h"

namespace VEK::NetworkWebSockets {

/// What a command id is called in log lines and time-out texts.
class IMessageNameParser : public Engine::Interface {
public:
    virtual std::string GetName(int code) const = 0;
};

class SimpleMessageNameParser final : public Engine::Object, public IMessageNameParser {
public:
    std::string GetName(int code) const override { return std::to_string(code); }
};

class CommandNameMessageParser final : public Engine::Object, public IMessageNameParser {
public:
    std::string GetName(int code) const override { return ToString(static_cast<Pelora::Protobuf::CommandCode>(code)); }
};

}  // namespace VEK::NetworkWebSockets
