#pragma once

#include "app/api/Toolbox.h"
#include "net/api/ANetworkMessage.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {

/// Base of a message whose request names the current player. A subclass fills in the rest of `_request` when it is
/// made, and overrides the hooks that it needs.
template <CommandCode kCommand, class TRequest, class TResponse>
class PlayerMessage : public ANetworkMessage<TRequest, TResponse> {
public:
    PlayerMessage() { _request.set_playerid(Toolbox::Get<IPlayerService>()->PlayerId()); }

    CommandCode CommandId() const final { return kCommand; }
    TRequest Request() const final { return _request; }

protected:
    TRequest _request;
};

}  // namespace VEK::Pelora
