#pragma once

#include "app/api/IEventsDispatcher.h"

namespace VEK::Pelora {

/// Sent without an instance after every update of the stickers, also one that changed nothing.
class StickersUpdatedEvent : public IGameEvent {};

}  // namespace VEK::Pelora
