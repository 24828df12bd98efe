/*
 * Prepares, ticks, resets and reads nodes. `TreeNode::Tick` prepares a node on its first tick
 * after a reset, executes it, and turns an exception into a logged `Failure`. Between resets the
 * node keeps the agent it took in `Prepare`, even if the graph's agent changes meanwhile.
 */
#include "engine/graphs/GraphNode.h"

#include "engine/core/Log.h"
#include "engine/graphs/CompositeNode.h"
#include "engine/graphs/GraphReader.h"

namespace Engine {

Ref<Object> GraphNode::AgentTarget() const {
    return _agent.IsNone() ? Ref<Object>(_graphAgent) : _agent.Get().Reference();
}

void GraphNode::Prepare() {
    if (_graph) _graphAgent = _graph->NodeAgent();
    if (_isInitialised) return;
    OnInit();
    // Set only after `OnInit` has returned, so one that throws is tried again at the next
    // `Prepare`.
    _isInitialised = true;
}

void GraphNode::LogFailure(const std::exception_ptr& failure) const {
    std::string info = TypeName();
    try {
        if (Info() != info) info += " (" + Info() + ")";
    } catch (const std::exception&) {
        // The text often needs the very thing whose absence failed the node.
    }
    const std::string place = _graph ? _graph->Title() : "a graph that is gone";
    WriteLog(LogLevel::Exception, fmt::format("{} in {}: {}", info, place, MessageOf(failure)));
}

Status TreeNode::Tick() {
    // A node may stop its own graph. Answering "running" from then on makes every composite above it return at once.
    const auto isCutShort = [this] { return GetGraph() && GetGraph()->IsTickCutShort(); };
    if (isCutShort()) return Status::Running;

    const Owned<TreeNode> pin(this);
    Status status = Status::Failure;
    try {
        if (!std::exchange(_hasRun, true)) Prepare();
        status = Execute();
    } catch (...) {
        LogFailure(std::current_exception());
        // This clears `_hasRun`, so the next tick prepares the node afresh instead of resuming a
        // half-done run.
        Reset();
    }
    // Asked a second time, since `Execute` may itself have stopped the graph.
    return isCutShort() ? Status::Running : status;
}

void TreeNode::Reset() {
    _hasRun = false;
    try {
        ResetChildren();
        OnReset();
    } catch (...) {
        LogFailure(std::current_exception());
    }
}

void Codec<Owned<TreeNode>>::Read(Owned<TreeNode>& node, const Data& data, ContentReader& reader) {
    GraphReader& graphReader = GraphReader::Of(reader, data);
    if (data.IsNull()) data.Fail("expected a node; write [] for one that does nothing");
    node = data.IsList() ? graphReader.ReadAs<Sequence>(data) : graphReader.ReadNode<TreeNode>(data);
}

void Codec<Owned<TreeNode>>::Copy(Owned<TreeNode>& to, const Owned<TreeNode>& from, CopyMap& copies) {
    to = GraphReader::CopyNode(from, copies).As<TreeNode>();
}

}  // namespace Engine
