/*
 * Waters a field, either a seeded one to start its growth or a growing one to use its bonus. Both
 * actions share TryWater, which checks the cost and then either starts WaterField or shows what is
 * missing. They differ in when they are offered and in the cost, which the virtual CostOf picks
 * from the planted recipe. The work itself is the same for both: tool, walk, then clip and request
 * side by side, with the answer updating items and field.
 */
#include "farming/fields/actions/WaterActions.h"

#include "app/api/ITimeService.h"
#include "app/api/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Type.h"
#include "engine/graphs/GraphOwner.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/InteractableCommonActions.h"
#include "farming/fields/FieldMessages.h"
#include "farming/spots/ActionRequests.h"
#include "net/schema/Wire.h"
#include "world/api/InputBlock.h"
#include "world/api/TemporaryToolHolder.h"

namespace VEK::Pelora {

void MonoInteractableWaterFieldAction::Describe(Type<MonoInteractableWaterFieldAction>& type) {
    type.Base<AMonoInteractableFieldSpotAction>()
        .Field("_waterToolRef", &MonoInteractableWaterFieldAction::_waterToolRef)
        .Field("_attachToolToBodyPart", &MonoInteractableWaterFieldAction::_attachToolToBodyPart)
        .Field("_runGraphWhenExecuted", &MonoInteractableWaterFieldAction::_runGraphWhenExecuted)
        .Field("_notEnoughResource", &MonoInteractableWaterFieldAction::_notEnoughResource);
}

auto MonoInteractableWaterFieldAction::GetExecutionState(const SelectedField& field) -> ActionExecutionState {
    using enum ActionExecutionState;
    if (field.spot.Status != FieldStatusType::Seeded) return NotExecutableInvisible;
    // A seeded field always shows the action; a cost that cannot be paid only keeps it from being
    // executable.
    return CanWater(field.spot) ? Executable : NotExecutableButVisible;
}

void MonoInteractableWaterFieldAction::Execute() {
    const SelectedField field = GetSelectedFieldSpot(FindSelectionMode::RemoveSelected);
    if (field.spot.Status == FieldStatusType::Seeded) TryWater(field.spot);
}

Ref<fieldRecipeType> MonoInteractableWaterFieldAction::GetCurrentlyPlantedRecipe(
    const FarmFieldSpot& selectedFieldSpot) {
    const auto plant = FindPlantInSpot(selectedFieldSpot);
    // Null when the field has no plant, so callers must test the result before they read a cost
    // from it.
    return plant ? FindRecipe(plant->RecipeId) : nullptr;
}

bool MonoInteractableWaterFieldAction::CanWater(const FarmFieldSpot& selectedFieldSpot,
                                                InventoryItemDifference* missingResource) const {
    const auto recipe = GetCurrentlyPlantedRecipe(selectedFieldSpot);
    // Leaves missingResource untouched, so the caller's own initial value stands.
    if (!recipe) return false;
    std::vector<InventoryItemDifference> missing;
    // CostOf is virtual, so this one check covers the first watering and the later ones, each at
    // its own price.
    const bool canPay = Toolbox::Get<IInventoryService>()->CouldSpendItems({CostOf(*recipe)}, missing);
    // One cost goes in, so the first shortage is all there is to report. The state queries pass no
    // pointer and use only the result.
    if (missingResource && !missing.empty()) *missingResource = missing.front();
    return canPay;
}

void MonoInteractableWaterFieldAction::TryWater(const FarmFieldSpot& selectedFieldSpot) {
    InventoryItemDifference missing;
    if (CanWater(selectedFieldSpot, &missing)) {
        WaterField(selectedFieldSpot);
    } else {
        DisplayResourceError(_notEnoughResource, missing.ItemId, missing.Difference);
    }
}

// Takes the spot by value: TryWater gets a reference to a local of Execute, which is gone while
// this coroutine still waits.
Task<> MonoInteractableWaterFieldAction::WaterField(FarmFieldSpot selectedFieldSpot) {
    // Declared outside the try block, so the tool and the input block are still held while a
    // failure is logged.
    const auto tool = MakeOwned<TemporaryToolHolder>();
    const InputBlock block{typeid(MonoInteractableWaterFieldAction)};
    try {
        co_await TakeToolAsync(*tool, _waterToolRef, _attachToolToBodyPart);
        co_await InteractableCommonActions().WaitUntilDestinationReachedAsync();
        const Ref<AnimationClip> clip = _fieldSpot->WaterAnimationClip();
        // Started before the request is created, so the clip is already under way when the sending
        // begins.
        const Task<> work = WorkAsync(clip, _fieldSpot->WaterAudio());
        co_await WhenAll(work, RunNetworkActionAndDropPelletsAsync(selectedFieldSpot, clip->Length()));
        // Runs after both the clip and the answer, and is skipped if either failed. Unlike plowing
        // and sowing, watering does not select the field again.
        if (_runGraphWhenExecuted) _runGraphWhenExecuted->RestartBehaviour();
    } catch (...) {
        Log::Exception<MonoInteractableWaterFieldAction>(std::current_exception(), this);
    }
}

Task<> MonoInteractableWaterFieldAction::RunNetworkActionAndDropPelletsAsync(FarmFieldSpot selectedFieldSpot,
                                                                             float animationClipLength) {
    const Vector3 position = Position();
    // Later waterings come through here too, so both kinds send the same message, which carries
    // just the field's id.
    const auto message = WaterFieldSpotMessage::Create(selectedFieldSpot.Id);
    const auto response = co_await SendDuringClipAsync(message, animationClipLength);
    Protobuf::AnswerRecords records;
    CollectItems(response.item(), message->LastSequenceNumber(), position);
    if (const auto* spot = records.Find(response.has_fieldspot(), response.fieldspot()))
        co_await Toolbox::Get<IBuildingService>()->UpdateBuildingsAsync(BuildingUpdateInfo::Of(*spot));
    // Placed after the updates, so a lacking field record is reported without holding back the
    // items.
    records.ThrowIfAnyLacked();
}

void MonoInteractableReWaterFieldAction::Describe(Type<MonoInteractableReWaterFieldAction>& type) {
    type.Base<MonoInteractableWaterFieldAction>().Field("_notReadyToWaterLocaKey",
                                                        &MonoInteractableReWaterFieldAction::_notReadyToWaterLocaKey);
}

std::optional<float> MonoInteractableReWaterFieldAction::BonusTimeOf(const SelectedField& field) {
    // The tests guard the read below: the bonus time is used only for a field that is growing,
    // still has its timer and has a bonus.
    if (!field.hasTimer || field.spot.Status != FieldStatusType::Growing || !field.spot.HasBonus()) return std::nullopt;
    return field.spot.Bonus.NextAvailableBonusTimestamp;
}

auto MonoInteractableReWaterFieldAction::GetExecutionState(const SelectedField& field) -> ActionExecutionState {
    using enum ActionExecutionState;
    const auto bonusTime = BonusTimeOf(field);
    // The action stays hidden until the bonus time has passed. With a bonus time of 120, it is
    // hidden at 119 and can appear at 121. The base version is not called, because it hides the
    // action on any field that is not seeded.
    if (!bonusTime || Toolbox::Get<ITimeService>()->Time() <= *bonusTime) return NotExecutableInvisible;
    return CanWater(field.spot) ? Executable : NotExecutableButVisible;
}

void MonoInteractableReWaterFieldAction::Execute() {
    const SelectedField field = GetSelectedFieldSpot(FindSelectionMode::RemoveSelected);
    const auto bonusTime = BonusTimeOf(field);
    // The optional is tested before it is read. A field without a bonus time gets the same text as
    // one whose time is still to come.
    if (bonusTime && *bonusTime <= Toolbox::Get<ITimeService>()->Time()) {
        // Leads to the shared WaterField, with the cost taken from this class's CostOf.
        TryWater(field.spot);
    } else {
        DisplayError(_notReadyToWaterLocaKey);
    }
}

}  // namespace VEK::Pelora
