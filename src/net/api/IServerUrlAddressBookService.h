#pragma once

#include <string>

#include "engine/core/Object.h"

namespace VEK::Pelora {

/// The game server that the gateway has chosen. Both operations throw before it has.
class IServerUrlAddressBookService : public Engine::Interface {
public:
    /// With port and path: the URL to connect to.
    virtual std::string FullHostUrl() const = 0;
    /// Scheme and host only.
    virtual std::string HostUrl() const = 0;
};

}  // namespace VEK::Pelora
