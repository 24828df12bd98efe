#pragma once

#include "app/api/IEventsDispatcher.h"

namespace VEK::Pelora {

/// Sent without an instance after every update of the inventory, also one that changed nothing.
class InventoryUpdatedEvent : public IGameEvent {};

}  // namespace VEK::Pelora
