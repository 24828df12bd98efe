#pragma once

#include "farming/api/InventoryItem.h"
#include "farming/fields/actions/AMonoInteractableFieldSpotAction.h"

namespace Engine {
class GraphOwner;
}  // namespace Engine

namespace VEK::Pelora {

/// Waters a sown field, which starts its growth.
class MonoInteractableWaterFieldAction : public AMonoInteractableFieldSpotAction {
public:
    static void Describe(Type<MonoInteractableWaterFieldAction>& type);

    void Execute() override;

protected:
    /// False without a plant. `missingResource` is set when the cost cannot be paid.
    bool CanWater(const FarmFieldSpot& selectedFieldSpot, InventoryItemDifference* missingResource = nullptr) const;
    /// Waters the field, or says what is missing.
    void TryWater(const FarmFieldSpot& selectedFieldSpot);

private:
    ActionExecutionState GetExecutionState(const SelectedField& field) override;
    virtual resourceAmountType CostOf(const fieldRecipeType& recipe) const { return recipe.startWatering; }

    static Ref<fieldRecipeType> GetCurrentlyPlantedRecipe(const FarmFieldSpot& selectedFieldSpot);
    Task<> WaterField(FarmFieldSpot selectedFieldSpot);
    Task<> RunNetworkActionAndDropPelletsAsync(FarmFieldSpot selectedFieldSpot, float animationClipLength);

    std::string _waterToolRef;
    CharacterEquippedTool::BodyAnchor _attachToolToBodyPart = CharacterEquippedTool::BodyAnchor::RightHand;
    Ref<GraphOwner> _runGraphWhenExecuted;
    Ref<LocalizationKey> _notEnoughResource;
};

/// Waters a growing field that has dried, for a bigger harvest.
class MonoInteractableReWaterFieldAction : public MonoInteractableWaterFieldAction {
public:
    static void Describe(Type<MonoInteractableReWaterFieldAction>& type);

    void Execute() override;

private:
    ActionExecutionState GetExecutionState(const SelectedField& field) override;
    resourceAmountType CostOf(const fieldRecipeType& recipe) const override { return recipe.dailyWatering; }

    /// None unless the field is still growing and has a bonus.
    static std::optional<float> BonusTimeOf(const SelectedField& field);

    Ref<LocalizationKey> _notReadyToWaterLocaKey;
};

}  // namespace VEK::Pelora
