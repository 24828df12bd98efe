#pragma once

#include "app/api/IEventsDispatcher.h"

namespace VEK::Pelora {

/// Sent by the graph of the tutorial's last step.
class TutorialEndEvent : public IGameEvent {};

}  // namespace VEK::Pelora
