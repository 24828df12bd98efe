/*
 * Declares the graph nodes that work on a character's animation state, and the table that maps
 * states to trees. Two nodes run on an agent with MonoNpcAnimationState; the match condition and
 * the tree lookup take their values from parameters instead, so they need no such component.
 */
#pragma once

#include <vector>

#include "engine/graphs/ActionNode.h"
#include "engine/graphs/BehaviourTree.h"
#include "engine/graphs/ConditionNode.h"
#include "world/npcs/MonoNpcAnimationState.h"

namespace VEK::Pelora {

/// Which behaviour tree a character runs in which state.
struct NpcAnimationStateToTree {
    // One row of the table; the rows are searched from the front, so order matters when a state is
    // listed twice.
    struct NpcAnimationStateToTreeEntry {
        static void Describe(Type<NpcAnimationStateToTreeEntry>& type);

        Ref<ScriptableNpcAnimationState> WhenState;
        Ref<BehaviourTreeOwner> RunTree;
    };

    static void Describe(Type<NpcAnimationStateToTree>& type);

    /// The default for no state, and for one that is not listed.
    Ref<BehaviourTreeOwner> FindExpectedTreeOwner(const Ref<ScriptableNpcAnimationState>& state) const;

    // May be left empty, in which case an unlisted state has no tree and
    // GetExpectedTreeFromNpcAnimationStateNode fails.
    Ref<BehaviourTreeOwner> RunByDefault;
    std::vector<NpcAnimationStateToTreeEntry> StateToTreeEntries;
};

class HasNpcAnimationStateNode : public ConditionNodeOn<MonoNpcAnimationState> {
public:
    std::string Info() const override { return AgentInfo() + ".HasState"; }

private:
    // Turns false once the component is disabled, although GetAnimationState still returns the old
    // state.
    bool OnCheck() override { return Agent()->HasState(); }
};

class GetNpcAnimationStateNode : public ActionNodeOn<MonoNpcAnimationState> {
public:
    static void Describe(Type<GetNpcAnimationStateNode>& type);

    std::string Info() const override;

    Output<Ref<ScriptableNpcAnimationState>> OutAnimationState;

private:
    void OnExecute() override;
};

class DoesNpcAnimationStateMatchNode : public ConditionNode {
public:
    static void Describe(Type<DoesNpcAnimationStateMatchNode>& type);

    std::string Info() const override;

    Parameter<Ref<ScriptableNpcAnimationState>> InCurrentAnimationState;
    Parameter<Ref<ScriptableNpcAnimationState>> InExpectedAnimationState;
    // Lets an empty current state pass whatever state is expected.
    Parameter<bool> InCanCurrentBeNull = false;

private:
    bool OnCheck() override;
};

/// Fails when there is no tree to run.
class GetExpectedTreeFromNpcAnimationStateNode : public ActionNode {
public:
    static void Describe(Type<GetExpectedTreeFromNpcAnimationStateNode>& type);

    std::string Info() const override;

    Parameter<NpcAnimationStateToTree> InStateToTree;
    Parameter<Ref<ScriptableNpcAnimationState>> InState;
    Output<Ref<BehaviourTreeOwner>> OutTreeToRun;

private:
    void OnExecute() override;
};

}  // namespace VEK::Pelora
