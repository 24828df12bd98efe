/*
 * Moves an object along a path of corners, a bit each frame. SetDestination asks the navigation
 * query for the corners, and OnFrame uses them up from the front, so the list holds only what lies
 * ahead and an empty list means there is no path. Velocity is derived from the distance really
 * covered in the frame.
 */
#include "engine/navigation/NavigationAgent.h"

#include "engine/core/Clock.h"
#include "engine/navigation/NavigationQuery.h"

namespace Engine {

void NavigationAgent::Describe(Type<NavigationAgent>& type) {
    type.Field("speed", &NavigationAgent::_speed)
        .Field("angularSpeed", &NavigationAgent::_angularSpeed)
        .Field("stoppingDistance", &NavigationAgent::_stoppingDistance)
        .Property("Velocity", &NavigationAgent::Velocity)
        .Property("IsStopped", &NavigationAgent::_isStopped)
        .Operation("SetDestination", &NavigationAgent::SetDestination);
}

// A disabled agent's call changes nothing, while a search that finds no path also discards the old
// one.
bool NavigationAgent::SetDestination(Vector3 destination) {
    if (!IsActiveAndEnabled()) return false;
    _corners = NavigationQuery::CalculatePath(Position(), destination);
    // A single corner is kept as the target, since dropping it would leave no path at all.
    if (_corners.empty()) return false;
    // The first corner is where the agent stands, or the rim of a hole that it has only just stopped carving.
    if (_corners.size() > 1) _corners.erase(_corners.begin());
    return true;
}

std::vector<Vector3> NavigationAgent::PathCorners() const {
    std::vector<Vector3> corners = _corners;
    if (!corners.empty()) corners.insert(corners.begin(), Position());
    return corners;
}

// Sums the way from the agent through each corner; the exchange hands over the previous point
// while storing the next. It is 0 without a path.
float NavigationAgent::RemainingDistance() const {
    float distance = 0;
    Vector3 from = Position();
    for (const Vector3& corner : _corners) distance += glm::distance(std::exchange(from, corner), corner);
    return distance;
}

void NavigationAgent::OnFrame() {
    // Cleared before the early return, so an agent that is stopped or has arrived reports no
    // movement.
    _velocity = {};
    const float seconds = Clock::DeltaTime();
    if (_isStopped || _corners.empty() || seconds <= 0) return;

    // Can be negative when the agent already stands within the stopping distance; the loop is then
    // skipped and the path dropped.
    const float wayLeft = RemainingDistance() - _stoppingDistance;
    const Vector3 start = Position();
    Vector3 position = start;
    // One step may pass several corners. At speed 5 and 0.1 seconds the step is 0.5; a corner 0.2
    // away is reached and removed, and 0.3 is left for the next.
    for (float step = std::min(_speed * seconds, wayLeft); step > 0 && !_corners.empty();) {
        const float toCorner = glm::distance(position, _corners.front());
        position = MoveTowards(position, _corners.front(), step);
        if (toCorner <= step) _corners.erase(_corners.begin());
        step -= toCorner;
    }
    // This frame covered all that was left, so the path ends even if stopping short left corners
    // in the list.
    if (wayLeft <= _speed * seconds) _corners.clear();

    SceneObject& object = *GetSceneObject();
    object.SetPosition(position);
    _velocity = (position - start) / seconds;
    // Only the level part of the movement turns the object, so it stays upright on slopes; without
    // any level movement it keeps its rotation.
    if (const Vector3 heading = Normalized(Vector3(_velocity.x, 0, _velocity.z)); heading != Vector3()) {
        object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), _angularSpeed * seconds));
    }
}

void NavigationAgent::OnDisabled() {
    _corners.clear();
    _velocity = {};
}

}  // namespace Engine
