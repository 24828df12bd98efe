/*
 * Keeps an NPC within a band of distances from its target, or leaves it standing when it has none.
 * `Follow` picks the mode, and the frame update plays idles, sets the movement state and renews
 * the destination at intervals.
 */
#include "world/api/NpcController.h"

#include "app/api/AnimatorIds.h"
#include "app/api/ITimeService.h"
#include "app/api/Toolbox.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationObstacle.h"
#include "world/api/AnimationEvents.h"

namespace VEK::Pelora {

void NpcController::Describe(Type<NpcController>& type) {
    type.Field("_reaquiryRate", &NpcController::_reaquiryRate)
        .Field("_followRange", &NpcController::_followRange)
        .Field("_idleDelayRange", &NpcController::_idleDelayRange)
        .Field("_idleAnimatorIds", &NpcController::_idleAnimatorIds)
        .Field("_animator", &NpcController::_animator)
        .Operation("Follow", &NpcController::Follow);
}

// An empty target ends the following. `OnCreated` must have run before, as both components are
// used unchecked.
void NpcController::Follow(Ref<SceneObject> target) {
    _target = std::move(target);
    // Exactly one of the two is enabled afterwards: the obstacle while standing, the agent while
    // following.
    _obstacle->SetEnabled(!_target);
    _agent->SetEnabled(static_cast<bool>(_target));
}

void NpcController::OnUpdate(float /*deltaTime*/) {
    const float now = Toolbox::Get<ITimeService>()->Time();
    const float speed = glm::length(_agent->Velocity());
    if (!_idleAnimatorIds.empty()) PlayIdles(now, speed);

    const bool isMoving = _agent->IsEnabled() && !_agent->IsStopped() && speed > 0;
    _animator->SetInteger(AnimatorIds::MovementState,
                          isMoving ? AnimatorIds::kMovementStateRun : AnimatorIds::kMovementStateIdle);

    // With a rate of 0.5, a check at time 10 allows the next one after 10.5. A new target does not
    // reset this wait.
    if (!_target || now <= _nextAquiry) return;
    _nextAquiry = now + _reaquiryRate;
    KeepDistance();
}

void NpcController::OnCreated() {
    _agent = GetComponent<NavigationAgent>();
    _obstacle = GetComponent<NavigationObstacle>();
}

void NpcController::OnEnabled() {
    Toolbox::Get<IUpdateService>()->AddUpdateCall(this, UpdateSchedule::EveryFrame);
}

void NpcController::OnDisabled() {
    // Without a current toolbox there is no service to unregister from.
    if (Toolbox::Current()) Toolbox::Get<IUpdateService>()->RemoveUpdateCall(this);
}

void NpcController::PlayIdles(float now, float speed) {
    if (speed >= kStopSpeed) {
        // Movement keeps pushing the next idle ahead by the middle of the range: with 4 to 8, it
        // is due 6 seconds after the last moving frame.
        _nextIdle = now + Lerp(_idleDelayRange.x, _idleDelayRange.y, 0.5f);
    } else if (now > _nextIdle) {
        _nextIdle = now + Random::Range(_idleDelayRange.x, _idleDelayRange.y);
        _animator->SetTrigger(
            _idleAnimatorIds[Random::Range(0, static_cast<int>(_idleAnimatorIds.size()))]->ParameterId());
    }
}

void NpcController::KeepDistance() {
    const Vector3 toTarget = _target->Position() - Position();
    const float distance = glm::length(toTarget);
    if (_followRange.x <= distance && distance <= _followRange.y) return;
    // Aims for the nearer edge of the band. With a range of 2 to 5, an NPC 8 away goes to 5 from
    // the target, and one 1 away backs off to 2.
    _agent->SetDestination(_target->Position() -
                           Normalized(toTarget) * (distance > _followRange.y ? _followRange.y : _followRange.x));
}

}  // namespace VEK::Pelora
