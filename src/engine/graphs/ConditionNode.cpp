/*
 * Enables a condition when it is first checked, and logs what its code throws instead of passing
 * it on. A check that throws counts as false, while a failed enable does not prevent the check.
 * The codec picks the node type by the form in which content wrote the condition.
 */
#include "engine/graphs/ConditionNode.h"

#include "engine/graphs/GraphReader.h"
#include "engine/graphs/stock/Conditions.h"

namespace Engine {

void ConditionNode::Enable() {
    // The flag is set before the work, so an enable that throws is not tried again until a reset.
    if (std::exchange(_isEnabled, true)) return;
    try {
        Prepare();
        OnEnable();
    } catch (...) {
        LogFailure(std::current_exception());
    }
}

bool ConditionNode::Check() {
    const Owned<ConditionNode> pin(this);
    Enable();
    try {
        return OnCheck();
    } catch (...) {
        LogFailure(std::current_exception());
        return false;
    }
}

void ConditionNode::OnReset() {
    // Clearing the flag first keeps OnDisable to one call for each enabling.
    if (std::exchange(_isEnabled, false)) OnDisable();
}

void Codec<Owned<ConditionNode>>::Read(Owned<ConditionNode>& node, const Data& data, ContentReader& reader) {
    GraphReader& graphReader = GraphReader::Of(reader, data);
    if (data.IsNull()) {
        node = nullptr;
    } else if (data.IsList()) {
        node = graphReader.ReadAs<Stock::AllOf>(data);
    } else if (ReadDollarPath(data)) {
        node = graphReader.ReadAs<Stock::IsSet>(data);
    } else {
        node = graphReader.ReadNode<ConditionNode>(data);
    }
}

void Codec<Owned<ConditionNode>>::Copy(Owned<ConditionNode>& to, const Owned<ConditionNode>& from, CopyMap& copies) {
    to = GraphReader::CopyNode(from, copies).As<ConditionNode>();
}

}  // namespace Engine
