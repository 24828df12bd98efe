#pragma once

#include "engine/core/Task.h"
#include "net/gateway/AddressBooks.h"

namespace VEK::Pelora {

struct ClientGatewayResult {
    bool IsValid() const { return IsClientVersionUpToDate && !IsServerOnMaintenance && IsAssetVersionUpToDate; }

    bool IsClientVersionUpToDate = false;
    bool IsServerOnMaintenance = false;
    bool IsAssetVersionUpToDate = false;
    Owned<ServerUrlAddressBook> AddressBook;
};

/// Decides whether this build may play, and on which server.
class IClientGatewayService : public Interface {
public:
    virtual Task<ClientGatewayResult> CheckGatewayResultAsync() = 0;
    /// True when the client may go on with that result.
    virtual Task<bool> CanHandleGatewayResultAsync(ClientGatewayResult result) = 0;
};

}  // namespace VEK::Pelora
