#pragma once

#include "app/api/IEventsDispatcher.h"

// Only content sends and hears these.

namespace VEK::Pelora {

class AnyChangeOnInteractableEvent : public GameEvent {};
class WocButtonStateChangedEvent : public GameEvent {};

}  // namespace VEK::Pelora
