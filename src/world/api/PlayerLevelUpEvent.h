#pragma once

#include "app/api/IEventsDispatcher.h"

namespace VEK::Pelora {

/// The server has granted a level.
class PlayerLevelUpEvent : public GameEvent {
public:
    explicit PlayerLevelUpEvent(std::int64_t level = 0) : Level(level) {}

    std::int64_t Level;
};

}  // namespace VEK::Pelora
