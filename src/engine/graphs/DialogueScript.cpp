/*
 * Turns the nested list that content writes into a flat list of nodes, whose outputs are positions
 * in it. ReadList, ReadStep and ReadOutputs call each other for the branches and pass along loose
 * ends, the outputs that still need a target. The next step read takes up those ends, and any left
 * over keep kEnd and finish the dialogue. Jumps are resolved last, once every label is known.
 */
#include "engine/graphs/DialogueScript.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/graphs/GraphReader.h"
#include "engine/graphs/stock/DialogueSteps.h"

namespace Engine {
namespace {

const std::vector<std::string>& ScriptKeys() {
    static const std::vector<std::string> keys{"actor", "label", "outputs", "then", "else"};
    return keys;
}

template <class Step>
Owned<Step> MakeStep(const GraphReader& reader) {
    Owned<Step> step = MakeOwned<Step>();
    reader.Adopt(*step);
    return step;
}

/// An action or a condition gets a dialogue node around it.
Owned<DialogueNode> ReadNode(const Data& step, GraphReader& reader) {
    const auto [name, fields] = SplitTyped(step);
    if (name == "If" && !fields->Find("condition")) step.Fail("'condition' is missing");
    const Owned<GraphNode> node =
        name == "If" ? MakeOwned<Stock::DialogueCondition>() : reader.Create(step, WantedType::Of<GraphNode>());
    reader.ReadFields(*node, *fields, ScriptKeys());

    if (auto dialogueNode = node.As<DialogueNode>()) return dialogueNode;
    // Conditions are tree nodes too, so this test must come before the action wrapper, which would
    // otherwise take them.
    if (const auto condition = node.As<ConditionNode>()) {
        const auto wrapper = MakeStep<Stock::DialogueCondition>(reader);
        wrapper->condition = condition;
        return wrapper;
    }
    const auto wrapper = MakeStep<Stock::DialogueAction>(reader);
    wrapper->action = node.As<TreeNode>();
    return wrapper;
}

}  // namespace

Ref<DialogueNode> DialogueScript::At(int position) const {
    return position >= 0 && position < std::ssize(_nodes) ? Ref(_nodes[position]) : nullptr;
}

void DialogueScript::Read(const Data& data, GraphReader& reader) {
    Jumps jumps;
    ReadList(data, {}, reader, jumps);
    // Waiting until the whole list is read lets a jump lead forward as well as back.
    for (const auto [node, label] : jumps.pending) {
        const auto target = jumps.labels.find(label->AsText());
        if (target == jumps.labels.end()) {
            std::vector<std::string> labels;
            for (const auto& [name, position] : jumps.labels) labels.push_back(name);
            label->Fail("no node has the label '" + label->AsText() + "'" + SuggestNearest(label->AsText(), labels));
        }
        node->_outputs = {target->second};
    }
}

std::vector<DialogueScript::LooseEnd> DialogueScript::ReadList(const Data& list, std::vector<LooseEnd> ends,
                                                               GraphReader& reader, Jumps& jumps) {
    // A single step counts as a list of one. An empty list returns the ends untouched, so an empty
    // branch leads straight to whatever follows its node.
    for (const Data& step : list.IsList() || list.IsNull() ? list.Items() : std::span(&list, 1)) {
        // The next node will get this position, because ReadStep appends it before its branches.
        // Take an `If` at 0 with one step under `then`, at 1, and no `else`: output 0 of node 1
        // and output 1 of node 0 are both loose, and both become 2 when another step follows.
        for (const LooseEnd& end : ends) end.node->_outputs[end.output] = static_cast<int>(_nodes.size());
        ends = ReadStep(step, reader, jumps);
    }
    return ends;
}

std::vector<DialogueScript::LooseEnd> DialogueScript::ReadStep(const Data& step, GraphReader& reader, Jumps& jumps) {
    const auto [name, fields] = SplitTyped(step);
    if (name == "GoTo") {
        jumps.pending.emplace_back(_nodes.emplace_back(MakeStep<Stock::DialogueJump>(reader)).Get(), fields);
        // No loose ends: the step after a jump is not reached from it.
        return {};
    }
    if (const Data* label = fields->Find("label")) {
        // The label is stored before the node is appended, while the size still equals the node's
        // position.
        if (!jumps.labels.emplace(label->AsText(), _nodes.size()).second) label->Fail("two nodes have this label");
    }
    // The reference is to the node, not to the vector's element, so it stays valid while the
    // branches append more nodes. Loose ends and pending jumps rely on this too.
    DialogueNode& node = *_nodes.emplace_back(ReadNode(step, reader));
    if (const Data* actor = fields->Find("actor")) {
        node._actorName = actor->AsText();
        // The data is kept, not just the name, so that CheckActors can report the failure on it
        // later.
        _namedActors.push_back(*actor);
    }
    return ReadOutputs(node, step, reader, jumps);
}

std::vector<DialogueScript::LooseEnd> DialogueScript::ReadOutputs(DialogueNode& node, const Data& step,
                                                                  GraphReader& reader, Jumps& jumps) {
    const Data nothing;
    const auto [name, fields] = SplitTyped(step);
    std::vector<const Data*> branches;
    if (const Data* outputs = fields->Find("outputs")) {
        if (fields->Find("then") || fields->Find("else")) step.Fail("a node has either 'outputs' or 'then' and 'else'");
        for (const Data& branch : outputs->Items()) branches.push_back(&branch);
    } else {
        branches.push_back(fields->Find("then") ? fields->Find("then") : &nothing);
        // An `If` without `else` still gets a second, empty branch, so its second output goes on
        // to the next step.
        if (fields->Find("else") || name == "If")
            branches.push_back(fields->Find("else") ? fields->Find("else") : &nothing);
    }
    if (const int required = node.RequiredOutputCount(); required >= 0 && required != std::ssize(branches)) {
        step.Fail(fmt::format("this {} needs {} outputs, but has {}", name, required, branches.size()));
    }

    // The outputs need their full size before the branches are read, since ReadList writes into
    // them by index.
    node._outputs.assign(branches.size(), DialogueNode::kEnd);
    std::vector<LooseEnd> ends;
    for (int output = 0; output < std::ssize(branches); ++output) {
        std::ranges::copy(ReadList(*branches[output], {{&node, output}}, reader, jumps), std::back_inserter(ends));
    }
    return ends;
}

void DialogueScript::CopyFrom(const DialogueScript& other, CopyMap& copies) {
    _nodes.clear();
    for (const Owned<DialogueNode>& node : other._nodes) {
        DialogueNode& copy = *_nodes.emplace_back(GraphReader::CopyNode(node, copies).As<DialogueNode>());
        copy._actorName = node->_actorName;
        // Positions stay right in the copy because the nodes are copied in the same order.
        copy._outputs = node->_outputs;
    }
}

void DialogueScript::CheckActors(const std::vector<std::string>& names) const {
    for (const Data& actor : _namedActors) {
        if (std::ranges::count(names, actor.AsText()) > 0) continue;
        const std::string nearest = SuggestNearest(actor.AsText(), names);
        actor.Fail("the tree has no actor '" + actor.AsText() + "'" +
                   (!nearest.empty() ? nearest
                    : names.empty()  ? "; add it under the tree's actors, with the actor asset that plays it"
                                     : "; name one of its actors, " + QuotedList(names, "or") +
                                          ", or add it under the tree's actors, with the actor asset that plays it"));
    }
}

void Codec<DialogueScript>::Read(DialogueScript& script, const Data& data, ContentReader& reader) {
    script.Read(data, GraphReader::Of(reader, data));
}

}  // namespace Engine
