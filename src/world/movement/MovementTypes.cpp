/*
 * Registers the agent, the path calculation, the conversion step, the path drawing and the four
 * movement systems, so that the type registry knows them after one call.
 */
#include "world/movement/MovementTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/api/NavAgent.h"
#include "world/movement/MovementSystems.h"
#include "world/movement/NavPathVisualizer.h"
#include "world/movement/PathCalculationSystem.h"

namespace VEK::Pelora {

void RegisterMovementTypes(TypeRegistry& types) {
    types.Add<NavAgent, PathCalculationSystem, NavMeshAgentSyncConversion, NavPathVisualizer>();
    types.Add<NavMeshAgentEcsSyncSystem, NavMeshPathPendingSystem, TurnToTargetSystem, NavMeshAgentMovementSystem>();
}

}  // namespace VEK::Pelora
