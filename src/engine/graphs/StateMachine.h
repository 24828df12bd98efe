#pragma once

#include "engine/graphs/ConditionNode.h"
#include "engine/graphs/GraphOwner.h"

namespace Engine {

/// Starts in its first state. Each tick it runs the state's actions, then takes the first transition that is open. A
/// finished state without transitions ends the graph with the result of its actions.
class StateMachine : public Graph {
public:
    struct Transition {
        static void Describe(Type<Transition>& type);

        std::string to;
        Owned<ConditionNode> when;  ///< without one, it opens when the actions have finished
    };

    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        Owned<TreeNode> actions;
        std::vector<Transition> transitions;
    };

    /// Written as a map from name to state.
    struct States {
        std::vector<State> all;
    };

    static void Describe(Type<StateMachine>& type);

private:
    void OnStart() override;
    Status OnTick() override;
    void ResetNodes() override;
    void Enter(const State& state);
    void RunActions();

    GraphPart<States> _states{*this};
    const State* _current = nullptr;
    Status _actionStatus = Status::Success;
};

template <>
struct Codec<StateMachine::States> {
    static void Read(StateMachine::States& states, const Data& data, ContentReader& reader);
    static void Copy(StateMachine::States& to, const StateMachine::States& from, CopyMap& copies);
};

class StateMachineOwner : public GraphOwner {
public:
    static void Describe(Type<StateMachineOwner>& type);

private:
    Owned<Graph> InlineGraph() const override { return _states.graph; }

    InlineGraphOf<StateMachine> _states;
};

}  // namespace Engine
