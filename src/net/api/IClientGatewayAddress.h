#pragma once

#include <string>

#include "engine/core/Object.h"

namespace VEK::Pelora {

/// The gateway that decides whether this version may play: the one that the command line names, else the content's.
class IClientGatewayAddress : public Engine::Interface {
public:
    /// Scheme, host and port, and no final slash: "http://127.0.0.1:8080".
    virtual std::string GatewayUrl() const = 0;
};

}  // namespace VEK::Pelora
