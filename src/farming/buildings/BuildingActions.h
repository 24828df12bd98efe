#pragma once

#include <optional>

#include "engine/core/Task.h"
#include "farming/api/AMonoInteractableSpotAction.h"
#include "farming/buildings/MonoBuildingConversion.h"
#include "net/api/INetworkMessage.h"

namespace VEK::Pelora {

/// Base of what the player can do at a building.
class AMonoInteractableBuildingAction : public AMonoInteractableSpotAction {
public:
    struct BuildingInfo {
        bool HasTime = false;
        float TriggerTime = 0;
        bool IsUnlocked = false;
    };

    static void Describe(Type<AMonoInteractableBuildingAction>& type);

protected:
    /// None unless this action's own building is selected.
    std::optional<BuildingInfo> TryFindSelectedBuilding(FindSelectionMode selectedBuildingMode) const;
    /// Sends what the player has confirmed, and celebrates without waiting for the answer.
    void Build(Owned<IAnyNetworkMessage> message) const;

    Ref<MonoBuildingConversion> _buildingConversion;
    /// The menu stays open while a dialog loads, and a second tap must not open a second one.
    Task<> _offer;
};

/// Offers to unlock a locked building, in a dialog.
class MonoInteractableBuildingUnlockAction : public AMonoInteractableBuildingAction {
public:
    static void Describe(Type<MonoInteractableBuildingUnlockAction>& type);

    ActionExecutionState GetExecutionState() override;
    void Execute() override;

private:
    bool IsSelectedAndLocked() const;
    Task<> OfferUnlockAsync();

    std::string _buildingUnlockDialogRef;
    /// For the dialog's turntable.
    std::string _lockedModelRef;
};

/// Offers to upgrade the features of an unlocked building, in a dialog.
class MonoInteractableBuildingUpgradeAction : public AMonoInteractableBuildingAction {
public:
    static void Describe(Type<MonoInteractableBuildingUpgradeAction>& type);

    ActionExecutionState GetExecutionState() override;
    void Execute() override;

private:
    bool IsSelectedAndUnlocked() const;
    Task<> OfferUpgradeAsync();

    std::string _buildingUpgradeDialogRef;
    /// The first is for the dialog's turntable.
    std::vector<std::string> _unlockedModelRefs;
    /// The action is hidden without it; 0 or less is none.
    int _requiredStickerId = 0;
};

}  // namespace VEK::Pelora
