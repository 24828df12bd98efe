/*
 * Sends the characters that carry PlayerOwnership to a point, on behalf of both click systems.
 * Agents are steered directly through NavMeshAgentSetter, while records are added and removed
 * through the command buffer, which is held by reference and has to outlive this object.
 */
#include "world/input/SharedInputProcessing.h"

#include <algorithm>

#include "engine/entities/TransformRecords.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

SharedInputProcessing::SharedInputProcessing(EntityWorld& world, EntityCommands& commandBuffer)
    : _players(world.With<Character, PlayerOwnership>()), _commandBuffer(commandBuffer) {}

void SharedInputProcessing::CleanupOldComponents() const {
    _players.Each(
        [&](Entity player) { _commandBuffer.Remove<Destination, TurnToTarget, NavAgentPathPending>(player); });
}

void SharedInputProcessing::SetNewPaths(Vector3 destinationPosition, const WalkOptions& options) const {
    _players.Each([&](Entity player, NavMeshAgentSetter& setter) {
        SetNewPathForNavMeshAgent(player, setter, destinationPosition, options);
    });
}

void SharedInputProcessing::SetNewPaths(const std::vector<Vector3>& destinationPositions, const WalkOptions& options,
                                        Entity lookAtEntity) const {
    _players.Each([&](Entity player, const Translation& translation, NavMeshAgentSetter& setter) {
        // For a player at 0 and points at 3 and -2 the squares are 9 and 4, so -2 is taken. An
        // empty list yields the end iterator, which must not be read; the player's own position
        // then serves as the goal.
        const auto closest = std::ranges::min_element(
            destinationPositions, {}, [&](const Vector3& point) { return SquaredLength(point - translation.Value); });
        SetNewPathForNavMeshAgent(player, setter, destinationPositions.empty() ? translation.Value : *closest, options);
        _commandBuffer.Add(player, TurnToTarget{lookAtEntity});
    });
}

void SharedInputProcessing::SetNewPathForNavMeshAgent(Entity entity, NavMeshAgentSetter& setter, Vector3 position,
                                                      const WalkOptions& options) const {
    // An unchanged goal leaves the agent alone, but the pending record is added either way, since
    // CleanupOldComponents takes it off before a new order.
    if (position != setter.Destination) {
        setter.SetDestination(position);
        setter.SetIsStopped(false);
        setter.SetUpdateRotation(true);
        setter.SetNavMovementType(options.navMovementType);
    }
    _commandBuffer.Add(entity,
                       NavAgentPathPending{options.shouldDisplayDestination, position, options.stoppingDistance});
}

}  // namespace VEK::Pelora
