#pragma once

#include "farming/buildings/dialogs/BuildingModelView.h"
#include "farming/buildings/dialogs/BuildingUnlockDialog.h"
#include "farming/buildings/dialogs/BuildingUpgradeDialog.h"
#include "presentation/api/AUiViewNew.h"

namespace VEK::Pelora {

// Each closes itself once the player has answered.

class ABuildingUnlockDialog : public AUiViewNew {
public:
    /// The id of the building to unlock, or 0.
    virtual Task<int> Show(std::string modelAssetGuid, int buildingId) = 0;
};

class BuildingUnlockMainDialog : public ABuildingUnlockDialog {
public:
    static void Describe(Type<BuildingUnlockMainDialog>& type);

    Task<int> Show(std::string modelAssetGuid, int buildingId) override;
    Task<> OnClose() override;

private:
    Ref<BuildingModelView> _buildingView;
    Ref<BuildingUnlockDialog> _unlockBuildingDialog;
};

class ABuildingUpgradeDialog : public AUiViewNew {
public:
    /// The balancing id of the feature to upgrade, or 0.
    virtual Task<int> Show(std::string modelAssetGuid, BuildingUpgradeDialogProperties buildingDialogProperties) = 0;
};

class BuildingUpgradeMainDialog : public ABuildingUpgradeDialog {
public:
    static void Describe(Type<BuildingUpgradeMainDialog>& type);

    Task<int> Show(std::string modelAssetGuid, BuildingUpgradeDialogProperties buildingDialogProperties) override;
    Task<> OnClose() override;

private:
    Ref<BuildingModelView> _buildingView;
    Ref<BuildingUpgradeDialog> _upgradeBuildingDialog;
};

}  // namespace VEK::Pelora
