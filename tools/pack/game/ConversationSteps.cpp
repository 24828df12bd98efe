/*
 * Flattens the nested node lists into one vector of steps, numbered in the order written, and
 * links outputs by index. Outputs whose next step is not known yet travel as loose ends along the
 * list and out of nested branches until a later item takes them; those that none takes stay at
 * kEnd. Labels and jumps are collected on the way and joined once all steps exist, so a GoTo may
 * lead forwards or back.
 */
#include "pack/game/ConversationSteps.h"

#include <algorithm>
#include <span>

namespace Pack {

using namespace Engine;

ConversationSteps::ConversationSteps(const Data* nodes) {
    if (nodes) ReadList(*nodes, {});
    for (const auto& [jump, label] : _jumps) {
        // A label written twice leads to its first node, and a GoTo whose label no node has ends
        // the conversation.
        const auto target = std::ranges::find(_labels, label, &std::pair<std::string, int>::first);
        steps[jump].outputs = {target == _labels.end() ? kEnd : target->second};
    }
}

const ConversationSteps::Step* ConversationSteps::StepOf(const Data& node) const {
    const int index = IndexOf(node);
    return index == kEnd ? nullptr : &steps[index];
}

int ConversationSteps::IndexOf(const Data& node) const {
    const auto step = std::ranges::find(steps, &node, &Step::node);
    return step == steps.end() ? kEnd : static_cast<int>(step - steps.begin());
}

std::vector<ConversationSteps::LooseEnd> ConversationSteps::ReadList(const Data& list, std::vector<LooseEnd> ends) {
    const std::span<const Data> items = list.IsList() || list.IsNull() ? list.Items() : std::span(&list, 1);
    for (const Data& item : items) {
        for (const LooseEnd& end : ends) steps[end.step].outputs[end.output] = static_cast<int>(steps.size());
        // After a GoTo nothing is left loose, so the next item can be entered only through its
        // label. An empty list hands back the ends it was given, so an empty branch goes on after
        // its node.
        ends = ReadStep(item);
    }
    return ends;
}

std::vector<ConversationSteps::LooseEnd> ConversationSteps::ReadStep(const Data& item) {
    if (!item.IsMap() || item.Keys().empty()) return {};
    const std::string& type = item.Keys().front();
    const Data& node = item.Children().front();
    const int index = static_cast<int>(steps.size());
    // Points into the data that was passed in, which must therefore outlive the steps.
    steps.push_back({type, &node, node.origin, {}});
    if (type == "GoTo") {
        if (node.IsScalar()) _jumps.emplace_back(index, node.Scalar());
        steps[index].outputs = {kEnd};
        return {};
    }
    const Data nothing;
    std::vector<const Data*> branches;
    const Data* label = node.IsMap() ? node.Find("label") : nullptr;
    if (label && label->IsScalar()) _labels.emplace_back(label->Scalar(), index);
    if (const Data* outputs = node.IsMap() ? node.Find("outputs") : nullptr) {
        for (const Data& branch : outputs->Items()) branches.push_back(&branch);
    } else {
        const Data* then = node.IsMap() ? node.Find("then") : nullptr;
        const Data* otherwise = node.IsMap() ? node.Find("else") : nullptr;
        branches.push_back(then ? then : &nothing);
        // An If without an else still gets its output 1, which leads to whatever follows the If.
        if (otherwise || type == "If") branches.push_back(otherwise ? otherwise : &nothing);
    }
    steps[index].outputs.assign(branches.size(), kEnd);
    std::vector<LooseEnd> ends;
    for (int output = 0; output < std::ssize(branches); ++output)
        std::ranges::copy(ReadList(*branches[output], {{index, output}}), std::back_inserter(ends));
    return ends;
}

}  // namespace Pack
