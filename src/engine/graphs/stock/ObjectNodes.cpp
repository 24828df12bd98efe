/*
 * Provides the actions that reach from a graph into the scene: they read, write and call members,
 * find descendants, set variables on other objects and run other graphs. Each works on the agent
 * or on an owner given by content, and reports its result through EndAction. All but RunGraph
 * finish within OnExecute; RunGraph can stay active until the other graph calls back.
 */
#include "engine/graphs/ActionNode.h"
#include "engine/graphs/GraphOwner.h"
#include "engine/graphs/stock/StockNodes.h"

namespace Engine::Stock {
namespace {

class GetProperty : public ActionNode {
public:
    static void Describe(Type<GetProperty>& type) {
        type.Field("property", &GetProperty::_property).Field("result", &GetProperty::_result);
    }

private:
    void OnExecute() override {
        _result.Set(_property.Get(AgentObject()));
        EndAction(true);
    }

    AgentPath<MemberPath::Use::Get> _property;
    Output<Value> _result;
};

class SetProperty : public ActionNode {
public:
    static void Describe(Type<SetProperty>& type) {
        type.Field("property", &SetProperty::_property).Field("value", &SetProperty::_value);
    }

private:
    void OnExecute() override {
        _property.Set(AgentObject(), _value.Get());
        EndAction(true);
    }

    AgentPath<MemberPath::Use::Set> _property;
    Parameter<Value> _value;
};

class Call : public ActionNode {
public:
    static void Describe(Type<Call>& type) {
        type.Field("operation", &Call::_operation)
            .Field("arguments", &Call::_arguments)
            .Field("result", &Call::_result)
            .Shorthand("operation");
    }

private:
    void OnExecute() override {
        std::vector<Value> arguments;
        // The arguments are read in their listed order each time the action runs, before the
        // operation is called.
        for (const Parameter<Value>& argument : _arguments) arguments.push_back(argument.Get());
        _result.Set(_operation.Call(AgentObject(), arguments));
        EndAction(true);
    }

    AgentPath<MemberPath::Use::Call> _operation;
    std::vector<Parameter<Value>> _arguments;
    Output<Value> _result;
};

/// Fails when there is none.
class FindChild : public ActionNode {
public:
    static void Describe(Type<FindChild>& type) {
        type.Field("name", &FindChild::_name).Field("result", &FindChild::_result);
    }

private:
    void OnExecute() override {
        const Ref<SceneObject> child = AgentObject()->FindDescendant(_name.Get());
        // Also written when nothing was found, so that the result does not keep a child from an
        // earlier run.
        _result.Set(child);
        EndAction(static_cast<bool>(child));
    }

    Parameter<std::string> _name;
    Output<Ref<SceneObject>> _result;
};

/// Writes a variable of another object: of the agent itself if that is a blackboard or an owner, else of the first of
/// those on its object that has the name.
class SetVariable : public ActionNode {
public:
    static void Describe(Type<SetVariable>& type) {
        type.Field("name", &SetVariable::_name).Field("value", &SetVariable::_value);
    }

private:
    void OnExecute() override {
        Find().Set(_value.Get());
        EndAction(true);
    }

    // Returns access to the first variable with the name, and throws when no holder has one; it
    // does not create it.
    VariableAccess Find() const {
        const std::string name = _name.Get();
        // The agent itself comes first and so wins over the components. If it has no such
        // variable, the search goes on through the components of its object.
        std::vector<Ref<Object>> holders{AgentTarget()};
        for (const Owned<Component>& component : AgentObject()->ComponentsInPlace()) holders.emplace_back(component);
        for (const Ref<Object>& holder : holders) {
            // Starts out empty for each holder, so one that is neither a blackboard nor a graph
            // owner is passed over.
            VariableAccess variable;
            if (const auto blackboard = holder.As<Blackboard>()) variable = blackboard->FindVariable(name);
            if (const auto owner = holder.As<GraphOwner>()) variable = owner->FindVariable(name);
            if (variable) return variable;
        }
        throw std::runtime_error("'" + AgentObject()->Name() + "' has no variable '" + name + "'");
    }

    Parameter<std::string> _name;
    Parameter<Value> _value;
};

/// Runs another owner's graph from its beginning and ends as that does. An interruption stops it.
class RunGraph : public ActionNode {
public:
    static void Describe(Type<RunGraph>& type) {
        type.Field("owner", &RunGraph::_owner).Field("wait", &RunGraph::_waits).Shorthand("owner");
    }

private:
    void OnExecute() override {
        const Ref<GraphOwner> owner = _owner.Get();
        // Stopped first, so that a graph that is already running starts from its beginning.
        owner->StopBehaviour(false);
        // Without waiting, the action succeeds at once and _awaited stays empty, so OnStop leaves
        // the other graph running.
        if (!_waits) {
            owner->StartBehaviour();
            return EndAction(true);
        }
        // Set before the start because the graph may end within StartBehaviour. Set afterwards, it
        // would overwrite the callback's null and name a graph that is no longer awaited.
        _awaited = owner;
        owner->StartBehaviour({this, [this](bool success) {
                                   // Cleared before the action ends, so that an OnStop that
                                   // follows does not stop an owner whose graph has already ended.
                                   _awaited = nullptr;
                                   EndAction(success);
                               }});
    }

    void OnStop() override {
        // Only a graph that is still awaited is stopped, which is the case when this action is
        // interrupted.
        if (_awaited) _awaited->StopBehaviour(false);
    }

    Parameter<Ref<GraphOwner>> _owner;
    bool _waits = true;
    // Set only between the start of an awaited graph and its callback.
    Ref<GraphOwner> _awaited;
};

}  // namespace

void RegisterObjectNodes(TypeRegistry& types) {
    types.Add<GetProperty, SetProperty, Call, FindChild, SetVariable, RunGraph>();
}

}  // namespace Engine::Stock
