#pragma once

#include "engine/entities/EntityWorld.h"
#include "world/movement/MovementRecords.h"

namespace VEK::Pelora {

struct WalkOptions {
    float stoppingDistance = 0;
    bool shouldDisplayDestination = false;
    NavMovementType navMovementType = NavMovementType::Default;
};

/// What both click systems do to the player's characters, for the length of one update.
class SharedInputProcessing {
public:
    SharedInputProcessing(EntityWorld& world, EntityCommands& commandBuffer);

    /// Forgets where the player was going and what it was to face.
    void CleanupOldComponents() const;
    void SetNewPaths(Vector3 destinationPosition, const WalkOptions& options) const;
    /// To the nearest of the points, the earlier of two equally near; afterwards the player faces the entity.
    void SetNewPaths(const std::vector<Vector3>& destinationPositions, const WalkOptions& options,
                     Entity lookAtEntity) const;

private:
    void SetNewPathForNavMeshAgent(Entity entity, NavMeshAgentSetter& setter, Vector3 position,
                                   const WalkOptions& options) const;

    EntityQuery _players;
    EntityCommands& _commandBuffer;
};

}  // namespace VEK::Pelora
