#pragma once

#include "engine/core/Global.h"
#include "engine/graphs/DialogueNotices.h"
#include "engine/graphs/GraphNode.h"

namespace Engine {

/// A step of a dialogue tree. Its `Describe` lists only its own fields: the tree reads `actor`, `label` and the
/// outputs.
class DialogueNode : public GraphNode {
public:
    /// The actor that content names, or else the tree's instigator.
    Ref<DialogueActor> Actor() const;
    Ref<DialogueTree> Tree() const;
    int OutputCount() const { return static_cast<int>(_outputs.size()); }
    /// The node of its first incoming connection, if any.
    Ref<DialogueNode> FirstSource() const;
    /// The tree is running and waits for this node.
    bool IsCurrent() const;

protected:
    /// Answers "running" to move the tree later, or moves it before it returns. If it does neither, success continues
    /// with output 0, and anything else stops the tree with failure.
    virtual Status OnExecute() = 0;
    /// Each frame while the tree waits for it.
    virtual void OnUpdate() {}
    /// On every node, when the tree stops or pauses.
    virtual void OnTreeStopped() {}
    virtual void OnTreePaused() {}
    /// How many outputs content must give; any number when negative.
    virtual int RequiredOutputCount() const { return -1; }

    /// Runs the node at that output, and ends the tree with success when there is none. Both do nothing unless the
    /// tree waits for this node.
    void Continue(int output = 0);
    void StopTree(bool success);
    /// Logs the message; return the result from `OnExecute`.
    Status Error(const std::string& message) const;

private:
    friend class DialogueTree;
    friend class DialogueScript;

    static constexpr int kEnd = -1;

    std::string _actorName;
    std::vector<int> _outputs;  ///< positions in the script, or `kEnd`
};

}  // namespace Engine
