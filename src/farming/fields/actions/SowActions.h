#pragma once

#include "farming/fields/actions/AMonoInteractableFieldSpotAction.h"

namespace VEK::Pelora {

/// Sows a plowed field with the seed that the player picks in the chooser.
class MonoInteractableSowFieldAction : public AMonoInteractableFieldSpotAction {
public:
    static void Describe(Type<MonoInteractableSowFieldAction>& type);

    void Execute() override { ChooseAndSowAsync(); }

protected:
    ActionExecutionState GetExecutionState(const SelectedField& field) override;

private:
    /// Empty when the player sows nothing after all.
    virtual Task<Ref<fieldRecipeType>> GetFieldRecipeType();
    /// The field stays selected while the chooser is open.
    virtual FindSelectionMode RemoveSelectionModeOnExecute() const { return FindSelectionMode::DoNotChange; }

    Task<> ChooseAndSowAsync();
    Task<> SowField(SelectedField field, Ref<fieldRecipeType> recipe);
    Task<> NetworkAndPelletsAsync(int fieldId, int recipeId, float animationClipLength);

    std::string _seedSelectionTemplateRef;
};

/// Sows the seed that was chosen last, with no chooser. It is offered only while that seed can be sown.
class MonoInteractableSowFieldLastSeedAction : public MonoInteractableSowFieldAction {
private:
    ActionExecutionState GetExecutionState(const SelectedField& field) override;
    Task<Ref<fieldRecipeType>> GetFieldRecipeType() override { return CompletedTask(FindLastSownRecipe()); }
    FindSelectionMode RemoveSelectionModeOnExecute() const override { return FindSelectionMode::RemoveSelected; }
};

}  // namespace VEK::Pelora
