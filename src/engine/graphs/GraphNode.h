#pragma once

#include <fmt/core.h>

#include "engine/core/Type.h"
#include "engine/graphs/Parameter.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

enum class Status { Failure, Success, Running, Resting, Error, Optional };

inline Status StatusOf(bool success) {
    return success ? Status::Success : Status::Failure;
}

/// Base of everything that a graph is made of. An exception from any of a node's steps is logged, and fails the node.
class GraphNode : public Object {
public:
    /// One line about this node, for the log.
    virtual std::string Info() const { return TypeName(); }

    /// What content gave as `agent`, or else the object that runs the graph (in a dialogue: the node's actor).
    Ref<SceneObject> AgentObject() const { return SceneObjectOf(AgentTarget()); }
    std::string AgentInfo() const { return _agent.IsNone() ? "Self" : _agent.ToString(); }

    /// Empty when the node has outlived it.
    const Ref<Graph>& GetGraph() const { return _graph; }

protected:
    /// Once, before the node first runs: the place to fetch services.
    virtual void OnInit() {}
    /// The class of component that the node acts on.
    virtual WantedType AgentType() const { return WantedType::Of<SceneObject>(); }

    Ref<Object> AgentTarget() const;
    /// Takes the graph's present agent, and runs `OnInit` the first time.
    void Prepare();
    void LogFailure(const std::exception_ptr& failure) const;

private:
    friend class GraphReader;

    Ref<Graph> _graph;
    Ref<SceneObject> _graphAgent;
    Parameter<Value> _agent;
    bool _isInitialised = false;
};

/// A node that answers with a status each tick: an action, a condition or a composite.
class TreeNode : public GraphNode {
public:
    Status Tick();
    /// Makes it ready to run from its beginning, and interrupts whatever runs in and below it.
    void Reset();

protected:
    virtual Status Execute() = 0;
    virtual void OnReset() {}
    virtual void ResetChildren() {}

private:
    bool _hasRun = false;
};

/// `Name`, `Name: {parameters}`, or a list, which is a sequence.
template <>
struct Codec<Owned<TreeNode>> {
    static void Read(Owned<TreeNode>& node, const Data& data, ContentReader& reader);
    static void Copy(Owned<TreeNode>& to, const Owned<TreeNode>& from, CopyMap& copies);
};

/// Gives a node a typed `Agent()`: a component of that class on its agent's object, or with `SceneObject` that object.
template <class T, class Base>
class NodeOn : public Base {
protected:
    /// Empty when there is none.
    Ref<T> Agent() const { return Ref<T>(FindRelated(this->AgentTarget(), WantedType::Of<T>())); }
    WantedType AgentType() const override { return WantedType::Of<T>(); }
};

}  // namespace Engine
