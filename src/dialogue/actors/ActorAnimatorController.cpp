/*
 * Drives an actor's animator through triggers. PlayOnce holds back triggers from PlayAfterOnce
 * until a loop completes, and the last remembered trigger is then set again.
 */
#include "dialogue/actors/ActorAnimatorController.h"

namespace VEK::Pelora {

void ActorAnimatorController::Play(int trigger) {
    _playOnce = false;
    PlayAfterOnce(trigger);
}

// While a state plays once, the trigger is only remembered; OnPlayComplete sets it later.
void ActorAnimatorController::PlayAfterOnce(int trigger) {
    ResetPrevious();
    if (!_playOnce) GetAnimator()->SetTrigger(trigger);
    _previous = trigger;
}

void ActorAnimatorController::PlayOnce(int trigger) {
    _playOnce = true;
    ResetPrevious();
    GetAnimator()->SetTrigger(trigger);
}

void ActorAnimatorController::OnPlayComplete(int) {
    if (std::exchange(_playOnce, false) && _previous != kInvalidPrevious) GetAnimator()->SetTrigger(_previous);
}

void ActorStateMachineBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    // With _playCount at 1 the first report comes at a normalizedTime of 1.0, the next at 2.0.
    if (state.normalizedTime < static_cast<float>(_playCount)) return;
    if (const auto controller = animator.GetComponent<ActorAnimatorController>())
        controller->OnPlayComplete(_playCount);
    ++_playCount;
}

}  // namespace VEK::Pelora
