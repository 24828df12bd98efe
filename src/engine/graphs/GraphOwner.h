#pragma once

#include "engine/graphs/Graph.h"

namespace Engine {

/// Runs one graph on its object. Disabling it stops the graph with failure.
class GraphOwner : public Component {
public:
    static void Describe(Type<GraphOwner>& type);

    /// Ticks at once, so the graph may have ended before this returns. `onFinished` is called exactly once, inside
    /// whatever ends the run. Does nothing when the graph is running.
    void StartBehaviour(Callback<void(bool)> onFinished = nullptr);
    /// Does nothing when the graph is not running.
    void StopBehaviour(bool success = true);
    void RestartBehaviour();
    bool IsRunning() const { return _instance && _instance->IsRunning(); }

    /// The graph that it runs: its own, never the asset. Empty when it has none.
    Ref<Graph> GetGraph();
    /// Stops the present graph and takes over a clone.
    void SetGraph(Owned<Graph> clone);

    /// The one that content names, or else the one on its object.
    Ref<Blackboard> GetBlackboard() const;
    /// Any variable that its graph sees.
    VariableAccess FindVariable(std::string_view name);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { StopBehaviour(false); }

    virtual Owned<Graph> InlineGraph() const { return nullptr; }

private:
    friend class Graph;
    friend void UpdateGraphs();

    VariableAccess FindSharedVariable(std::string_view name);
    std::vector<std::string> SharedVariableNames() const;
    void CheckContent(ContentCheck& check);
    static void StartDueOwners();

    Ref<Graph> _asset;
    Ref<Blackboard> _blackboard;
    Variables _variables;
    bool _autoStart = false;
    Owned<Graph> _instance;
    bool _isStartDue = false;
};

/// A graph written in its owner: just the nodes, which go to the shorthand field of a new `GraphClass`.
template <class GraphClass>
struct InlineGraphOf {
    Owned<Graph> graph;
};

template <class GraphClass>
struct Codec<InlineGraphOf<GraphClass>> {
    static void Read(InlineGraphOf<GraphClass>& field, const Data& data, ContentReader& reader) {
        const Owned<GraphClass> graph = MakeOwned<GraphClass>();
        const FieldInfo& nodes = *TypeOf<GraphClass>().FindField(TypeOf<GraphClass>().shorthandField);
        nodes.ops->read(reinterpret_cast<char*>(graph.Get()) + nodes.offset, data, reader);
        field.graph = graph;
    }
    static void Copy(InlineGraphOf<GraphClass>& to, const InlineGraphOf<GraphClass>& from, CopyMap& copies) {
        Codec<Owned<Graph>>::Copy(to.graph, from.graph, copies);
    }
};

}  // namespace Engine
