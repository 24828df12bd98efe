#pragma once

#include "engine/entities/Conversion.h"
#include "farming/api/AMonoInteractableSpotAction.h"

namespace Engine {
class GraphOwner;
}

namespace VEK::Pelora {

struct TreasureSpot {
    /// Of its balancing record.
    int Id = 0;
};

/// The spot's treasure can still be looted.
struct FilledTreasureSpot {};

/// The place of a one-off find.
class MonoTreasureSpot : public Component, public IConversionStep {
public:
    static void Describe(Type<MonoTreasureSpot>& type);

    int BalancingTreasureId() const { return _balancingTreasureId; }
    /// What is shown until the treasure is looted.
    const std::string& ModelGuid() const { return _modelGuid; }

    void Convert(Entity entity, EntityWorld& world) override { world.Add(entity, TreasureSpot{_balancingTreasureId}); }

private:
    int _balancingTreasureId = 0;
    std::string _modelGuid;
};

/// Starts the graph that loots the treasure, or the one that says why it cannot be looted.
class MonoTreasureSpotAction : public AMonoInteractableSpotAction {
public:
    static void Describe(Type<MonoTreasureSpotAction>& type);

    ActionExecutionState GetExecutionState() override;
    void Execute() override;
    bool IsGraphWhenCannotBeCollectedNull() const { return !_graphWhenCannotBeCollected; }

private:
    bool AreRequirementsMet() const;

    Ref<MonoTreasureSpot> _treasureSpot;
    Ref<GraphOwner> _graphWhenCanBeCollected;
    /// Without it, the other graph runs whatever the requirements.
    Ref<GraphOwner> _graphWhenCannotBeCollected;
};

}  // namespace VEK::Pelora
