/*
 * Walks a character along the corners of a calculated path. `SetDestination` chooses the speed,
 * registers the agent for updates and asks for a path; `OnPathCalculationComplete` takes the
 * result over, and `OnUpdate` then steps from corner to corner until none is left. The stopped
 * flag and the registration with the update service change together in `SetIsStopped`.
 */
#include "world/api/NavAgent.h"

#include "app/api/AnimatorIds.h"
#include "app/api/Toolbox.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "world/movement/PathCalculationSystem.h"

namespace VEK::Pelora {
namespace {

// Squared, to spare a root: the corner counts as reached within about 0.32 units.
constexpr float kCornerReachedSquared = 0.1f;

}  // namespace

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Field("_pathCalculationSystem", &NavAgent::_pathCalculationSystem)
        .Field("_animator", &NavAgent::_animator)
        .Field("_runSpeed", &NavAgent::_runSpeed)
        .Field("_walkSpeed", &NavAgent::_walkSpeed)
        .Field("_rotationSpeed", &NavAgent::_rotationSpeed)
        .Field("_runDistance", &NavAgent::_runDistance)
        .Field("_animationStopDistance", &NavAgent::_animationStopDistance);
}

NavMovementType NavAgent::MovementType() const {
    return MovementTypeOverride != NavMovementType::Default ? MovementTypeOverride : _movementType;
}

void NavAgent::SetDestination(Vector3 target, NavMovementType movementType) {
    // Until the path arrives, the wished target stands in for the reachable one, and the straight
    // line for the length of the path.
    reachableDestination = _destination = target;
    _remainingDistance = glm::distance(Position(), target);
    pathPending = true;
    _movementType = movementType;
    // Still the default only if neither the override nor the argument names a type. With a run
    // distance of 5, a target 6 away compares 36 with 25 and is run to.
    if (MovementType() == NavMovementType::Default) {
        const bool isFar = SquaredLength(target - Position()) > _runDistance * _runDistance;
        _movementType = isFar ? NavMovementType::Run : NavMovementType::Walk;
    }
    speed = MovementType() == NavMovementType::Run ? _runSpeed : _walkSpeed;
    SetIsStopped(false);
    isDestinationReached = false;
    // Asked for last, because the callback overwrites `pathPending`, `reachableDestination` and
    // the remaining distance set above.
    _pathCalculationSystem->UpdatePath(target, {this, &NavAgent::OnPathCalculationComplete});
}

void NavAgent::ResetPath() {
    SetIsStopped(true);
    isDestinationReached = true;
    pathPending = false;
    _pathCalculationSystem->ResetPath();
    ShowMovementState(AnimatorIds::kMovementStateIdle);
}

void NavAgent::SetIsStopped(bool isStopped) {
    // A repeated call with the same value ends here, so the agent is not added to or removed from
    // the service twice in a row.
    if (std::exchange(_isStopped, isStopped) == isStopped) return;
    const auto updates = Toolbox::Get<IUpdateService>();
    isStopped ? updates->RemoveUpdateCall(this) : updates->AddUpdateCall(this, UpdateSchedule::EveryFrame);
}

void NavAgent::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    if (SquaredLength(velocity) == 0) SetIsStopped(true);
}

void NavAgent::OnPathCalculationComplete() {
    _followedPath = _pathCalculationSystem->PathsSet();
    _pathIndex = 0;
    pathPending = false;
    reachableDestination = _pathCalculationSystem->TargetPosition();
    _remainingDistance = 0;
    Vector3 from = Position();
    for (const Vector3& corner : _pathCalculationSystem->Path()) {
        // `exchange` hands out the previous point while storing this corner. Legs of 3 and 4 units
        // add up to 7.
        _remainingDistance += glm::distance(std::exchange(from, corner), corner);
    }
}

void NavAgent::OnUpdate(float) {
    // The update service lets go of a stopped agent only at the start of its next frame.
    if (_isStopped) return;
    // A different count means the path was replaced since it was taken over; the old index would
    // point into the wrong corners.
    if (_followedPath != _pathCalculationSystem->PathsSet()) OnPathCalculationComplete();
    if (_remainingDistance < _animationStopDistance) ShowMovementState(AnimatorIds::kMovementStateIdle);

    const std::vector<Vector3>& path = _pathCalculationSystem->Path();
    // A loop, since several corners can lie close enough to be passed in one frame.
    while (_pathIndex < path.size() && SquaredLength(path[_pathIndex] - Position()) < kCornerReachedSquared)
        ++_pathIndex;
    if (_pathIndex < path.size()) return StepToward(path[_pathIndex]);

    ShowMovementState(AnimatorIds::kMovementStateIdle);
    // The corners are used up but the search goes on, so the agent stays registered and waits for
    // more.
    if (_pathCalculationSystem->IsSearching()) return;
    SetIsStopped(true);
    isDestinationReached = true;
}

void NavAgent::StepToward(Vector3 corner) {
    SceneObject& character = *GetSceneObject();
    const float seconds = Clock::DeltaTime();
    const Vector3 from = character.Position();
    // Height is left out, so the character does not tilt on slopes. A corner straight above or
    // below gives no heading, and the rotation is kept.
    const Vector3 heading = Normalized(Vector3(corner.x - from.x, 0, corner.z - from.z));
    if (updateRotation && heading != Vector3()) {
        character.SetRotation(Slerp(character.Rotation(), LookRotation(heading), _rotationSpeed * seconds));
    }
    // Stops at the corner even if the frame would carry the character further.
    const Vector3 to = MoveTowards(from, corner, speed * seconds);
    character.SetPosition(to);
    _remainingDistance -= glm::distance(from, to);
    // A frame without elapsed time would divide by zero.
    _velocity = seconds > 0 ? (to - from) / seconds : Vector3();
    ShowMovementState(MovementType() == NavMovementType::Run ? AnimatorIds::kMovementStateRun
                                                             : AnimatorIds::kMovementStateWalk);
}

void NavAgent::ShowMovementState(int state) const {
    if (_animator) _animator->SetInteger(AnimatorIds::MovementState, state);
}

}  // namespace VEK::Pelora
