#pragma once

#include "engine/core/Ref.h"
#include "net/api/INetworkMessage.h"

namespace VEK::Pelora {

class ISendAndForgetNetworkMessage : public Engine::Interface {
public:
    /// Returns at once. The message's hooks still run, and a failure is logged.
    virtual void SendAndForgetNetworkMessage(Engine::Owned<IAnyNetworkMessage> message) = 0;
};

}  // namespace VEK::Pelora
