#pragma once

#include "engine/entities/Entity.h"
#include "world/api/ClickRecords.h"

namespace VEK::Pelora {

/// Changes asked of the entity's `NavAgent`.
struct NavMeshAgentSetter {
    void SetSpeed(float speed) { Set(Speed, SpeedChanged, speed); }
    void SetIsStopped(bool isStopped) { Set(IsStopped, IsStoppedChanged, isStopped); }
    void SetDestination(Vector3 destination) { Set(Destination, DestinationChanged, destination); }
    void SetStoppingDistance(float distance) { Set(StoppingDistance, StoppingDistanceChanged, distance); }
    void SetUpdateRotation(bool updateRotation) { Set(UpdateRotation, UpdateRotationChanged, updateRotation); }
    void SetNavMovementType(Pelora::NavMovementType type) { Set(NavMovementType, NavMovementTypeChanged, type); }

    void ResetChangedFlags() {
        SpeedChanged = IsStoppedChanged = DestinationChanged = false;
        StoppingDistanceChanged = UpdateRotationChanged = NavMovementTypeChanged = false;
    }

    bool SpeedChanged = false;
    float Speed = 0;
    bool IsStoppedChanged = false;
    bool IsStopped = false;
    bool DestinationChanged = false;
    Vector3 Destination;
    bool StoppingDistanceChanged = false;
    float StoppingDistance = 0;
    bool UpdateRotationChanged = false;
    bool UpdateRotation = false;
    bool NavMovementTypeChanged = false;
    Pelora::NavMovementType NavMovementType = Pelora::NavMovementType::Default;

private:
    template <class T>
    static void Set(T& field, bool& changed, T value) {
        field = value;
        changed = true;
    }
};

/// The state of the entity's `NavAgent`, copied every frame.
struct NavMeshAgentGetter {
    bool IsPathPending = false;
    Vector3 Velocity;
    /// The reachable end of the path.
    Vector3 Destination;
    bool IsStopped = false;
};

/// A path was asked for and has not arrived.
struct NavAgentPathPending {
    bool ShouldDisplayDestination = false;
    Vector3 DesiredDestination;
    float DesiredStoppingDistance = 0;
};

/// The entity is heading for the reachable end of its path, and is not yet near it.
struct Destination {
    Vector3 Position;
    bool ShouldDisplayTarget = false;
    float RemainingStoppingDistance = 0;
};

/// The entity turns to face another, once it has neither a `Destination` nor a pending path.
struct TurnToTarget {
    Entity LookAtEntity;
};

/// The speed tier of a walking character. Movement itself takes its speed from the `NavAgent`.
struct BaseSpeed {
    float Value = 0;
    int MovementState = 0;
    float RunningSpeed = 0;
    float WalkingSpeed = 0;
    float DistanceToWalkOnStart = 0;
    float DistanceToWalkOnEnd = 0;
    float DistanceToIdleOnEnd = 0;
};

}  // namespace VEK::Pelora
