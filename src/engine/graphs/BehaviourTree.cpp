/*
 * Ticks the root node and answers with its status; a tree without a root succeeds at once, and
 * resetting its nodes then does nothing.
 */
#include "engine/graphs/BehaviourTree.h"

namespace Engine {

void BehaviourTree::Describe(Type<BehaviourTree>& type) {
    type.Base<Graph>().Field("root", &BehaviourTree::_root).Shorthand("root");
}

Status BehaviourTree::OnTick() {
    return _root.content ? _root.content->Tick() : Status::Success;
}

void BehaviourTree::ResetNodes() {
    if (_root.content) _root.content->Reset();
}

void BehaviourTreeOwner::Describe(Type<BehaviourTreeOwner>& type) {
    type.Base<GraphOwner>().Field("root", &BehaviourTreeOwner::_root).Shorthand("root");
}

}  // namespace Engine
