/*
 * Runs a graph from `Start` to `Stop` and resolves the variable paths that its nodes use.
 * `UpdateGraphs` ticks the listed graphs, and each tick passes through `RunAsTick`, which stops
 * the run when the step answers anything but `Running`. Nodes may stop or restart their graph from
 * inside a step, so `_runs` issues a ticket by which a step notices that its run is over. For
 * content, `NoteUse` gathers uses and `CheckUses` compares their types with the variables.
 */
#include "engine/graphs/Graph.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/graphs/GraphOwner.h"

namespace Engine {
namespace {

constexpr std::string_view kSelf = "self";

struct RunningGraphs {
    std::vector<Owned<Graph>> all;
};

}  // namespace

void Graph::Describe(Type<Graph>& type) {
    type.Field("variables", &Graph::_variables).Check([](Graph& graph, ContentCheck&) { graph.CheckUses(); });
}

Owned<Graph> Graph::Clone() {
    CopyMap copies;
    Owned<Graph> clone = Detail::CopyPolymorphic(*this, copies).As<Graph>();
    clone->SetName(Name());
    return clone;
}

void Graph::Start(Callback<void(bool)> onFinished) {
    if (_isRunning) return;
    _isRunning = true;
    _isPaused = false;
    _needsStart = true;
    _onFinished = std::move(onFinished);
    _runs.Begin();
    // A graph that was stopped and restarted before `UpdateGraphs` swept the list is still in it,
    // and must not be added twice.
    if (!std::exchange(_isListed, true)) Global<RunningGraphs>().all.emplace_back(this);
    // Restarted by one of its own nodes, it begins in the next frame: the old run is still on the stack.
    if (!_isTicking && !_isStopping) Tick();
}

void Graph::Stop(bool success) {
    if (!_isRunning) return;
    const Owned<Graph> pin(this);
    // The callback is taken out and `_isRunning` cleared before any node or listener runs, so a
    // nested `Stop` returns at once and a restart can store a new callback without losing this
    // one.
    const auto onFinished = std::exchange(_onFinished, nullptr);
    _isRunning = false;
    _runs.Invalidate();
    _isStopping = true;
    ResetNodes();
    _isStopping = false;
    Guarded([&] { OnStopped(); });
    Guarded([&] { onFinished(success); });
}

void Graph::Pause() {
    if (_isRunning && !std::exchange(_isPaused, true)) OnPaused();
}

void Graph::Tick() {
    _lastTickFrame = Clock::FrameCount();
    RunAsTick([this] {
        if (std::exchange(_needsStart, false)) OnStart();
        return IsTickCutShort() ? Status::Running : OnTick();
    });
}

void Graph::RunAsTick(const std::function<Status()>& step) {
    const Owned<Graph> pin(this);
    const RunTicket run = _runs.Current();
    const bool isOutermost = !std::exchange(_isTicking, true);
    // Only the outermost step records its run. If a node stops and restarts the graph,
    // `_isRunning` is true again, but this old ticket still makes `IsTickCutShort` true for the
    // nodes on the stack.
    if (isOutermost) _tickedRun = run;
    Status status = Status::Failure;
    Guarded([&] { status = step(); });
    if (isOutermost) _isTicking = false;

    if (!_runs.IsCurrent(run)) {
        if (isOutermost) ResetNodes();  // nodes that were on the stack at the stop have gone on since
    } else if (status != Status::Running) {
        Stop(status == Status::Success);
    }
}

void UpdateGraphs() {
    GraphOwner::StartDueOwners();
    auto& graphs = Global<RunningGraphs>().all;
    // A tick may start other graphs and so grow the list, which can invalidate iterators. The
    // index and the owning copy stay valid.
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        const Owned<Graph> graph = graphs[i];
        if (!graph->Agent()) graph->Stop(false);  // its owner went without ever being active
        // A graph that `Start` ticked in frame 40 has `_lastTickFrame` 40, so it is passed over
        // here until frame 41.
        if (graph->_isRunning && !graph->_isPaused && graph->_lastTickFrame != Clock::FrameCount()) graph->Tick();
    }
    std::erase_if(graphs, [](const Owned<Graph>& graph) {
        graph->_isListed = graph->_isRunning;
        return !graph->_isListed;
    });
}

Ref<SceneObject> Graph::Agent() const {
    return _owner ? _owner->GetSceneObject() : nullptr;
}

std::string Graph::Title() const {
    const std::string name = Name().empty() ? TypeName() : Name();
    return Agent() ? name + " on '" + Agent()->Name() + "'" : name;
}

VariableAccess Graph::FindVariable(std::string_view name) {
    if (_owner) {
        // A variable of the owner or its blackboard hides the graph's own one of the same name.
        if (VariableAccess variable = _owner->FindSharedVariable(name)) return variable;
    }
    return {_variables.Find(name), Agent()};
}

Value Graph::Get(const MemberPath& path) {
    if (const VariableAccess variable = FindVariable(path.Head())) return path.Tail().Get(variable.Get());
    return (path.Head() == kSelf ? path.Tail() : path).Get(Agent());
}

void Graph::Set(const MemberPath& path, const Value& value) {
    const VariableAccess variable = FindVariable(path.Head());
    if (!variable) return (path.Head() == kSelf ? path.Tail() : path).Set(Agent(), value);
    const MemberPath member = path.Tail();
    // With a tail, a member of the held value is set, and the variable itself is not written.
    return member.IsEmpty() ? variable.Set(value) : member.Set(variable.Get(), value);
}

void Graph::NoteUse(Use use, bool keep) {
    // Only a write to a whole variable declares it: writing `door` adds `door`, writing a member
    // of `door` does not. The first write with a type settles the type of an untyped variable.
    if (use.kind == MemberPath::Use::Set && use.path.Tail().IsEmpty() && use.path.Head() != kSelf) {
        Variable* known = _variables.Find(use.path.Head());
        if (!known) known = &_variables.all.emplace_back(Variable{use.path.Head()});
        if (known->type.kind == Value::Kind::Empty) known->type = use.type;
    }
    if (keep) _uses.push_back(std::move(use));
}

ValueType Graph::CheckPath(const MemberPath& path, MemberPath::Use use) {
    const ValueType self = ValueTypeOf<Ref<SceneObject>>();
    if (const VariableAccess variable = FindVariable(path.Head())) {
        if (path.Tail().IsEmpty()) variable->binding.Check(self, use);
        return path.Tail().Check(variable->type, use);
    }
    if (path.Head() == kSelf) return path.Tail().Check(self, use);
    // Stricter than `Get`, which tries any other name on the agent: here an unknown `speed` fails
    // as a missing variable, while `Speed` is looked up as a member. The cast is needed because
    // `isupper` is undefined for negative `char` values.
    if (std::isupper(static_cast<unsigned char>(path.Head()[0]))) return path.Check(self, use);

    std::vector<std::string> names = _owner ? _owner->SharedVariableNames() : std::vector<std::string>();
    for (const Variable& variable : _variables.all) names.push_back(variable.name);
    throw std::runtime_error("no variable '" + path.Head() + "' is declared or written" +
                             SuggestNearest(path.Head(), names));
}

void Graph::CheckUses() {
    for (const Use& use : _uses) {
        Data place;
        place.origin = use.origin;
        ValueType held;
        try {
            held = CheckPath(use.path, use.kind);
        } catch (const std::runtime_error& error) {
            place.Fail(error.what());
        }
        // A write carries the parameter's value into the variable and a read carries it the other
        // way, so the arguments swap.
        if (use.kind == MemberPath::Use::Set ? !IsAssignable(use.type, held) : !IsAssignable(held, use.type)) {
            place.Fail(fmt::format("${} is of type {}, but this parameter is of type {}", use.path.ToString(),
                                   ToString(held), ToString(use.type)));
        }
    }
}

}  // namespace Engine
