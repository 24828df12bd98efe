#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/EntitySystem.h"

namespace VEK::Pelora {

/// Turns each `Timed` whose time has passed into `TimeTriggered`.
class TimedSystem : public EntitySystem {
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace VEK::Pelora
