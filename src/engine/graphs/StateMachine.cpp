/*
 * Runs one state at a time. `OnStart` enters the first; each tick runs the current actions and
 * then tries the transitions in their written order. `_actionStatus` keeps the last result, so
 * actions that have finished are not ticked again until a state is entered. Reading content checks
 * the target of each transition, which `OnTick` relies on when it looks the state up.
 */
#include "engine/graphs/StateMachine.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace Engine {

void StateMachine::Transition::Describe(Type<Transition>& type) {
    type.Field("to", &Transition::to).Field("when", &Transition::when).Shorthand("to");
}

void StateMachine::State::Describe(Type<State>& type) {
    type.Field("do", &State::actions).Field("transitions", &State::transitions).Shorthand("do");
}

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Base<Graph>().Field("states", &StateMachine::_states).Shorthand("states");
}

void StateMachine::OnStart() {
    if (!_states.content.all.empty()) Enter(_states.content.all.front());
}

Status StateMachine::OnTick() {
    RunActions();
    if (!_current) return Status::Success;
    for (const Transition& transition : _current->transitions) {
        // A condition alone decides, so it can leave a state whose actions still run. Without one,
        // failed actions open the transition just as successful ones do.
        const bool isOpen = transition.when ? transition.when->Check() : _actionStatus != Status::Running;
        // Asked before the result is used, so that a tick cut short during the check enters no
        // state.
        if (IsTickCutShort()) return Status::Running;
        if (!isOpen) continue;
        Enter(*std::ranges::find(_states.content.all, transition.to, &State::name));
        // The new state's actions start within the same tick. The loop has to end here, as it
        // still runs over the old state's transitions.
        RunActions();
        break;
    }
    // A finished state that has transitions keeps the graph running, since one of them may open
    // later.
    return _current && _current->transitions.empty() ? _actionStatus : Status::Running;
}

void StateMachine::ResetNodes() {
    // Cleared before the resets, so a repeated call finds nothing left to do.
    const State* state = std::exchange(_current, nullptr);
    if (!state) return;
    if (state->actions) state->actions->Reset();
    for (const Transition& transition : state->transitions) {
        if (transition.when) transition.when->Reset();
    }
}

void StateMachine::Enter(const State& state) {
    ResetNodes();
    // Points into the vector of states, which must not be resized while a state is current.
    _current = &state;
    // A state without actions counts as finished, which also keeps `RunActions` from using the
    // null pointer.
    _actionStatus = state.actions ? Status::Running : Status::Success;
    for (const Transition& transition : state.transitions) {
        if (transition.when) transition.when->Enable();
    }
}

void StateMachine::RunActions() {
    if (_current && _actionStatus == Status::Running) _actionStatus = _current->actions->Tick();
}

void Codec<StateMachine::States>::Read(StateMachine::States& states, const Data& data, ContentReader& reader) {
    states.all = std::vector<StateMachine::State>(data.Keys().size());
    for (std::size_t i = 0; i < states.all.size(); ++i) {
        StateMachine::State& state = states.all[i];
        const Data& written = data.Children()[i];
        state.name = data.Keys()[i];
        Codec<StateMachine::State>::Read(state, written, reader);
        for (std::size_t j = 0; j < state.transitions.size(); ++j) {
            const std::string& to = state.transitions[j].to;
            // Looks among the keys of the whole map, so a transition may lead to a state written
            // further down.
            if (!data.Find(to))
                written["transitions"].Items()[j].Fail("there is no state '" + to + "'" +
                                                       SuggestNearest(to, data.Keys()));
        }
    }
}

void Codec<StateMachine::States>::Copy(StateMachine::States& to, const StateMachine::States& from, CopyMap& copies) {
    Codec<std::vector<StateMachine::State>>::Copy(to.all, from.all, copies);
    // The name is the key in the map and not a described field of the state, so it is copied
    // separately.
    for (std::size_t i = 0; i < to.all.size(); ++i) to.all[i].name = from.all[i].name;
}

void StateMachineOwner::Describe(Type<StateMachineOwner>& type) {
    type.Base<GraphOwner>().Field("states", &StateMachineOwner::_states);
}

}  // namespace Engine
