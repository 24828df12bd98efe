/*
 * Declares the treasure steps that a behaviour graph can be built from: four actions and one
 * condition. They exchange values through Parameter and Output fields, so the id read from a spot
 * can feed all the others. The service, not the nodes, holds which treasures are active.
 */
#pragma once

#include "engine/graphs/ActionNode.h"
#include "engine/graphs/ConditionNode.h"
#include "farming/api/IRequirementService.h"
#include "farming/treasures/MonoTreasureSpot.h"
#include "world/api/LevelDifference.h"

namespace VEK::Pelora {

// Runs on the spot that is the graph's agent, so it takes no input and always succeeds once
// executed.
class ReadTreasureIdFromSpotNode final : public ActionNodeOn<MonoTreasureSpot> {
public:
    static void Describe(Type<ReadTreasureIdFromSpotNode>& type);
    std::string Info() const override { return fmt::format("{0} = {1}.TreasureId", OutTreasureId, AgentInfo()); }

    Output<int> OutTreasureId;

private:
    void OnExecute() override;
};

// Asks whether the treasure is in the active set, not whether a balancing record exists. A
// treasure already looted and removed gives false.
class DoesTreasureExistNode final : public ConditionNode {
public:
    static void Describe(Type<DoesTreasureExistNode>& type);
    std::string Info() const override { return fmt::format("does treasure {0} exist", InTreasureId); }

    Parameter<int> InTreasureId;

private:
    bool OnCheck() override;
};

/// Fails for an unknown treasure.
class GetTreasureRequirementsNode final : public ActionNode {
public:
    static void Describe(Type<GetTreasureRequirementsNode>& type);
    std::string Info() const override { return fmt::format("Get requirements of treasure {0}", InTreasureId); }

    Parameter<int> InTreasureId;
    Output<RequirementResult> OutRequirementResult;

private:
    void OnExecute() override;
};

/// Asks for the treasure and applies the answer. Showing the reward and removing the treasure are for later nodes.
class LootTreasureMessageNode final : public ActionNode {
public:
    static void Describe(Type<LootTreasureMessageNode>& type);
    std::string Info() const override { return fmt::format("Loot {0}", InTreasureId); }

    Parameter<int> InTreasureId;
    Output<std::vector<InventoryItemDifference>> OutItemDifferences;
    Output<LevelDifference> OutLevelDifference;

private:
    Task<bool> OnExecuteAsync() override;
};

// Changes only the client's active set and sends nothing. An id that is not active is no error:
// erasing it has no effect and the node succeeds.
class RemoveTreasureNode final : public ActionNode {
public:
    static void Describe(Type<RemoveTreasureNode>& type);
    std::string Info() const override { return fmt::format("Remove treasure {0}", InTreasureId); }

    Parameter<int> InTreasureId;

private:
    void OnExecute() override;
};

}  // namespace VEK::Pelora
