#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/EntitySystem.h"

// They consume the frame's click records in this order, right after input is read.

namespace VEK::Pelora {

/// Selects the tapped spot, deselects all others, and sends the player to it.
class ProcessInteractableSpotClickSystem : public EntitySystem {
public:
    ProcessInteractableSpotClickSystem() : EntitySystem(SystemPhase::Initialization) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Sends the player to the tapped ground.
class ProcessTerrainClickSystem : public EntitySystem {
public:
    /// The square of how far a hold must have moved from where it began before it steers.
    static constexpr float kDistanceToConsiderMovement = 10;

    ProcessTerrainClickSystem() : EntitySystem(SystemPhase::Initialization) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
};

class InputCleaningSystem : public EntitySystem {
public:
    InputCleaningSystem() : EntitySystem(SystemPhase::Initialization) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace VEK::Pelora
