/*
 * Pairs a graph driven by a single root node with an owner whose content can hold such a tree
 * inline, under the same `root` key.
 */
#pragma once

#include "engine/graphs/GraphOwner.h"

namespace Engine {

/// Ticks its root until that succeeds or fails.
class BehaviourTree : public Graph {
public:
    static void Describe(Type<BehaviourTree>& type);

private:
    Status OnTick() override;
    void ResetNodes() override;

    GraphPart<Owned<TreeNode>> _root{*this};
};

class BehaviourTreeOwner : public GraphOwner {
public:
    static void Describe(Type<BehaviourTreeOwner>& type);

private:
    Owned<Graph> InlineGraph() const override { return _root.graph; }

    InlineGraphOf<BehaviourTree> _root;
};

}  // namespace Engine
