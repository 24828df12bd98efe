#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Walks its object along the navigation mesh to a destination. Disabling it drops the path.
class NavigationAgent : public Component {
public:
    static void Describe(Type<NavigationAgent>& type);

    /// Heads for the reachable point nearest the destination. False when disabled or far from any mesh.
    bool SetDestination(Vector3 destination);
    /// The corners still ahead, after the agent's own position; empty with no path.
    std::vector<Vector3> PathCorners() const;

    Vector3 Velocity() const { return _velocity; }
    /// A stopped agent keeps its path.
    bool IsStopped() const { return _isStopped; }

private:
    void OnFrame() override;
    void OnDisabled() override;
    float RemainingDistance() const;

    float _speed = 5;
    float _angularSpeed = 360;
    float _stoppingDistance = 0;
    bool _isStopped = false;
    Vector3 _velocity;
    std::vector<Vector3> _corners;
};

}  // namespace Engine
