#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

class Animator;

/// The id of an animator parameter or state. It is never -1.
constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619;
    return static_cast<int>(hash >> 1);
}

struct AnimatorStateInfo {
    int nameHash = 0;
    /// Lengths of the clip played so far: it grows past 1, also when the clip does not loop.
    float normalizedTime = 0;
};

/// Code that follows a state. Each animator has its own copy for each state.
class AnimatorStateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

/// Written `Name` (a trigger or a true flag), `not Name`, or `Name == 2` with `==`, `!=`, `<` or `>`.
struct AnimatorCondition {
    enum class Test { Equal, Unequal, Less, Greater };

    bool HoldsFor(float value) const;

    int parameter = 0;
    Test test = Test::Unequal;
    float operand = 0;
};

template <>
struct Codec<AnimatorCondition> : AssignedCodec<AnimatorCondition> {
    static void Read(AnimatorCondition& condition, const Data& data, ContentReader& reader);
};

/// The states of an animator. One with a `base` is an override set: the base's states with other clips.
class AnimatorController : public DataAsset {
public:
    struct Transition {
        static void Describe(Type<Transition>& type);

        std::string to;
        std::optional<AnimatorCondition> when;  ///< without one, it is taken as the clip ends
        std::optional<float> fade;
    };

    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        std::string slot;  ///< the name under which its clip is overridden
        Ref<AnimationClip> clip;
        float speed = 1;
        std::optional<AnimatorCondition> enterWhen;  ///< leads here from any state
        std::optional<float> fade;
        std::vector<Transition> transitions;
    };

    /// Written as a map from name to state. The first is the start.
    struct States {
        std::vector<State> all;
    };

    static void Describe(Type<AnimatorController>& type);

    /// A new override set: this one with another clip in one slot.
    Owned<AnimatorController> WithOverride(const std::string& slot, Ref<AnimationClip> clip);
    /// Empty when there is no such slot, or nothing in it.
    Ref<AnimationClip> ClipFor(std::string_view slot) const;

    /// The controller that has the states: its base, or itself.
    const AnimatorController& Machine() const { return _base ? *_base : *this; }
    const std::vector<State>& AllStates() const { return Machine()._states.all; }
    /// -1 when there is none.
    int FindState(std::string_view name) const;
    /// Seconds of a cross-fade that names none.
    float DefaultFade() const { return Machine()._fade; }
    const std::vector<Owned<AnimatorStateBehaviour>>& Behaviours() const { return Machine()._behaviours; }

private:
    void CheckContent(ContentCheck& check) const;

    States _states;
    float _fade = 0.15f;
    std::vector<Owned<AnimatorStateBehaviour>> _behaviours;  ///< patterns, for every state
    Ref<AnimatorController> _base;
    std::map<std::string, Ref<AnimationClip>, std::less<>> _overrides;
};

template <>
struct Codec<AnimatorController::States> : AssignedCodec<AnimatorController::States> {
    static void Read(AnimatorController::States& states, const Data& data, ContentReader& reader);
};

}  // namespace Engine
