#pragma once

#include "app/api/Pelora.h"
#include "engine/animation/Animator.h"

namespace VEK::Pelora {

/// The body of an actor's model: one looping state, over which another can be played once.
class ActorAnimatorController : public Component {
public:
    static void Describe(Type<ActorAnimatorController>& type) {
        type.Field("_animator", &ActorAnimatorController::_animator);
    }

    void Play(int trigger);
    /// At once, or when the state that plays once has ended.
    void PlayAfterOnce(int trigger);
    void PlayOnce(int trigger);
    void OnPlayComplete(int playCount);
    bool IsAnimatorNull() const { return !GetAnimator(); }

private:
    static constexpr int kInvalidPrevious = -1;

    Ref<Animator> GetAnimator() const { return _animator ? _animator : GetComponent<Animator>(); }
    void ResetPrevious() { GetAnimator()->ResetTrigger(_previous); }

    Ref<Animator> _animator;
    int _previous = kInvalidPrevious;
    bool _playOnce = false;
};

/// Reports each completed loop of a state to the controller on the animator's object.
class ActorStateMachineBehaviour : public AnimatorStateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { _playCount = 1; }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

private:
    int _playCount = 1;
};

}  // namespace VEK::Pelora
