/*
 * Links a dialogue node to its tree: it finds the actor and the preceding node, and moves or stops
 * the tree. Moves pass through IsCurrent, so a late call from a node that the tree has left
 * changes nothing. Outputs are positions in the script, which the tree resolves when it enters
 * them.
 */
#include "engine/graphs/DialogueNode.h"

#include <algorithm>

#include "engine/graphs/DialogueTree.h"

namespace Engine {

Ref<DialogueTree> DialogueNode::Tree() const {
    return GetGraph().As<DialogueTree>();
}

Ref<DialogueActor> DialogueNode::Actor() const {
    const Ref<DialogueTree> tree = Tree();
    if (!tree) return nullptr;
    const auto named = std::ranges::find(tree->ActorParameters(), _actorName, &DialogueTree::ActorParameter::name);
    return named == tree->ActorParameters().end() ? tree->Instigator() : named->actor;
}

Ref<DialogueNode> DialogueNode::FirstSource() const {
    const DialogueScript& script = Tree()->_script.content;
    for (const Owned<DialogueNode>& node : script.Nodes()) {
        if (std::ranges::any_of(node->_outputs, [&](int output) { return script.At(output) == this; })) return node;
    }
    return nullptr;
}

bool DialogueNode::IsCurrent() const {
    const Ref<DialogueTree> tree = Tree();
    return tree && tree->IsRunning() && tree->_current == this;
}

void DialogueNode::Continue(int output) {
    // An index out of range also ends the tree: with two outputs, Continue(2) enters kEnd.
    if (IsCurrent()) Tree()->Enter(output >= 0 && output < OutputCount() ? _outputs[output] : kEnd);
}

void DialogueNode::StopTree(bool success) {
    if (IsCurrent()) Tree()->Stop(success);
}

Status DialogueNode::Error(const std::string& message) const {
    LogFailure(std::make_exception_ptr(std::runtime_error(message)));
    return Status::Error;
}

}  // namespace Engine
