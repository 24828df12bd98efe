#pragma once

#include "app/api/Pelora.h"
#include "engine/entities/Conversion.h"
#include "engine/entities/EntitySystem.h"

namespace VEK::Pelora {

/// Gives a character the records through which entity code talks to its `NavAgent`.
class NavMeshAgentSyncConversion : public Component, public IConversionStep {
public:
    /// Flags.
    enum class SyncMethod { Read = 1, Write = 2 };

    static void Describe(Type<NavMeshAgentSyncConversion>& type);

    void Convert(Entity entity, EntityWorld& world) override;

private:
    SyncMethod _syncMode{3};
};

/// Applies changed setters to their agents, and copies every agent's state back.
class NavMeshAgentEcsSyncSystem : public EntitySystem {
    void OnUpdate() override;
};

/// Turns a path that has arrived into a `Destination`.
class NavMeshPathPendingSystem : public EntitySystem {
    void OnCreate() override { RunAfter<NavMeshAgentEcsSyncSystem>(); }
    void OnUpdate() override;
};

class TurnToTargetSystem : public EntitySystem {
    static constexpr float kRotationSpeed = 10;

    void OnUpdate() override;
};

/// Keeps the terrain sample and the speed tier of characters that have a destination.
class NavMeshAgentMovementSystem : public EntitySystem {
    void OnUpdate() override;
};

}  // namespace VEK::Pelora
