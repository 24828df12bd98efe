#pragma once

#include "engine/graphs/DialogueNode.h"

namespace Engine {

class GraphReader;

/// The nodes of a dialogue tree. Content writes a list in which each node leads to the next; the branches under
/// `outputs` (or `then` and `else`) rejoin it after their node, and `GoTo` jumps to a `label`.
class DialogueScript {
public:
    /// In the order written; the first is the start.
    const std::vector<Owned<DialogueNode>>& Nodes() const { return _nodes; }
    /// Empty for the end of the tree.
    Ref<DialogueNode> At(int position) const;

    void Read(const Data& data, GraphReader& reader);
    void CopyFrom(const DialogueScript& other, CopyMap& copies);
    /// Throws `ContentError` for an actor that is not among these.
    void CheckActors(const std::vector<std::string>& names) const;

private:
    /// An output that leads to whatever comes next.
    struct LooseEnd {
        DialogueNode* node;
        int output;
    };
    struct Jumps {
        std::map<std::string, int> labels;
        std::vector<std::pair<DialogueNode*, const Data*>> pending;
    };

    std::vector<LooseEnd> ReadList(const Data& list, std::vector<LooseEnd> ends, GraphReader& reader, Jumps& jumps);
    std::vector<LooseEnd> ReadStep(const Data& step, GraphReader& reader, Jumps& jumps);
    std::vector<LooseEnd> ReadOutputs(DialogueNode& node, const Data& step, GraphReader& reader, Jumps& jumps);

    std::vector<Owned<DialogueNode>> _nodes;
    std::vector<Data> _namedActors;
};

template <>
struct Codec<DialogueScript> {
    static void Read(DialogueScript& script, const Data& data, ContentReader& reader);
    static void Copy(DialogueScript& to, const DialogueScript& from, CopyMap& copies) { to.CopyFrom(from, copies); }
};

}  // namespace Engine
