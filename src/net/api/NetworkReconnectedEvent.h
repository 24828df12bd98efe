#pragma once

#include "app/api/IEventsDispatcher.h"

namespace VEK::Pelora {

/// Sent without an instance at the end of the frame in which a reconnect has logged in again.
class NetworkReconnectedEvent : public IGameEvent {};

}  // namespace VEK::Pelora
