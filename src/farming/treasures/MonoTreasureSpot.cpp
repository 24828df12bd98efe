/*
 * Decides whether a treasure spot can be used and which graph a tap starts. The spot supplies the
 * balancing id, the balancing record supplies the requirements, and both GetExecutionState and
 * Execute judge by them.
 */
#include "farming/treasures/MonoTreasureSpot.h"

#include "app/api/Toolbox.h"
#include "content/api/BalancingDataContainer.h"
#include "content/api/IBalancingService.h"
#include "engine/graphs/GraphOwner.h"
#include "farming/api/IRequirementService.h"

namespace VEK::Pelora {

void MonoTreasureSpot::Describe(Type<MonoTreasureSpot>& type) {
    type.Field("_balancingTreasureId", &MonoTreasureSpot::_balancingTreasureId)
        .Field("_modelGuid", &MonoTreasureSpot::_modelGuid)
        .Check([](const MonoTreasureSpot& spot, ContentCheck& check) {
            RequireRowIfWritten<treasureType>(check, spot._balancingTreasureId);
        });
}

void MonoTreasureSpotAction::Describe(Type<MonoTreasureSpotAction>& type) {
    type.Base<AMonoInteractableSpotAction>()
        .Field("_treasureSpot", &MonoTreasureSpotAction::_treasureSpot)
        .Field("_graphWhenCanBeCollected", &MonoTreasureSpotAction::_graphWhenCanBeCollected)
        .Field("_graphWhenCannotBeCollected", &MonoTreasureSpotAction::_graphWhenCannotBeCollected);
}

bool MonoTreasureSpotAction::AreRequirementsMet() const {
    const auto treasure =
        Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<treasureType>(_treasureSpot->BalancingTreasureId());
    return Toolbox::Get<IRequirementService>()->AreRequirementsMet({treasure->requirements});
}

MonoTreasureSpotAction::ActionExecutionState MonoTreasureSpotAction::GetExecutionState() {
    // Unmet requirements leave the action visible, so the player can still tap it and be told why.
    return AreRequirementsMet() ? ActionExecutionState::Executable : ActionExecutionState::NotExecutableButVisible;
}

void MonoTreasureSpotAction::Execute() {
    DeselectSelectedSpot(*DefaultWorld());
    // The order of the test matters: without a refusal graph the requirements are not looked up at
    // all.
    if (_graphWhenCannotBeCollected && !AreRequirementsMet()) {
        // A refusal starts over on every tap, while a collecting graph that is already running is
        // left alone, so a second tap cannot restart it midway.
        _graphWhenCannotBeCollected->RestartBehaviour();
    } else if (!_graphWhenCanBeCollected->IsRunning()) {
        _graphWhenCanBeCollected->GetSceneObject()->SetActive(true);
        _graphWhenCanBeCollected->StartBehaviour();
    }
}

}  // namespace VEK::Pelora
