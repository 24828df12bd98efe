/*
 * Reads nodes from content and ties each to its graph. `ReadGraphPart` wraps the outer reader in a
 * `GraphReader`, and the codecs of nested nodes get it back through `Of`, so the graph need not be
 * passed along. `ReadFields` adopts a node before reading its agent and fields.
 */
#include "engine/graphs/GraphReader.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

void Detail::ReadGraphPart(Graph& graph, const FieldOps& ops, void* content, const Data& data, ContentReader& reader) {
    GraphReader graphReader(graph, reader);
    ops.read(content, data, graphReader);
}

GraphReader& GraphReader::Of(ContentReader& reader, const Data& where) {
    auto* graphReader = dynamic_cast<GraphReader*>(&reader);
    if (!graphReader) where.Fail("nodes and $variables belong inside a graph");
    return *graphReader;
}

Owned<GraphNode> GraphReader::Create(const Data& data, WantedType wanted) const {
    return TypeRegistry::Get().Create(SplitTyped(data).first, wanted, data).As<GraphNode>();
}

void GraphReader::ReadFields(GraphNode& node, const Data& fields, const std::vector<std::string>& ownKeys) {
    Adopt(node);
    const TypeInfo& type = TypeRegistry::Get().Of(node);
    void* address = TypeInfo::AddressOf(node);

    // In `Not: {Compare: ...}` the map is the shorthand's value: it names a class, where fields start in lower case.
    const bool namesAClass = fields.IsMap() && fields.Keys().size() == 1 && !type.FindField(fields.Keys()[0]) &&
                             TypeRegistry::Get().Find(fields.Keys()[0]);
    // A class without a shorthand field falls through to the ordinary reading below.
    if (const FieldInfo* shorthand = namesAClass ? type.FindField(type.shorthandField) : nullptr) {
        return shorthand->ops->read(static_cast<char*>(address) + shorthand->offset, fields, *this);
    }

    if (const Data* agent = fields.Find("agent")) ReadAgent(node, *agent);
    std::vector<std::string_view> reserved(ownKeys.begin(), ownKeys.end());
    // `ReadAgent` has dealt with this key, so the class's own fields are read without it.
    reserved.emplace_back("agent");
    type.Read(address, fields, *this, reserved);
}

void GraphReader::ReadAgent(GraphNode& node, const Data& data) {
    const WantedType wanted = node.AgentType();
    if (!ReadDollarPath(data) && data.GetKind() != Data::Kind::Link && !data.IsMap())
        data.Fail("an agent is a ^Name or a $variable");
    Codec<Parameter<Value>>::Read(node._agent, data, *this);
    if (!IsChecking()) return;
    if (const auto path = ReadDollarPath(data)) {
        // A variable's type may not be known yet, so the use is noted for `CheckUses`. A direct
        // reference can be tested at once, in the branch below.
        _graph.NoteUse({*path, {Value::Kind::Reference, wanted.type}, MemberPath::Use::Get, data.origin}, true);
    } else if (const Ref<Object> target = node._agent.Get().Reference();
               target && !FindRelated(target, wanted).Target()) {
        data.Fail(node.TypeName() + " needs an agent with a " + SimpleTypeName(*wanted.type));
    }
}

Owned<GraphNode> GraphReader::CopyNode(const Owned<GraphNode>& node, CopyMap& copies) {
    if (!node) return nullptr;
    Owned<GraphNode> copy = Detail::CopyPolymorphic(*node, copies).As<GraphNode>();
    // `_graph` and `_agent` are private to the base and read by hand, so they are copied by hand
    // too, through the same `copies` as the node's fields.
    Codec<Ref<Graph>>::Copy(copy->_graph, node->_graph, copies);
    Codec<Parameter<Value>>::Copy(copy->_agent, node->_agent, copies);
    return copy;
}

}  // namespace Engine
