/*
 * Ticks children in order and keeps the position between ticks, so a running child is resumed
 * without repeating those before it.
 */
#include "engine/graphs/CompositeNode.h"

namespace Engine {

void CompositeNode::Describe(Type<CompositeNode>& type) {
    type.Field("do", &CompositeNode::_children).Shorthand("do");
}

void CompositeNode::ResetChildren() {
    for (const Owned<TreeNode>& child : _children) child->Reset();
}

Status Sequence::RunUntil(Status decisive) {
    for (; _position < Children().size(); ++_position) {
        const Status status = Children()[_position]->Tick();
        if (status == Status::Running || status == decisive) return status;
    }
    // An empty list ends here too: success when failure is decisive, failure otherwise.
    return StatusOf(decisive == Status::Failure);
}

}  // namespace Engine
