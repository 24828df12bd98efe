/*
 * Harvests the crop of the selected field. Execute repeats the checks of the state query and then
 * starts HarvestField, which loads the clip while the player walks over and plays it alongside the
 * server request. The answer brings the collected items, the field's new state and possibly a
 * player level. Lack of space can show up in the local check before the work or as a refusal from
 * the server, and both lead to the same text.
 */
#include "farming/fields/actions/HarvestAction.h"

#include "app/api/Log.h"
#include "content/api/FieldRecipeBalancingAsset.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/ResourceBalancingAsset.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Type.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/InteractableCommonActions.h"
#include "farming/fields/FieldMessages.h"
#include "farming/spots/ActionRequests.h"
#include "net/schema/Wire.h"
#include "world/api/InputBlock.h"
#include "world/api/XpGainHelper.h"

namespace VEK::Pelora {

void MonoInteractableHarvestFieldAction::Describe(Type<MonoInteractableHarvestFieldAction>& type) {
    type.Base<AMonoInteractableFieldSpotAction>().Field("_stillGrowingLocaKey",
                                                        &MonoInteractableHarvestFieldAction::_stillGrowingLocaKey);
}

auto MonoInteractableHarvestFieldAction::GetExecutionState(const SelectedField& field) -> ActionExecutionState {
    using enum ActionExecutionState;
    if (field.spot.Status != FieldStatusType::Growing) return NotExecutableInvisible;
    // A growing field without a timer is ripe. While the timer runs, or if no plant is found, the
    // action is shown but cannot be executed; the plant is looked up only once the timer is gone.
    return !field.hasTimer && FindPlantInSpot(field.spot) ? Executable : NotExecutableButVisible;
}

void MonoInteractableHarvestFieldAction::Execute() {
    const SelectedField field = GetSelectedFieldSpot(FindSelectionMode::RemoveSelected);
    if (field.spot.Status != FieldStatusType::Growing) return;
    if (field.hasTimer) return DisplayError(_stillGrowingLocaKey);
    const auto plant = FindPlantInSpot(field.spot);
    const auto recipe = plant ? FindRecipe(plant->RecipeId) : nullptr;
    // Without a plant, or without a recipe for it, the attempt ends with no text.
    if (!recipe) return;

    const resourceAmountType& crop = recipe->outputResource;
    // This asks by resource and not by amount, so the server can still refuse for lack of space;
    // HarvestField handles that case.
    if (Toolbox::Get<IInventoryService>()->CouldCollectItem(crop.resourceId)) {
        HarvestField(field.spot, recipe);
    } else {
        DisplayNotEnoughSpaceError(crop.resourceId, crop.amount);
    }
}

// Execute does not await this task, so failures are caught and logged inside. The arguments are
// copies held by the coroutine, because the caller's locals are gone once it has suspended and
// Execute has returned.
Task<> MonoInteractableHarvestFieldAction::HarvestField(FarmFieldSpot selectedFieldSpot, Ref<fieldRecipeType> recipe) {
    const InputBlock block{typeid(MonoInteractableHarvestFieldAction)};
    try {
        const auto asset =
            co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<FieldRecipeBalancingAsset>(
                recipe->id);
        // Loading starts before the wait for arrival, so the two overlap. The result is read only
        // after WhenAll has seen both finish.
        const auto clipLoad = asset->GetCollectAnimationAsync(Toolbox::Get<IAssetsLoader>());
        co_await WhenAll(clipLoad, InteractableCommonActions().WaitUntilDestinationReachedAsync());
        const Ref<AnimationClip> clip = clipLoad.Result();
        // Naming the task fixes the order: the animation starts before the request. As two
        // arguments of one call, they would be evaluated in an unspecified order.
        const Task<> work = WorkAsync(clip, asset->CollectSounds());
        co_await WhenAll(work, SendNetworkMessageAndDropPelletsAsync(selectedFieldSpot, clip->Length()));
    } catch (const NetworkException& refusal) {
        if (refusal.CodeOfStatus() == StatusCode::StorageLimitReached) {
            DisplayNotEnoughSpaceError(recipe->outputResource.resourceId, recipe->outputResource.amount);
        } else {
            Log::Exception<MonoInteractableHarvestFieldAction>(std::current_exception(), this);
        }
    } catch (...) {
        Log::Exception<MonoInteractableHarvestFieldAction>(std::current_exception(), this);
    }
}

Task<> MonoInteractableHarvestFieldAction::SendNetworkMessageAndDropPelletsAsync(FarmFieldSpot selectedFieldSpot,
                                                                                 float collectAnimationLength) {
    // Taken before the request, so items and XP share one position however long the answer takes.
    const Vector3 position = Position();
    const auto message = HarvestFieldSpotMessage::Create(selectedFieldSpot.Id);
    const auto response = co_await SendDuringClipAsync(message, collectAnimationLength);
    Protobuf::AnswerRecords records;

    CollectItems(response.item(), message->LastSequenceNumber(), position);
    if (const auto* spot = records.Find(response.has_fieldspot(), response.fieldspot()))
        co_await Toolbox::Get<IBuildingService>()->UpdateBuildingsAsync(BuildingUpdateInfo::Of(*spot));
    if (const auto* level = records.Find(response.has_playerlevel(), response.playerlevel())) {
        const XpGainHelper xpDisplay{position};
        co_await xpDisplay.DisplayFullXpGainAsync(Toolbox::Get<IPlayerService>()->HandleLevel(*level));
    }
    // Comes last, so the records that did arrive are applied before a lacking one is raised as an
    // error.
    records.ThrowIfAnyLacked();
}

Task<> MonoInteractableHarvestFieldAction::DisplayNotEnoughSpaceError(int resourceId, std::int64_t amount) {
    try {
        const auto resource =
            co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<ResourceBalancingAsset>(
                resourceId);
        // The text key belongs to the resource, so the asset must be loaded first. The display
        // task is not awaited and logs its own failures.
        DisplayResourceError(co_await resource->GetInventoryFullLocaKeyAsync(Toolbox::Get<IAssetsLoader>()), resourceId,
                             amount);
    } catch (...) {
        Log::Exception<MonoInteractableHarvestFieldAction>(std::current_exception(), this);
    }
}

}  // namespace VEK::Pelora
