/*
 * Moves a dialogue from node to node: `Enter` looks up a position, and `Run` makes that node
 * current and executes it. A node may enter the next one from inside its own step, so visits nest
 * on the stack, and `_visits` tells each `Run` whether its visit is still the latest. `OnTick`
 * updates the node that waits. A position without a node ends the dialogue with success.
 */
#include "engine/graphs/DialogueTree.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// Nodes that move on without waiting nest on the stack, so a loop of them must be cut.
constexpr int kMaxDepth = 200;

}  // namespace

void DialogueTree::Describe(Type<DialogueTree>& type) {
    type.Base<Graph>()
        .Field("actors", &DialogueTree::_actors)
        .Field("nodes", &DialogueTree::_script)
        .Check([](DialogueTree& tree, ContentCheck&) {
            std::vector<std::string> names;
            for (const ActorParameter& parameter : tree.ActorParameters()) names.push_back(parameter.name);
            tree._script.content.CheckActors(names);
        });
}

Ref<SceneObject> DialogueTree::NodeAgent() const {
    const Ref<DialogueActor> actor = _current ? _current->Actor() : nullptr;
    return actor ? actor->GetSceneObject() : Agent();
}

void DialogueTree::OnStart() {
    _hasJustStarted = true;
    Global<DialogueNotices>().started.Raise(this);
    if (!IsTickCutShort()) Enter(0);
}

Status DialogueTree::OnTick() {
    // The node entered by `OnStart` in this same tick gets its first update in the next one.
    if (!std::exchange(_hasJustStarted, false) && _current) _current->OnUpdate();
    return Status::Running;
}

void DialogueTree::ResetNodes() {
    // `RunAsTick` may call this again after a stop; it then acts only if a node was entered in
    // between.
    if (!std::exchange(_current, nullptr)) return;
    _visits.Invalidate();
    for (const Owned<DialogueNode>& node : _script.content.Nodes()) Guarded([&] { node->OnTreeStopped(); });
}

void DialogueTree::OnStopped() {
    Global<DialogueNotices>().finished.Raise(this);
}

void DialogueTree::OnPaused() {
    for (const Owned<DialogueNode>& node : _script.content.Nodes()) Guarded([&] { node->OnTreePaused(); });
    Global<DialogueNotices>().paused.Raise(this);
}

void DialogueTree::Enter(int position) {
    const Owned<DialogueNode> node(_script.content.At(position));
    if (!node) return Stop(true);
    RunAsTick([&] { return Run(*node); });
}

Status DialogueTree::Run(DialogueNode& node) {
    _current = &node;
    const RunTicket visit = _visits.Begin();
    Status status = Status::Error;
    ++_depth;
    try {
        // Caught just below: the 201st nested node is logged, and its `Error` makes `RunAsTick`
        // stop the dialogue with failure.
        if (_depth > kMaxDepth) throw std::runtime_error("The dialogue goes round in a circle without waiting");
        node.Prepare();
        status = node.OnExecute();
    } catch (...) {
        node.LogFailure(std::current_exception());
    }
    // A stale ticket means that the node has entered another or that the tree was stopped. Its own
    // status then no longer counts, and `Continue` must not move the dialogue a second time.
    const bool hasMoved = !_visits.IsCurrent(visit);
    if (!hasMoved && status == Status::Success) node.Continue();
    --_depth;
    return hasMoved || status == Status::Success ? Status::Running : status;
}

void Codec<DialogueTree::ActorList>::Read(DialogueTree::ActorList& actors, const Data& data, ContentReader& reader) {
    actors.all.clear();
    for (const std::string& name : data.Keys()) {
        Codec<Ref<DialogueActor>>::Read(actors.all.emplace_back(name).actor, data[name], reader);
    }
}

void DialogueTreeOwner::StartDialogue(Ref<DialogueActor> instigator, Callback<void(bool)> onFinished) {
    if (IsRunning()) return;
    // Set before the start, because the first nodes already run inside `StartBehaviour`.
    if (const auto tree = GetGraph().As<DialogueTree>()) tree->_instigator = std::move(instigator);
    StartBehaviour(std::move(onFinished));
}

}  // namespace Engine
