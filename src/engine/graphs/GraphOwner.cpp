/*
 * Gives a scene object its own running copy of a graph, and supplies variables that the graph sees
 * before its own. `GetGraph` creates that copy on first need, and starting and restarting go
 * through it. An owner with `autoStart` is only queued when enabled; `StartDueOwners` starts it at
 * the next `UpdateGraphs`, provided that `_isStartDue` still holds.
 */
#include "engine/graphs/GraphOwner.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

struct DueOwners {
    std::vector<Ref<GraphOwner>> all;
};

}  // namespace

void GraphOwner::Describe(Type<GraphOwner>& type) {
    type.Field("graph", &GraphOwner::_asset)
        .Field("blackboard", &GraphOwner::_blackboard)
        .Field("variables", &GraphOwner::_variables)
        .Field("autoStart", &GraphOwner::_autoStart)
        .Property("isRunning", &GraphOwner::IsRunning)
        .Operation("Restart", &GraphOwner::RestartBehaviour)
        .Operation("Stop", &GraphOwner::StopBehaviour)
        .Check(&GraphOwner::CheckContent);
}

void GraphOwner::StartBehaviour(Callback<void(bool)> onFinished) {
    const Owned<GraphOwner> pin(this);
    // A start by hand uses up the queued one, so `StartDueOwners` does not start the graph again
    // after a quick end.
    _isStartDue = false;
    if (const Owned<Graph> graph{GetGraph()}) return graph->Start(std::move(onFinished));
    LogError(TypeName() + " on '" + Name() + "' has no graph");
    onFinished(false);
}

void GraphOwner::StopBehaviour(bool success) {
    _isStartDue = false;
    if (_instance) _instance->Stop(success);
}

void GraphOwner::RestartBehaviour() {
    const Owned<GraphOwner> pin(this);
    StopBehaviour();
    // Stopping calls the completion callback, which may have destroyed this owner.
    if (!IsDestroyed()) StartBehaviour();
}

Ref<Graph> GraphOwner::GetGraph() {
    // An asset is cloned, so that owners sharing it do not share running state. With neither asset
    // nor inline graph, `_instance` stays empty and the next call looks again.
    if (!_instance) SetGraph(_asset ? _asset->Clone() : InlineGraph());
    return _instance;
}

void GraphOwner::SetGraph(Owned<Graph> clone) {
    if (clone) clone->_owner = this;
    // The new graph is in place before the old one stops, so a completion callback that asks for
    // the graph gets the new one.
    if (const Owned<Graph> old = std::exchange(_instance, std::move(clone))) old->Stop(false);
}

Ref<Blackboard> GraphOwner::GetBlackboard() const {
    return _blackboard || !GetSceneObject() ? _blackboard : GetComponent<Blackboard>();
}

VariableAccess GraphOwner::FindVariable(std::string_view name) {
    const Ref<Graph> graph = GetGraph();
    return graph ? graph->FindVariable(name) : FindSharedVariable(name);
}

void GraphOwner::OnEnabled() {
    _isStartDue = _autoStart;
    if (_isStartDue) Global<DueOwners>().all.emplace_back(this);
}

void GraphOwner::OnDisabled() {
    StopBehaviour(false);
}

void GraphOwner::StartDueOwners() {
    // The list is taken out whole: an owner enabled during this loop joins a fresh list and waits
    // for the next update, and the loop's iterators stay valid.
    for (const Ref<GraphOwner>& owner : std::exchange(Global<DueOwners>().all, {})) {
        // An owner may be gone by now, or no longer due because it was stopped or disabled after
        // it was queued.
        if (owner && owner->_isStartDue) Guarded([&] { owner->StartBehaviour(); });
    }
}

VariableAccess GraphOwner::FindSharedVariable(std::string_view name) {
    if (Variable* variable = _variables.Find(name)) return {variable, GetSceneObject()};
    const Ref<Blackboard> blackboard = GetBlackboard();
    return blackboard ? blackboard->FindVariable(name) : VariableAccess();
}

std::vector<std::string> GraphOwner::SharedVariableNames() const {
    std::vector<std::string> names;
    for (const Variable& variable : _variables.all) names.push_back(variable.name);
    return names;
}

void GraphOwner::CheckContent(ContentCheck& check) {
    if (_asset && InlineGraph()) check.Fail("an owner has either a graph asset or nodes of its own");
    const Owned<Graph> graph = _asset ? Owned(_asset) : InlineGraph();
    if (!graph) return;
    if (_asset) {
        for (const Variable& given : _variables.all) {
            const Variable* declared = graph->_variables.Find(given.name);
            if (!declared) check.Fail("the graph " + graph->Name() + " has no variable '" + given.name + "'");
            if (IsAssignable(given.type, declared->type)) continue;
            check.Fail("the graph's variable '" + given.name + "' is of type " + ToString(declared->type));
        }
        return;
    }
    // The owner must be set first, or `CheckPath` would not find the variables of the owner and
    // its blackboard.
    graph->_owner = this;
    graph->CheckUses();
}

}  // namespace Engine
