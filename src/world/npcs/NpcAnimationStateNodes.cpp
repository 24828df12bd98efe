/*
 * Lets graphs read a character's animation state, compare it and turn it into a behaviour tree.
 * GetNpcAnimationStateNode writes the state to an output, and the match condition and the tree
 * lookup take states as parameters. Each Describe lists the fields by name, and Info builds a line
 * of text from the node's values.
 */
#include "world/npcs/NpcAnimationStateNodes.h"

#include <algorithm>

namespace VEK::Pelora {

void NpcAnimationStateToTree::NpcAnimationStateToTreeEntry::Describe(Type<NpcAnimationStateToTreeEntry>& type) {
    type.Field("WhenState", &NpcAnimationStateToTreeEntry::WhenState)
        .Field("RunTree", &NpcAnimationStateToTreeEntry::RunTree);
}

void NpcAnimationStateToTree::Describe(Type<NpcAnimationStateToTree>& type) {
    type.Field("RunByDefault", &NpcAnimationStateToTree::RunByDefault)
        .Field("StateToTreeEntries", &NpcAnimationStateToTree::StateToTreeEntries);
}

Ref<BehaviourTreeOwner> NpcAnimationStateToTree::FindExpectedTreeOwner(
    const Ref<ScriptableNpcAnimationState>& state) const {
    // Finds the first entry for the state, so with entries A to T1 and A to T2 the state A gives
    // T1. An empty state can match an entry whose WhenState is unset, which is why the next line
    // tests the state as well.
    const auto entry = std::ranges::find(StateToTreeEntries, state, &NpcAnimationStateToTreeEntry::WhenState);
    // A listed state whose RunTree is empty gives that empty reference, not RunByDefault.
    return state && entry != StateToTreeEntries.end() ? entry->RunTree : RunByDefault;
}

void GetNpcAnimationStateNode::Describe(Type<GetNpcAnimationStateNode>& type) {
    type.Field("OutAnimationState", &GetNpcAnimationStateNode::OutAnimationState);
}

std::string GetNpcAnimationStateNode::Info() const {
    return fmt::format("{} = {}.GetAnimationState()", OutAnimationState, AgentInfo());
}

void GetNpcAnimationStateNode::OnExecute() {
    OutAnimationState.Set(Agent()->GetAnimationState());
    // Succeeds even when the state is empty, so a graph that needs one has to test the output.
    EndAction(true);
}

void DoesNpcAnimationStateMatchNode::Describe(Type<DoesNpcAnimationStateMatchNode>& type) {
    type.Field("InCurrentAnimationState", &DoesNpcAnimationStateMatchNode::InCurrentAnimationState)
        .Field("InExpectedAnimationState", &DoesNpcAnimationStateMatchNode::InExpectedAnimationState)
        .Field("InCanCurrentBeNull", &DoesNpcAnimationStateMatchNode::InCanCurrentBeNull);
}

std::string DoesNpcAnimationStateMatchNode::Info() const {
    return fmt::format("{} is {}{}", InCurrentAnimationState, InExpectedAnimationState,
                       InCanCurrentBeNull.Get() ? " or null" : "");
}

bool DoesNpcAnimationStateMatchNode::OnCheck() {
    const auto current = InCurrentAnimationState.Get();
    // Two empty states count as equal, so the flag matters just when a state is expected and the
    // current one is empty.
    return current == InExpectedAnimationState.Get() || (InCanCurrentBeNull.Get() && !current);
}

void GetExpectedTreeFromNpcAnimationStateNode::Describe(Type<GetExpectedTreeFromNpcAnimationStateNode>& type) {
    type.Field("InStateToTree", &GetExpectedTreeFromNpcAnimationStateNode::InStateToTree)
        .Field("InState", &GetExpectedTreeFromNpcAnimationStateNode::InState)
        .Field("OutTreeToRun", &GetExpectedTreeFromNpcAnimationStateNode::OutTreeToRun);
}

std::string GetExpectedTreeFromNpcAnimationStateNode::Info() const {
    return fmt::format("{} = {}.Find({})", OutTreeToRun, InStateToTree, InState);
}

void GetExpectedTreeFromNpcAnimationStateNode::OnExecute() {
    const Ref<BehaviourTreeOwner> tree = InStateToTree.Get().FindExpectedTreeOwner(InState.Get());
    // Set even when the lookup found nothing, so no tree from an earlier run is left in the
    // output.
    OutTreeToRun.Set(tree);
    EndAction(static_cast<bool>(tree));
}

}  // namespace VEK::Pelora
