/*
 * Lets the player unlock a building, or upgrade its features, from the menu of a selected spot.
 * GetExecutionState decides from the selected entity whether an action shows, and Execute tests
 * the selection again before it starts a dialog task, kept in `_offer`. The dialog answers with an
 * id, and a positive one goes through Build to the server. The two actions exclude each other for
 * a building, as one needs it locked and the other unlocked.
 */
#include "farming/buildings/BuildingActions.h"

#include "app/api/Log.h"
#include "content/api/BalancingDataContainer.h"
#include "content/api/BalancingRecords.h"
#include "content/api/IBalancingService.h"
#include "engine/core/Type.h"
#include "engine/entities/EntityWorld.h"
#include "farming/api/IRequirementService.h"
#include "farming/api/IStickerService.h"
#include "farming/api/Timed.h"
#include "farming/buildings/BuildingMessages.h"
#include "farming/buildings/dialogs/BuildingViews.h"
#include "net/api/ISendAndForgetNetworkMessage.h"
#include "presentation/api/IUiServiceNew.h"
#include "world/api/EntityTags.h"

namespace VEK::Pelora {

void AMonoInteractableBuildingAction::Describe(Type<AMonoInteractableBuildingAction>& type) {
    type.Base<AMonoInteractableSpotAction>().Field("_buildingConversion",
                                                   &AMonoInteractableBuildingAction::_buildingConversion);
}

// Returns the first selected building whose balancing id is that of this action's conversion.
// Other selected buildings are passed over and keep their selection.
auto AMonoInteractableBuildingAction::TryFindSelectedBuilding(FindSelectionMode selectedBuildingMode) const
    -> std::optional<BuildingInfo> {
    EntityWorld& world = *DefaultWorld();
    for (const Entity entity : world.With<Building, Selected>().Entities()) {
        // A copy, so that `IsUnlocked` can still be read after the selection may have been removed
        // from the entity. The timer is looked up after that step for the same reason.
        const Building building = world.Get<Building>(entity);
        if (building.BalancingId != _buildingConversion->BuildingId()) continue;
        TryRemoveSelection(entity, world, selectedBuildingMode);
        const Timed* timer = world.Find<Timed>(entity);
        return BuildingInfo{timer != nullptr, timer ? timer->TriggerTime : 0, building.IsUnlocked};
    }
    return std::nullopt;
}

void AMonoInteractableBuildingAction::Build(Owned<IAnyNetworkMessage> message) const {
    // Callers reach this point only with a positive id from their dialog. The animation therefore
    // shows that the player confirmed, not that the server agreed; the new state of the building
    // comes with the answer.
    DeselectSelectedSpot(*DefaultWorld());
    Toolbox::Get<ISendAndForgetNetworkMessage>()->SendAndForgetNetworkMessage(std::move(message));
    _buildingConversion->PlayUpgradeAnimation();
}

void MonoInteractableBuildingUnlockAction::Describe(Type<MonoInteractableBuildingUnlockAction>& type) {
    type.Base<AMonoInteractableBuildingAction>()
        .Field("_buildingUnlockDialogRef", &MonoInteractableBuildingUnlockAction::_buildingUnlockDialogRef)
        .Field("_lockedModelRef", &MonoInteractableBuildingUnlockAction::_lockedModelRef);
}

bool MonoInteractableBuildingUnlockAction::IsSelectedAndLocked() const {
    // Asks with DoNotChange because this is a mere test: the selection must outlast it for Execute
    // and for the next query.
    const auto building = TryFindSelectedBuilding(FindSelectionMode::DoNotChange);
    return building && !building->IsUnlocked;
}

auto MonoInteractableBuildingUnlockAction::GetExecutionState() -> ActionExecutionState {
    using enum ActionExecutionState;
    if (!IsSelectedAndLocked()) return NotExecutableInvisible;
    // The cost is tested along with the requirements. A player who lacks either still sees the
    // action but cannot start it, whereas an unselected or already unlocked building hides it.
    const auto design =
        Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<buildingType>(_buildingConversion->BuildingId());
    return Toolbox::Get<IRequirementService>()->AreRequirementsMet({design->requirements, design->cost})
               ? Executable
               : NotExecutableButVisible;
}

void MonoInteractableBuildingUnlockAction::Execute() {
    // A tap is dropped while the earlier offer still runs. The building is tested again because it
    // may have been unlocked or deselected since the menu asked for the state.
    if (_offer.IsCompleted() && IsSelectedAndLocked()) _offer = OfferUnlockAsync();
}

Task<> MonoInteractableBuildingUnlockAction::OfferUnlockAsync() {
    const auto views = Toolbox::Get<IUiServiceNew>();
    Ref<ABuildingUnlockDialog> dialog;
    try {
        dialog = co_await views->CreateViewAsync<ABuildingUnlockDialog>(_buildingUnlockDialogRef);
        const int buildingId = co_await dialog->Show(_lockedModelRef, _buildingConversion->BuildingId());
        // With an id of 0 or less nothing is sent, and Build's deselection and animation are
        // skipped too.
        if (buildingId > 0) Build(UnlockBuildingMessage::Create(buildingId));
    } catch (...) {
        // The exception ends here, so the task finishes normally and a later tap can make a new
        // offer. `dialog` is still empty when creating the view was what failed.
        Log::Exception<MonoInteractableBuildingUnlockAction>();
        if (dialog) views->Close(dialog);
    }
}

void MonoInteractableBuildingUpgradeAction::Describe(Type<MonoInteractableBuildingUpgradeAction>& type) {
    type.Base<AMonoInteractableBuildingAction>()
        .Field("_buildingUpgradeDialogRef", &MonoInteractableBuildingUpgradeAction::_buildingUpgradeDialogRef)
        .Field("_unlockedModelRefs", &MonoInteractableBuildingUpgradeAction::_unlockedModelRefs)
        .Field("_requiredStickerId", &MonoInteractableBuildingUpgradeAction::_requiredStickerId)
        .Check([](const MonoInteractableBuildingUpgradeAction& action, ContentCheck& check) {
            // 0 or less requires no sticker.
            if (action._requiredStickerId > 0) RequireRow<stickerType>(check, action._requiredStickerId);
        });
}

bool MonoInteractableBuildingUpgradeAction::IsSelectedAndUnlocked() const {
    const auto building = TryFindSelectedBuilding(FindSelectionMode::DoNotChange);
    return building && building->IsUnlocked;
}

auto MonoInteractableBuildingUpgradeAction::GetExecutionState() -> ActionExecutionState {
    using enum ActionExecutionState;
    if (!IsSelectedAndUnlocked()) return NotExecutableInvisible;
    // With a required id of 0 or less the sticker service is not asked. A missing sticker hides
    // the action entirely, unlike unmet requirements of the unlock action.
    const bool hasSticker = _requiredStickerId <= 0 || Toolbox::Get<IStickerService>()->HasSticker(_requiredStickerId);
    return hasSticker ? Executable : NotExecutableInvisible;
}

void MonoInteractableBuildingUpgradeAction::Execute() {
    if (_offer.IsCompleted() && IsSelectedAndUnlocked()) _offer = OfferUpgradeAsync();
}

Task<> MonoInteractableBuildingUpgradeAction::OfferUpgradeAsync() {
    const auto views = Toolbox::Get<IUiServiceNew>();
    Ref<ABuildingUpgradeDialog> dialog;
    try {
        // Calling front() on an empty list is undefined, so that case becomes an exception, which
        // is logged below. It is thrown before a dialog exists, so there is none to close.
        if (_unlockedModelRefs.empty()) throw std::out_of_range("The upgrade action has no model to show");
        dialog = co_await views->CreateViewAsync<ABuildingUpgradeDialog>(_buildingUpgradeDialogRef);
        const int featureId = co_await dialog->Show(
            _unlockedModelRefs.front(), {_buildingConversion->AllFeatures(), _buildingConversion->BuildingId()});
        // The dialog gets all features of the building and answers with the id of one feature,
        // which is what the message is created from.
        if (featureId > 0) Build(UpgradeBuildingFeatureMessage::Create(featureId));
    } catch (...) {
        Log::Exception<MonoInteractableBuildingUpgradeAction>(std::current_exception(), this);
        if (dialog) views->Close(dialog);
    }
}

}  // namespace VEK::Pelora
