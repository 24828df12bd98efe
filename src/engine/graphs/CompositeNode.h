#pragma once

#include "engine/graphs/GraphNode.h"

namespace Engine {

/// A node that runs the children listed under `do`. While it answers "running" it is executed again each tick. Its
/// `Describe` starts with `type.Base<CompositeNode>()`.
class CompositeNode : public TreeNode {
public:
    static void Describe(Type<CompositeNode>& type);

protected:
    const std::vector<Owned<TreeNode>>& Children() const { return _children; }
    void ResetChildren() final;

private:
    std::vector<Owned<TreeNode>> _children;
};

/// Runs its children in turn, until one fails.
class Sequence : public CompositeNode {
protected:
    Status Execute() override { return RunUntil(Status::Failure); }
    void OnReset() override { _position = 0; }
    /// Answers `decisive` as soon as a child does, and the opposite when none did.
    Status RunUntil(Status decisive);

private:
    std::size_t _position = 0;
};

}  // namespace Engine
