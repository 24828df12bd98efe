#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"

namespace Engine {

class TypeRegistry;

/// Plays the states of a controller on the objects below it. Each enabling starts in the first state. Parameters are
/// named by `AnimatorHash` and need no declaration; one that was never set is zero.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    /// Owned, so that an override set made at run time can be put back later.
    Owned<AnimatorController> Controller() const { return Owned(_controller); }
    /// Between override sets of one controller, the present state plays on.
    void SetController(const Ref<AnimatorController>& controller);

    void SetFloat(int parameter, float value) { _parameters[parameter] = {value}; }
    void SetInteger(int parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(int parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// It stays set until a transition uses it, it is reset, or the animator is disabled.
    void SetTrigger(int parameter) { _parameters[parameter] = {1, true}; }
    void ResetTrigger(int parameter) { _parameters.erase(parameter); }
    float GetFloat(int parameter) const;
    int GetInteger(int parameter) const { return TruncateToInt(GetFloat(parameter)); }

    /// Fades to the beginning of that state at the next update. Throws when there is none.
    void Play(const std::string& stateName);
    /// The name is that of no state before the first update.
    AnimatorStateInfo CurrentState() const;
    Ref<AnimationClip> CurrentClip() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend void UpdateAnimators(float deltaTime);

    using BehaviourHook = void (AnimatorStateBehaviour::*)(Animator&, const AnimatorStateInfo&);

    struct ParameterValue {
        float value = 0;
        bool isTrigger = false;
    };

    void SetTriggerNamed(const std::string& name) { SetTrigger(AnimatorHash(name)); }
    void SetParameterNamed(const std::string& name, float value) { SetFloat(AnimatorHash(name), value); }

    void Update(float deltaTime);
    void TakeTransition();
    bool IsTrigger(int parameter) const;
    /// Uses up a trigger.
    bool Take(const AnimatorCondition& condition);
    void Enter(int state, std::optional<float> fade);
    void Leave();
    float ClipLength() const;
    void RaiseEvents(double from, double to);
    void Notify(BehaviourHook hook);

    Ref<AnimatorController> _controller;
    Owned<AnimatorController> _keptController;
    std::map<int, ParameterValue> _parameters;
    std::map<int, std::vector<Owned<AnimatorStateBehaviour>>> _behaviours;  ///< by state
    Skeleton _skeleton;
    RunCounter _visits;
    int _state = -1;
    int _requestedState = -1;
    double _time = 0;  ///< seconds of the clip since the state was entered
    float _fadeLength = 0;
    float _fadeTime = 0;
    bool _isListed = false;
};

/// The frame's animation step.
void UpdateAnimators(float deltaTime);

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace Engine
