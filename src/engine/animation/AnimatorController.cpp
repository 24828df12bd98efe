/*
 * Reads states and conditions from content and looks up states and the clips of their slots.
 * Lookups go through AllStates(), which gives an override set the states of its base, so the set
 * itself holds only the replaced clips. Transitions keep the target's name: it is checked when the
 * states are read and turned into an index by FindState when the transition is taken.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace Engine {

// The defaults, Unequal and 0, make a plain name hold for any value but zero, so a set trigger or
// flag passes with 1. Equality is exact, which suits integers and flags better than computed
// fractions.
bool AnimatorCondition::HoldsFor(float value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::Unequal: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
    return false;
}

void Codec<AnimatorCondition>::Read(AnimatorCondition& condition, const Data& data, ContentReader&) {
    using Test = AnimatorCondition::Test;
    static const std::map<std::string, Test> tests{
        {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};
    const std::vector<std::string> words = Split(data.AsText(), ' ');
    // A single word that contains an operator, such as 'Speed>2', is refused instead of becoming a
    // parameter of that name.
    if (words.size() == 1 && words[0].find_first_of("=<>") == std::string::npos) {
        condition = {AnimatorHash(words[0])};
    } else if (words.size() == 2 && words[0] == "not") {
        // Equal to the default operand 0, so it also holds for a parameter that was never set.
        condition = {AnimatorHash(words[1]), Test::Equal};
    } else if (words.size() == 3 && tests.contains(words[1]) && ParseDouble(words[2])) {
        condition = {AnimatorHash(words[0]), tests.at(words[1]), static_cast<float>(*ParseDouble(words[2]))};
    } else {
        data.Fail("expected a condition such as 'Jump', 'not Tired' or 'Speed > 2'");
    }
}

void AnimatorController::Transition::Describe(Type<Transition>& type) {
    type.Field("to", &Transition::to).Field("when", &Transition::when).Field("fade", &Transition::fade).Shorthand("to");
}

void AnimatorController::State::Describe(Type<State>& type) {
    type.Field("clip", &State::clip)
        .Field("slot", &State::slot)
        .Field("speed", &State::speed)
        .Field("enterWhen", &State::enterWhen)
        .Field("fade", &State::fade)
        .Field("transitions", &State::transitions)
        .Shorthand("clip")
        .AfterRead([](State& state) {
            // The animator's event window runs from the earlier to the later time, so _time must
            // not go back. A speed of 0 is allowed and holds the clip still.
            if (state.speed < 0) throw std::runtime_error("a state's speed cannot be negative");
        });
}

void Codec<AnimatorController::States>::Read(AnimatorController::States& states, const Data& data,
                                             ContentReader& reader) {
    states.all.clear();
    // The order of the keys becomes the order of the indexes, which decides the start state and
    // which of several entry conditions wins.
    for (const std::string& name : data.Keys()) {
        // The key serves as name and slot. The name is no field of the content, while the slot may
        // be replaced by the read that follows.
        AnimatorController::State& state = states.all.emplace_back(AnimatorController::State{name, name});
        Codec<AnimatorController::State>::Read(state, data[name], reader);
        for (const AnimatorController::Transition& transition : state.transitions) {
            // Asks the data and not the list, because a transition may lead to a state further
            // down that has not been read yet.
            if (!data.Find(transition.to))
                data[name].Fail("there is no state '" + transition.to + "'" +
                                SuggestNearest(transition.to, data.Keys()));
        }
    }
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("states", &AnimatorController::_states)
        .Field("fade", &AnimatorController::_fade)
        .Field("behaviours", &AnimatorController::_behaviours)
        .Field("base", &AnimatorController::_base)
        .Field("overrides", &AnimatorController::_overrides)
        .Check(&AnimatorController::CheckContent);
}

Owned<AnimatorController> AnimatorController::WithOverride(const std::string& slot, Ref<AnimationClip> clip) {
    // Always one step from the states, however often an override set is overridden again.
    Owned<AnimatorController> set = MakeOwned<AnimatorController>();
    // Overriding 'Walk' on a set that already overrides 'Run' gives a new set with the same base
    // and both clips; the older set stays as it was.
    set->_base = _base ? _base : this;
    set->_overrides = _overrides;
    set->_overrides[slot] = std::move(clip);
    return set;
}

Ref<AnimationClip> AnimatorController::ClipFor(std::string_view slot) const {
    // An override that is present but empty counts: the slot then has no clip, and the state's own
    // is not used.
    if (const auto found = _overrides.find(slot); found != _overrides.end()) return found->second;
    // States that share a slot all play the clip of the first of them.
    const auto state = std::ranges::find(AllStates(), slot, &State::slot);
    return state == AllStates().end() ? nullptr : state->clip;
}

int AnimatorController::FindState(std::string_view name) const {
    const auto state = std::ranges::find(AllStates(), name, &State::name);
    return state == AllStates().end() ? -1 : static_cast<int>(state - AllStates().begin());
}

void AnimatorController::CheckContent(ContentCheck& check) const {
    // Machine() goes only one step, so a base that is an override set without states of its own
    // fails here as well.
    if (AllStates().empty() || (_base && !_states.all.empty()))
        check.Fail("a controller has either states, or a base that has them");
    std::vector<std::string> slots;
    for (const State& state : AllStates()) slots.push_back(state.slot);
    // At run time an override for an unknown slot would simply never be asked for, so a misspelt
    // one is reported here.
    for (const auto& [slot, clip] : _overrides) {
        if (std::ranges::count(slots, slot) == 0)
            check.Fail("there is no slot '" + slot + "'" + SuggestNearest(slot, slots));
    }
}

}  // namespace Engine
