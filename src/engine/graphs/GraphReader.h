#pragma once

#include "engine/graphs/Graph.h"

namespace Engine {

/// The reader that a graph's nodes and parameters are read through, which ties them to that graph.
class GraphReader final : public ContentReader {
public:
    GraphReader(Graph& graph, ContentReader& outer) : _graph(graph), _outer(outer) {}
    /// Fails at `where` outside a graph.
    static GraphReader& Of(ContentReader& reader, const Data& where);

    Graph& GetGraph() const { return _graph; }

    /// A new node of the class that `data` names, with nothing read yet.
    Owned<GraphNode> Create(const Data& data, WantedType wanted) const;
    /// Reads `agent` and the node's own fields. `ownKeys` are the caller's business.
    void ReadFields(GraphNode& node, const Data& fields, const std::vector<std::string>& ownKeys = {});
    void Adopt(GraphNode& node) const { node._graph = &_graph; }

    template <class Wanted>
    Owned<Wanted> ReadNode(const Data& data) {
        const Owned<GraphNode> node = Create(data, WantedType::Of<Wanted>());
        ReadFields(*node, *SplitTyped(data).second);
        return node.As<Wanted>();
    }

    /// For a short form, which does not name its class.
    template <class Node>
    Owned<Node> ReadAs(const Data& fields) {
        Owned<Node> node = MakeOwned<Node>();
        ReadFields(*node, fields);
        return node;
    }

    static Owned<GraphNode> CopyNode(const Owned<GraphNode>& node, CopyMap& copies);

    Detail::Link Resolve(const Data& data, WantedType wanted) override { return _outer.Resolve(data, wanted); }
    std::pair<Ref<Object>, std::string> ResolveOperation(const Data& link) override {
        return _outer.ResolveOperation(link);
    }
    bool IsChecking() const override { return _outer.IsChecking(); }
    void Check(const TypeInfo& type, void* value, const Data& data) override { _outer.Check(type, value, data); }

private:
    void ReadAgent(GraphNode& node, const Data& data);

    Graph& _graph;
    ContentReader& _outer;
};

}  // namespace Engine
