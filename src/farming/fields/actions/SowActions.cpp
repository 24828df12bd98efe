/*
 * Sows a plowed field, in one flow with two variants. ChooseAndSowAsync finds the field, gets a
 * recipe from the virtual GetFieldRecipeType and hands both to SowField. The base class opens a
 * chooser for the recipe, while the last-seed class looks it up at once. SowField stores the
 * recipe's id as the last seed, plays the clip alongside the request and selects the field again.
 */
#include "farming/fields/actions/SowActions.h"

#include "app/api/ISaveService.h"
#include "app/api/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Type.h"
#include "engine/entities/EntityWorld.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/IStickerService.h"
#include "farming/api/InteractableCommonActions.h"
#include "farming/fields/FieldMessages.h"
#include "farming/seeds/SeedSelectionDialog.h"
#include "farming/spots/ActionRequests.h"
#include "net/schema/Wire.h"
#include "presentation/api/IUiServiceNew.h"
#include "world/api/EntityTags.h"
#include "world/api/InputBlock.h"

namespace VEK::Pelora {

void MonoInteractableSowFieldAction::Describe(Type<MonoInteractableSowFieldAction>& type) {
    type.Base<AMonoInteractableFieldSpotAction>().Field("_seedSelectionTemplateRef",
                                                        &MonoInteractableSowFieldAction::_seedSelectionTemplateRef);
}

auto MonoInteractableSowFieldAction::GetExecutionState(const SelectedField& field) -> ActionExecutionState {
    using enum ActionExecutionState;
    return field.spot.Status == FieldStatusType::Plowed ? Executable : NotExecutableInvisible;
}

Task<Ref<fieldRecipeType>> MonoInteractableSowFieldAction::GetFieldRecipeType() {
    const auto chooser =
        co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<SeedSelectionDialog>(_seedSelectionTemplateRef);
    chooser->Show();
    // The chooser is a local of this coroutine, so it is held until the player has decided.
    co_return co_await chooser->WaitForRecipe();
}

Task<> MonoInteractableSowFieldAction::ChooseAndSowAsync() {
    // The mode is virtual: the chooser variant keeps the selection while the player decides, the
    // last-seed variant asks for its removal right away.
    const SelectedField field = GetSelectedFieldSpot(RemoveSelectionModeOnExecute());
    if (field.spot.Status != FieldStatusType::Plowed) co_return;
    try {
        const Ref<fieldRecipeType> recipe = co_await GetFieldRecipeType();
        if (!recipe) co_return;
        // Waits for a recipe, so backing out of the chooser keeps the field selected. It is queued
        // before SowField starts, and so ahead of the Add that Reselect queues at the end.
        DefaultWorld()->AtStartOfNextFrame().Remove<Selected>(field.entity);
        // Not awaited, since SowField logs its own failures. Its input block also begins only
        // here, after the chooser has done its work.
        SowField(field, recipe);
    } catch (...) {
        Log::Exception<MonoInteractableSowFieldAction>();
    }
}

Task<> MonoInteractableSowFieldAction::SowField(SelectedField field, Ref<fieldRecipeType> recipe) {
    const InputBlock block{typeid(MonoInteractableSowFieldAction)};
    try {
        // Stored before the request is sent, so a sowing that the server refuses still counts as
        // the last seed.
        Toolbox::Get<ISaveService>()->SetInt(Toolbox::Get<ISaveKeyService>()->KeyForLastSeedSelectedForField(),
                                             recipe->id);
        co_await InteractableCommonActions().WaitUntilDestinationReachedAsync();
        const Ref<AnimationClip> clip = _fieldSpot->SowAnimationClip();
        const Task<> work = WorkAsync(clip, _fieldSpot->SowAudio());
        co_await WhenAll(work, NetworkAndPelletsAsync(field.spot.Id, recipe->id, clip->Length()));
        Reselect(field.entity);
    } catch (...) {
        Log::Exception<MonoInteractableSowFieldAction>(std::current_exception(), this);
    }
}

Task<> MonoInteractableSowFieldAction::NetworkAndPelletsAsync(int fieldId, int recipeId, float animationClipLength) {
    const Vector3 position = Position();
    const auto message = SowFieldSpotMessage::Create(fieldId, recipeId);
    const auto response = co_await SendDuringClipAsync(message, animationClipLength);
    Protobuf::AnswerRecords records;
    // The items are handled before the field record is looked up, so they are collected even if
    // that record is lacking and the last line throws.
    CollectItems(response.item(), message->LastSequenceNumber(), position);
    if (const auto* spot = records.Find(response.has_fieldspot(), response.fieldspot()))
        co_await Toolbox::Get<IBuildingService>()->UpdateBuildingsAsync(BuildingUpdateInfo::Of(*spot));
    records.ThrowIfAnyLacked();
}

auto MonoInteractableSowFieldLastSeedAction::GetExecutionState(const SelectedField& field) -> ActionExecutionState {
    using enum ActionExecutionState;
    // The qualified name calls the base version directly; a plain call would come back to this
    // override and recurse without end.
    const ActionExecutionState state = MonoInteractableSowFieldAction::GetExecutionState(field);
    if (state != Executable) return state;
    const auto recipe = FindLastSownRecipe();
    if (!recipe) return NotExecutableInvisible;

    const resourceAmountType& seed = recipe->inputResource;
    const requirementsType& needs = recipe->requirements;
    // Owning exactly the amount is enough: if the recipe takes 3 seeds, 3 in the inventory pass
    // and 2 hide the action.
    const bool hasSeed = Toolbox::Get<IInventoryService>()->GetItemAmount(seed.resourceId) >= seed.amount;
    // The sticker service is asked only when the recipe specifies a sticker; otherwise this
    // condition holds by itself.
    const bool hasSticker = !needs.stickerIdSpecified || Toolbox::Get<IStickerService>()->HasSticker(needs.stickerId);
    return hasSeed && hasSticker ? Executable : NotExecutableInvisible;
}

}  // namespace VEK::Pelora
