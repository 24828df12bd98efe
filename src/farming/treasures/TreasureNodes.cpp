/*
 * Graph nodes that take a treasure from its spot through the requirement check and the server
 * request to its removal. The treasure id links them: it is read from the spot's component and
 * passed on as a plain number. Looting applies the answer to player level and inventory, but
 * leaves the active set to RemoveTreasureNode.
 */
#include "farming/treasures/TreasureNodes.h"

#include "content/api/IBalancingService.h"
#include "farming/api/IInventoryService.h"
#include "farming/treasures/LootTreasureMessage.h"
#include "net/api/ISendNetworkMessage.h"
#include "net/schema/Wire.h"

namespace VEK::Pelora {

void ReadTreasureIdFromSpotNode::Describe(Type<ReadTreasureIdFromSpotNode>& type) {
    type.Field("OutTreasureId", &ReadTreasureIdFromSpotNode::OutTreasureId);
}

void ReadTreasureIdFromSpotNode::OnExecute() {
    OutTreasureId.Set(Agent()->BalancingTreasureId());
    EndAction(true);
}

void DoesTreasureExistNode::Describe(Type<DoesTreasureExistNode>& type) {
    type.Field("InTreasureId", &DoesTreasureExistNode::InTreasureId);
}

bool DoesTreasureExistNode::OnCheck() {
    return Toolbox::Get<ITreasureService>()->IsTreasureActive(InTreasureId.Get());
}

void GetTreasureRequirementsNode::Describe(Type<GetTreasureRequirementsNode>& type) {
    type.Field("InTreasureId", &GetTreasureRequirementsNode::InTreasureId)
        .Field("OutRequirementResult", &GetTreasureRequirementsNode::OutRequirementResult);
}

void GetTreasureRequirementsNode::OnExecute() {
    const auto treasure = Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<treasureType>(InTreasureId.Get());
    // An id without a balancing record ends here, before the output is written.
    if (!treasure) return EndAction(false);
    OutRequirementResult.Set(Toolbox::Get<IRequirementService>()->GetRequirementDetails({treasure->requirements}));
    EndAction(true);
}

void LootTreasureMessageNode::Describe(Type<LootTreasureMessageNode>& type) {
    type.Field("InTreasureId", &LootTreasureMessageNode::InTreasureId)
        .Field("OutItemDifferences", &LootTreasureMessageNode::OutItemDifferences)
        .Field("OutLevelDifference", &LootTreasureMessageNode::OutLevelDifference);
}

Task<bool> LootTreasureMessageNode::OnExecuteAsync() {
    const auto request = LootTreasureMessage::Create(InTreasureId.Get());
    const auto reply = co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(request);
    Protobuf::AnswerRecords records;
    // A missing level is noted in records instead of stopping here, so the items below are still
    // applied.
    if (const auto* level = records.Find(reply.has_playerlevel(), reply.playerlevel()))
        OutLevelDifference.Set(Toolbox::Get<IPlayerService>()->HandleLevel(*level));
    std::vector<InventoryItemDifference> differences;
    // The sequence number is read after the reply, when the request has been sent. The inventory
    // changes at this point, even if the check below then fails the node.
    Toolbox::Get<IInventoryService>()->UpdateInventory(reply.item(), request->LastSequenceNumber(), differences,
                                                       InventoryItemDifferenceSettings::IgnoreNegatives);
    records.ThrowIfAnyLacked();  // a failed node's outputs keep their values
    // Example: an answer with items but no level updates the inventory, then throws above, and
    // neither output is set.
    OutItemDifferences.Set(std::move(differences));
    co_return true;
}

void RemoveTreasureNode::Describe(Type<RemoveTreasureNode>& type) {
    type.Field("InTreasureId", &RemoveTreasureNode::InTreasureId);
}

void RemoveTreasureNode::OnExecute() {
    // The service also updates the spot entities, so no further step is needed to have the model
    // taken away.
    Toolbox::Get<ITreasureService>()->RemoveActiveTreasure(InTreasureId.Get());
    EndAction(true);
}

}  // namespace VEK::Pelora
