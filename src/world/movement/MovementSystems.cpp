/*
 * Connects entity records with the `NavAgent` of a character. Requests written to
 * `NavMeshAgentSetter` are applied to the agent, and its state comes back through
 * `NavMeshAgentGetter`. Once the getter reports that a pending path has arrived, the pending
 * record is swapped for a `Destination`, which the movement system uses to choose a speed tier. A
 * character with neither record may turn towards a target. Records are added and removed through
 * command buffers rather than directly inside the loops.
 */
#include "world/movement/MovementSystems.h"

#include "app/api/AnimatorIds.h"
#include "app/api/Extensions.h"
#include "app/api/Log.h"
#include "engine/core/Clock.h"
#include "engine/entities/TransformRecords.h"
#include "world/animation/AnimatorSync.h"
#include "world/api/NavAgent.h"
#include "world/movement/MovementRecords.h"
#include "world/terrain/TerrainSample.h"

namespace VEK::Pelora {
namespace {

constexpr float kFacingToleranceDegrees = 0.02f;

void Apply(const NavMeshAgentSetter& setter, NavAgent& agent) {
    // Comes before the destination, because `NavAgent::SetDestination` picks walking or running
    // from the override.
    if (setter.NavMovementTypeChanged) agent.MovementTypeOverride = setter.NavMovementType;
    if (setter.SpeedChanged) agent.speed = setter.Speed;
    if (setter.DestinationChanged) agent.SetDestination(setter.Destination);
    try {
        // Comes after the destination, because `NavAgent::SetDestination` starts the agent and
        // would undo a stop asked for in the same frame. An exception is logged, and the remaining
        // changes still apply.
        if (setter.IsStoppedChanged) agent.SetIsStopped(setter.IsStopped);
    } catch (...) {
        Log::Exception<NavMeshAgentEcsSyncSystem>();
    }
    if (setter.StoppingDistanceChanged) agent.stoppingDistance = setter.StoppingDistance;
    if (setter.UpdateRotationChanged) agent.updateRotation = setter.UpdateRotation;
}

// Measured in a straight line, not along the path: 8 units away with 3 left to stop short gives 5.
float DistanceLeft(const Translation& translation, const Destination& destination) {
    return glm::distance(translation.Value, destination.Position) - destination.RemainingStoppingDistance;
}

// With an idle distance of 1 and a walk distance of 6, a way of 7 starts running, 4 starts
// walking, and 0.5 leaves the speed as it was.
void ChooseStartingSpeed(BaseSpeed& speed, float distance) {
    if (distance <= speed.DistanceToIdleOnEnd) return;
    speed.Value = distance > speed.DistanceToWalkOnStart ? speed.RunningSpeed : speed.WalkingSpeed;
}

// The limit depends on the current state: a walker speeds up from `DistanceToWalkOnStart`, a
// runner slows down from `DistanceToWalkOnEnd`. Only `Value` is changed; `MovementState` is just
// read.
void AdaptSpeed(BaseSpeed& speed, float distance) {
    switch (speed.MovementState) {
        case AnimatorIds::kMovementStateIdle: ChooseStartingSpeed(speed, distance); break;
        case AnimatorIds::kMovementStateWalk:
            if (distance >= speed.DistanceToWalkOnStart) speed.Value = speed.RunningSpeed;
            break;
        case AnimatorIds::kMovementStateRun:
            if (distance > speed.DistanceToIdleOnEnd && distance <= speed.DistanceToWalkOnEnd)
                speed.Value = speed.WalkingSpeed;
            break;
        default: break;
    }
}

}  // namespace

void NavMeshAgentSyncConversion::Describe(Type<NavMeshAgentSyncConversion>& type) {
    type.Field("_syncMode", &NavMeshAgentSyncConversion::_syncMode);
}

void NavMeshAgentSyncConversion::Convert(Entity entity, EntityWorld& world) {
    const auto has = [this](SyncMethod method) {
        return (static_cast<int>(_syncMode) & static_cast<int>(method)) != 0;
    };
    // The modes are bits, so the default of 3 adds both records.
    if (has(SyncMethod::Read)) world.Add<NavMeshAgentGetter>(entity);
    if (has(SyncMethod::Write)) world.Add<NavMeshAgentSetter>(entity);
    BehaviourExtensions::DestroyBasedOnConversionMode(*this);
}

void NavMeshAgentEcsSyncSystem::OnUpdate() {
    With<>().Changed<NavMeshAgentSetter>().Each([](NavAgent& agent, NavMeshAgentSetter& setter) {
        Apply(setter, agent);
        setter.ResetChangedFlags();
    });
    // Copied after the setters are applied, so that `NavMeshPathPendingSystem`, which runs later,
    // does not mistake the state of the former path for that of a new destination.
    With<>().Each([](const NavAgent& agent, NavMeshAgentGetter& getter) {
        getter = {agent.pathPending, agent.velocity(), agent.reachableDestination, agent.isStopped()};
    });
}

void NavMeshPathPendingSystem::OnUpdate() {
    EntityCommands& commands = World().AtEndOfSimulation();
    With<>().Each([&](Entity entity, const NavMeshAgentGetter& getter, const NavAgentPathPending& pending,
                      NavMeshAgentSetter& setter) {
        if (getter.IsPathPending) return;
        // The part of the stopping distance that the path has not already used up: a wish to stop
        // 5 away, with the path ending 2 from the desired point, leaves 3.
        float remaining =
            pending.DesiredStoppingDistance - glm::distance(pending.DesiredDestination, getter.Destination);
        // A NaN would make every later distance comparison false.
        if (std::isnan(remaining)) remaining = 0;
        setter.SetStoppingDistance(remaining);
        commands.Remove<NavAgentPathPending>(entity);
        commands.Add(entity, Destination{getter.Destination, pending.ShouldDisplayDestination, remaining});
    });
}

void TurnToTargetSystem::OnUpdate() {
    With<>().Without<Destination, NavAgentPathPending>().Each(
        [&](Entity entity, NavAgent& agent, const TurnToTarget& turn) {
            const auto* target = World().Find<Translation>(turn.LookAtEntity);
            // A target that is gone or has no position ends the turn.
            if (!target) return PostUpdateCommands().Remove<TurnToTarget>(entity);

            SceneObject& character = *agent.GetSceneObject();
            Vector3 angles = character.EulerAngles();
            // Not wrapped: from 350 to 10 degrees the character turns the long way.
            const float diff = ToEuler(LookRotation(target->Value - character.Position())).y - angles.y;
            if (std::abs(diff) < kFacingToleranceDegrees) return PostUpdateCommands().Remove<TurnToTarget>(entity);
            // Turns by a share of what is left: at 0.02 seconds a frame, 50 degrees shrink to 40.
            // The clamp keeps a frame longer than 0.1 seconds from overshooting. As the steps keep
            // shrinking, the tolerance above decides when the turn is done.
            angles.y += diff * Clamp01(Clock::DeltaTime() * kRotationSpeed);
            character.SetEulerAngles(angles);
        });
}

void NavMeshAgentMovementSystem::OnUpdate() {
    EntityCommands& commands = World().AtStartOfNextFrame();
    With<>().Without<TerrainSample>().Each(
        [&](Entity entity, const Translation& translation, const Destination& destination, BaseSpeed& speed) {
            // The missing sample marks a character that has just set out. It arrives through the
            // command buffer, so the starting speed is chosen here and `AdaptSpeed` takes over
            // later.
            commands.Add(entity, TerrainSample{translation.Value});
            ChooseStartingSpeed(speed, DistanceLeft(translation, destination));
        });

    const EntityQuery walkers = With<RecordBuffer<AnimatorKeyValueIntIntBufferElement>, NavMeshAgentSetter>();
    // Taking the sample away after the walk lets the next destination count as a new start.
    walkers.With<TerrainSample>().Without<Destination, NavAgentPathPending>().Each(
        [&](Entity entity) { commands.Remove<TerrainSample>(entity); });
    walkers.Each(
        [](const Translation& translation, const Destination& destination, TerrainSample& sample, BaseSpeed& speed) {
            sample.SetNewPosition(translation.Value);
            AdaptSpeed(speed, DistanceLeft(translation, destination));
        });
}

}  // namespace VEK::Pelora
