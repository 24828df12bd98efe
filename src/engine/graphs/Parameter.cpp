/*
 * Ties a parameter to a variable of its graph. `ReadBinding` stores the path and the graph and
 * tells the graph of the use; later reads and writes go through that graph each time, so no value
 * is cached here.
 */
#include "engine/graphs/Parameter.h"

#include "engine/graphs/GraphReader.h"

namespace Engine {

bool AnyParameter::ReadBinding(const Data& data, ContentReader& reader, ValueType type, MemberPath::Use use) {
    auto path = ReadDollarPath(data);
    if (!path) return false;
    _path = std::move(*path);
    Graph& graph = GraphReader::Of(reader, data).GetGraph();
    _graph = &graph;
    graph.NoteUse({_path, type, use, data.origin}, reader.IsChecking());
    return true;
}

void AnyParameter::CopyBinding(const AnyParameter& from, CopyMap& copies) {
    _hasConstant = from._hasConstant;
    _path = from._path;
    // Goes through the codec with the copy map, not by plain assignment, so that a copied
    // parameter can refer to the copied graph.
    Codec<Ref<Graph>>::Copy(_graph, from._graph, copies);
}

// A node's routine can outlive its graph, and then finds no variables.
Value AnyParameter::ReadVariable() const {
    return _graph ? _graph->Get(_path) : Value();
}

void AnyParameter::WriteVariable(const Value& value) const {
    if (_graph) _graph->Set(_path, value);
}

std::string AnyParameter::Display(const Value& constant) const {
    if (IsBound()) return Name();
    if (constant.GetKind() == Value::Kind::Reference) {
        if (const auto asset = constant.As<Ref<DataAsset>>()) return asset->Name();
        // A reference to a component shows the name of its object.
        if (const auto object = SceneObjectOf(constant.Reference())) return object->Name();
    }
    return IsNone() ? "none" : constant.ToString();
}

}  // namespace Engine
