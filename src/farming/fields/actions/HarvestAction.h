#pragma once

#include "farming/fields/actions/AMonoInteractableFieldSpotAction.h"

namespace VEK::Pelora {

/// Collects a ripe crop. Input stays blocked until its XP is shown, and with that until a level-up is chosen.
class MonoInteractableHarvestFieldAction : public AMonoInteractableFieldSpotAction {
public:
    static void Describe(Type<MonoInteractableHarvestFieldAction>& type);

    void Execute() override;

private:
    ActionExecutionState GetExecutionState(const SelectedField& field) override;

    Task<> HarvestField(FarmFieldSpot selectedFieldSpot, Ref<fieldRecipeType> recipe);
    Task<> SendNetworkMessageAndDropPelletsAsync(FarmFieldSpot selectedFieldSpot, float collectAnimationLength);
    Task<> DisplayNotEnoughSpaceError(int resourceId, std::int64_t amount);

    Ref<LocalizationKey> _stillGrowingLocaKey;
};

}  // namespace VEK::Pelora
