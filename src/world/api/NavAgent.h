#pragma once

#include "app/api/IUpdateService.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/scene/Component.h"
#include "world/api/ClickRecords.h"

namespace Engine {
class Animator;
}

namespace VEK::Pelora {

class PathCalculationSystem;

/// Walks the player's character along a path, and tells its animator whether it stands, walks or runs.
class NavAgent : public Component, public IUpdateCallback {
public:
    static void Describe(Type<NavAgent>& type);

    void SetDestination(Vector3 target, NavMovementType movementType = NavMovementType::Default);
    /// Stops where it stands, which counts as having arrived.
    void ResetPath();

    Vector3 destination() const { return _destination; }
    float remainingDistance() const { return _remainingDistance; }
    static constexpr bool isOnNavMesh = true;
    NavMovementType MovementType() const;

    /// A stopped agent keeps its path and costs nothing per frame.
    bool isStopped() const { return _isStopped; }
    void SetIsStopped(bool isStopped);
    Vector3 velocity() const { return _isStopped ? Vector3() : _velocity; }
    /// Zero stops the agent.
    void SetVelocity(Vector3 velocity);

    void OnUpdate(float deltaTime) override;

    bool isDestinationReached = false;
    /// The target until a path arrives, then the path's end.
    Vector3 reachableDestination;
    bool pathPending = false;
    bool updateRotation = true;
    float speed = 0;
    /// Unless `Default`, it forces walking or running.
    NavMovementType MovementTypeOverride = NavMovementType::Default;
    // Only stored: the agent always follows its path to the end, and avoids nobody.
    float stoppingDistance = 0;
    ObstacleAvoidance obstacleAvoidanceType = ObstacleAvoidance::None;

private:
    void OnPathCalculationComplete();
    void StepToward(Vector3 corner);
    void ShowMovementState(int state) const;

    Ref<PathCalculationSystem> _pathCalculationSystem;
    Ref<Animator> _animator;
    float _runSpeed = 10;
    float _walkSpeed = 5;
    float _rotationSpeed = 10;
    float _runDistance = 5;
    float _animationStopDistance = 1.5f;

    bool _isStopped = true;
    Vector3 _destination;
    Vector3 _velocity;
    NavMovementType _movementType = NavMovementType::Default;
    float _remainingDistance = 0;
    std::size_t _pathIndex = 0;
    int _followedPath = 0;
};

}  // namespace VEK::Pelora
