#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Task.h"

namespace VEK::Pelora {

class IClientGatewayService;
class IServerUrlAddressBookService;

class INetworkServiceStarter : public Engine::Interface {
public:
    /// Connects, then registers or logs in. Gives an empty text; failures are thrown.
    virtual Engine::Task<std::string> InitializeAsync(
        Engine::Ref<IClientGatewayService> service,
        Engine::Ref<IServerUrlAddressBookService> urlAddressBookService) = 0;
    /// How long the last socket connect took. It keeps counting while one runs, or after one has failed.
    virtual std::int64_t TimeForLastConnectionInMs() const = 0;
};

}  // namespace VEK::Pelora
