/*
 * Steps the state machine of each enabled animator once a frame and shows the resulting pose on
 * its objects. UpdateAnimators walks a global list that OnEnabled fills. For each animator, Update
 * enters a requested or first state, takes at most one transition, advances the clock, shows the
 * pose, raises clip events and notifies the behaviours, in that order. Only Enter and Leave change
 * _state. Hooks and event receivers may disable the animator or swap its controller midway, so
 * _state or the visit ticket is tested again after they have run.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

// May hold animators that are disabled or gone by now; UpdateAnimators drops them after its pass.
struct EnabledAnimators {
    std::vector<Ref<Animator>> all;
};

/// What a state without a clip lasts, and the least that one with a clip does.
constexpr float kShortestClip = 0.01f;

/// An override set loses its states when the bundle of its base is closed.
bool HasState(const Ref<AnimatorController>& controller, int state) {
    return controller && state >= 0 && state < std::ssize(controller->AllStates());
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::_controller)
        .Shorthand("controller")
        .Operation("Play", &Animator::Play)
        .Operation("SetTrigger", &Animator::SetTriggerNamed)
        .Operation("SetParameter", &Animator::SetParameterNamed);
}

void Animator::SetController(const Ref<AnimatorController>& controller) {
    // Owned from the start, because Leave runs exit hooks that may release other owners of the new
    // controller.
    const Owned<AnimatorController> next(controller);
    // Compares the controllers that hold the states, so a base and its override sets count as one
    // and keep state, time and behaviour copies. A null on either side counts as a change.
    if (!next || !_controller || &next->Machine() != &_controller->Machine()) {
        // Must come before the assignment below: the exit hooks are told the name and time of the
        // old state, which are read through the old controller.
        Leave();
        _behaviours.clear();
        _requestedState = -1;
    }
    // Content fills only _controller, which the code reads; _keptController holds a set made at
    // run time alive.
    _controller = _keptController = next;
}

float Animator::GetFloat(int parameter) const {
    const auto found = _parameters.find(parameter);
    return found == _parameters.end() ? 0 : found->second.value;
}

void Animator::Play(const std::string& stateName) {
    // Only the index is noted here. A second call before the next update replaces the first, and
    // SetController with other states discards it.
    _requestedState = _controller->FindState(stateName);
    if (_requestedState < 0)
        throw std::runtime_error("The animator of '" + Name() + "' has no state '" + stateName + "'");
}

AnimatorStateInfo Animator::CurrentState() const {
    if (!HasState(_controller, _state)) return {};
    // Not wrapped for loops: 3 seconds into a clip of 2 seconds gives 1.5.
    return {AnimatorHash(_controller->AllStates()[_state].name), static_cast<float>(_time / ClipLength())};
}

Ref<AnimationClip> Animator::CurrentClip() const {
    return HasState(_controller, _state) ? _controller->ClipFor(_controller->AllStates()[_state].slot) : nullptr;
}

void Animator::OnEnabled() {
    // The flag prevents a second entry when the animator is disabled and enabled again between two
    // passes; with two it would be updated twice a frame.
    if (!std::exchange(_isListed, true)) Global<EnabledAnimators>().all.emplace_back(this);
}

void Animator::OnDisabled() {
    Leave();
    _requestedState = -1;
    // Numbers and flags outlast a disabling; only triggers are dropped.
    std::erase_if(_parameters, [](const auto& entry) { return entry.second.isTrigger; });
}

void Animator::Update(float deltaTime) {
    const Owned<AnimatorController> controller(_controller);
    if (!controller || controller->AllStates().empty()) return;
    // Reading the request also clears it. With neither a request nor a state, max(-1, 0) picks
    // state 0, and the fade of 0 shows its pose at full weight at once. A request made while a
    // state plays passes no fade, so the state or controller chooses it.
    if (const int requested = std::exchange(_requestedState, -1); requested >= 0 || _state < 0) {
        Enter(std::max(requested, 0), _state < 0 ? std::optional(0.0f) : std::nullopt);
    }
    if (_state >= 0) TakeTransition();
    if (_state < 0) return;  // a behaviour has disabled it

    const double before = _time;
    // Speed scales the clip's clock but not the fade below, which runs in unscaled time.
    _time += deltaTime * controller->AllStates()[_state].speed;
    _fadeTime += deltaTime;
    const Ref<AnimationClip> clip = CurrentClip();
    // Only the shown time is wrapped: 5.5 seconds in a looping clip of 2 seconds shows 1.5. _time
    // itself keeps growing, as transitions and events count from it.
    const double shownTime = clip && clip->Loops() ? std::fmod(_time, ClipLength()) : _time;
    // A fade of 0.2 seconds has weight 0.25 after 0.05 seconds. Past its end the weight exceeds 1,
    // which Skeleton takes as finished.
    _skeleton.Show(*GetSceneObject(), clip, static_cast<float>(shownTime),
                   _fadeLength > 0 ? _fadeTime / _fadeLength : 1);

    // Comes after the pose, so receivers find the objects where this frame puts them.
    RaiseEvents(before, _time);
    Notify(&AnimatorStateBehaviour::OnStateUpdate);
}

void Animator::TakeTransition() {
    const std::vector<AnimatorController::State>& states = _controller->AllStates();
    // Entry conditions go before the present state's own transitions, and among them the earlier
    // state wins. Take stands last in the test because it uses up the trigger.
    for (int i = 0; i < std::ssize(states); ++i) {
        const std::optional<AnimatorCondition>& condition = states[i].enterWhen;
        // Only a trigger starts the present state again: any other condition would do so in every frame.
        if (condition && (i != _state || IsTrigger(condition->parameter)) && Take(*condition))
            return Enter(i, std::nullopt);
    }
    for (const AnimatorController::Transition& transition : states[_state].transitions) {
        // Without a condition, the first full length counts, also for a looping clip. _time is
        // still that of the last update here, so the change comes one update after the end is
        // reached.
        if (transition.when ? Take(*transition.when) : _time >= ClipLength())
            return Enter(_controller->FindState(transition.to), transition.fade);
    }
}

bool Animator::IsTrigger(int parameter) const {
    const auto found = _parameters.find(parameter);
    return found != _parameters.end() && found->second.isTrigger;
}

bool Animator::Take(const AnimatorCondition& condition) {
    if (!condition.HoldsFor(GetFloat(condition.parameter))) return false;
    if (IsTrigger(condition.parameter)) ResetTrigger(condition.parameter);
    return true;
}

void Animator::Enter(int state, std::optional<float> fade) {
    const Owned<AnimatorController> controller(_controller);
    // An exit hook may disable the animator or set a controller with other states; the index would
    // then mean nothing, so the next line gives up. Another override set of the same base is fine.
    Leave();
    if (!IsActiveAndEnabled() || !_controller || &_controller->Machine() != &controller->Machine()) return;
    _state = state;
    _time = 0;
    _fadeTime = 0;
    // The caller's fade wins, then the state's own, then the controller's default.
    _fadeLength = fade.value_or(controller->AllStates()[state].fade.value_or(controller->DefaultFade()));
    // Freezes what is shown, even halfway through another fade, so an interrupted fade goes on
    // without a jump.
    _skeleton.FreezePose();
    // The patterns are copied on the first visit to a state. Later visits reuse the copies, so
    // their fields keep their values until a controller with other states is set.
    if (!_behaviours.contains(state)) {
        CopyMap copies;
        Codec<std::vector<Owned<AnimatorStateBehaviour>>>::Copy(_behaviours[state], controller->Behaviours(), copies);
    }
    Notify(&AnimatorStateBehaviour::OnStateEnter);
}

void Animator::Leave() {
    if (_state < 0) return;
    const AnimatorStateInfo info = CurrentState();
    // _state is cleared before the hooks run, so a nested Leave returns at once. The list is a
    // copy because a hook that calls SetController may clear _behaviours.
    const auto behaviours = _behaviours[std::exchange(_state, -1)];
    _visits.Invalidate();
    for (const auto& behaviour : behaviours) Guarded([&] { behaviour->OnStateExit(*this, info); });
}

float Animator::ClipLength() const {
    const Ref<AnimationClip> clip = CurrentClip();
    // The minimum keeps the divisions by this length valid and stops a state without a clip from
    // ending at time 0.
    return std::max(clip ? clip->Length() : 0, kShortestClip);
}

// Raises the events due in [from, to). The open end leaves an event due exactly at `to` for the
// next update, so none is raised twice. With a looping clip of 2 seconds and an event at 1.5, the
// step from 3.4 to 3.6 tries rounds 0 and 1 and raises the one due at 3.5.
void Animator::RaiseEvents(double from, double to) {
    const Owned<AnimationClip> clip(CurrentClip());
    if (!clip || clip->Events().empty()) return;
    const RunTicket visit = _visits.Current();
    const double length = ClipLength();
    const double lastRound = clip->Loops() ? std::floor(to / length) : 0;
    // An event at the very end of the round before may still be due.
    for (double round = clip->Loops() ? std::max(std::floor(from / length) - 1, 0.0) : 0; round <= lastRound; ++round) {
        for (const AnimationClip::Event& event : clip->Events()) {
            const double due = round * length + event.time;
            if (due < from || due >= to) continue;
            for (const auto& receiver : GetSceneObject()->GetComponents<IAnimationEventReceiver>()) {
                if (const Owned<IAnimationEventReceiver> pin{receiver}) Guarded([&] { pin->OnClipEvent(event.asset); });
            }
            // A receiver may have caused the state to be left; the remaining events belong to a
            // visit that is over.
            if (!_visits.IsCurrent(visit)) return;
        }
    }
}

void Animator::Notify(BehaviourHook hook) {
    if (_state < 0) return;
    const auto behaviours = _behaviours[_state];
    for (const auto& behaviour : behaviours) Guarded([&] { ((*behaviour).*hook)(*this, CurrentState()); });
}

void UpdateAnimators(float deltaTime) {
    auto& animators = Global<EnabledAnimators>().all;
    // Goes by index because an update may enable further animators, which are appended and can
    // move the vector's storage. They still get their turn in this pass.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        const Owned<Animator> animator(animators[i]);
        if (animator && animator->IsActiveAndEnabled()) Guarded([&] { animator->Update(deltaTime); });
    }
    std::erase_if(animators, [](const Ref<Animator>& animator) {
        // Flag and list must agree: one dropped here with the flag still set would not be listed
        // again by OnEnabled.
        if (animator) animator->_isListed = animator->IsActiveAndEnabled();
        return !animator || !animator->_isListed;
    });
}

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, AnimatorController, Animator>();
}

}  // namespace Engine
