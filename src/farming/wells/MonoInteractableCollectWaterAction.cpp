/*
 * Lets the player collect water from the selected well, or shows a floating hint why that is not
 * possible. GetExecutionState and Execute both rely on FindWaterInWell, but only Execute gives up
 * the selection. Collecting walks the player there, then plays the animation while the server
 * request runs beside it. The answer brings the items first and the new state of the building
 * second.
 */
#include "farming/wells/MonoInteractableCollectWaterAction.h"

#include "app/api/ITimeService.h"
#include "app/api/Log.h"
#include "content/api/BalancingDataContainer.h"
#include "content/api/IAssetsLoader.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Type.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/IInventoryService.h"
#include "farming/api/InteractableCommonActions.h"
#include "farming/spots/ActionRequests.h"
#include "farming/wells/GetWaterFromWellMessage.h"
#include "farming/wells/MonoWellBuilding.h"
#include "net/schema/Wire.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/ILocalizationService.h"
#include "world/api/InputBlock.h"

namespace VEK::Pelora {

void MonoInteractableCollectWaterAction::Describe(Type<MonoInteractableCollectWaterAction>& type) {
    type.Base<AMonoInteractableBuildingAction>()
        .Field("_waterResourceId", &MonoInteractableCollectWaterAction::_waterResourceId)
        .Field("_inventoryFullLocaKey", &MonoInteractableCollectWaterAction::_inventoryFullLocaKey)
        .Field("_wellEmptyLocaKey", &MonoInteractableCollectWaterAction::_wellEmptyLocaKey)
        .Field("_floatingTextOffset", &MonoInteractableCollectWaterAction::_floatingTextOffset)
        .Field("_collectAnimation", &MonoInteractableCollectWaterAction::_collectAnimation)
        .Field("_animationEventAudioList", &MonoInteractableCollectWaterAction::_animationEventAudioList)
        .Check([](const MonoInteractableCollectWaterAction& action, ContentCheck& check) {
            RequireRowIfWritten<resourceType>(check, action._waterResourceId);
        });
}

auto MonoInteractableCollectWaterAction::GetExecutionState() -> ActionExecutionState {
    using enum ActionExecutionState;
    const std::optional<int> water = FindWaterInWell(FindSelectionMode::DoNotChange);
    if (!water) return NotExecutableInvisible;
    // An amount of 0, or 3 without room, stays visible so that a tap can explain itself; 3 with
    // room is executable.
    return *water >= 1 && HasRoomForWater() ? Executable : NotExecutableButVisible;
}

void MonoInteractableCollectWaterAction::Execute() {
    const std::optional<int> water = FindWaterInWell(FindSelectionMode::RemoveSelected);
    if (!water) return;
    // The well is checked before the inventory, so if it is empty and the inventory is full, the
    // player reads that the well is empty.
    if (*water < 1) return ShowHint(_wellEmptyLocaKey);
    if (!HasRoomForWater()) return ShowHint(_inventoryFullLocaKey);
    CollectWater();
}

std::optional<int> MonoInteractableCollectWaterAction::FindWaterInWell(FindSelectionMode mode) const {
    // The well must be looked up before the building, because RemoveSelected gives up the
    // selection that this lookup depends on.
    const auto well = MonoWellBuilding::FindSelected();
    const auto building = TryFindSelectedBuilding(mode);
    // No value means that there is no usable well, which hides the action. That differs from 0, a
    // usable well that is empty.
    if (!well || !building || !building->IsUnlocked) return std::nullopt;
    return well->GetCurrentWaterAmount(Toolbox::Get<ITimeService>()->Time());
}

bool MonoInteractableCollectWaterAction::HasRoomForWater() const {
    return Toolbox::Get<IInventoryService>()->CouldCollectItem(_waterResourceId);
}

void MonoInteractableCollectWaterAction::ShowHint(const Ref<LocalizationKey>& key) const {
    Toolbox::Get<IFloatingTextService>()->ShowInWorld(Toolbox::Get<ILocalizationService>()->Text(key),
                                                      Position() + _floatingTextOffset);
}

Task<> MonoInteractableCollectWaterAction::CollectWater() {
    // Held as a local, the block lasts until the coroutine ends, also when an exception was
    // caught.
    const InputBlock block{this};
    // Execute does not await this task, so a failure has to be caught and logged here or nobody
    // would see it.
    try {
        const InteractableCommonActions steps;
        const auto clipLoad = Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AnimationClip>(_collectAnimation);
        // Loading and walking overlap, so the wait is as long as the slower of the two. The clip
        // may be read only after both are done.
        co_await WhenAll(clipLoad, steps.WaitUntilDestinationReachedAsync());
        const Ref<AnimationClip> clip = clipLoad.Result();
        const Task<> work =
            steps.PlayAnimations(clip, GetSceneObject(), _rotateToTargetSpeed, _animationEventAudioList);
        // The animation and the request run side by side, and input stays blocked until both have
        // finished. The clip's length lets the request be timed to the animation.
        co_await WhenAll(work, RunNetworkAndPelletsAsync(_buildingConversion->BuildingId(), clip->Length()));
    } catch (...) {
        Log::Exception<MonoInteractableCollectWaterAction>(std::current_exception(), this);
    }
}

Task<> MonoInteractableCollectWaterAction::RunNetworkAndPelletsAsync(int buildingId, float animationLength) {
    // Taken before the first wait, so the items appear from where the action stood when the
    // request began.
    const Vector3 position = Position();
    const auto message = GetWaterFromWellMessage::Create(buildingId);
    const auto response = co_await SendDuringClipAsync(message, animationLength);
    Protobuf::AnswerRecords records;
    // Items are applied before the building is looked at, so an answer without a building still
    // gives the player the water.
    CollectItems(response.item(), message->LastSequenceNumber(), position);
    if (const auto* well = records.Find(response.has_building(), response.building()))
        co_await Toolbox::Get<IBuildingService>()->UpdateBuildingsAsync(BuildingUpdateInfo::Of(*well));
    // Raised last, once everything that did arrive has been applied. The exception travels through
    // WhenAll to the log in CollectWater.
    records.ThrowIfAnyLacked();
}

}  // namespace VEK::Pelora
