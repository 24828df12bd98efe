/*
 * Two building views, one for unlocking and one for upgrading, pair a model with an offer dialog.
 * Show activates the scene object, fills the model, then starts the dialog and returns a task for
 * the player's choice. That task closes the view by its id once the choice is in, and OnClose
 * disposes both parts.
 */
#include "farming/buildings/dialogs/BuildingViews.h"

#include "app/api/Toolbox.h"
#include "engine/core/Type.h"
#include "presentation/api/IUiServiceNew.h"

namespace VEK::Pelora {

namespace {

/// By the id of this opening: the view may have been closed, and opened again, by the time of the answer.
Task<int> CloseAfterAnswerAsync(std::int64_t viewId, Task<int> answer) {
    // The choice is kept in a local so that the view is closed before the caller resumes with it.
    const int choice = co_await answer;
    Toolbox::Get<IUiServiceNew>()->Close(viewId);
    co_return choice;
}

}  // namespace

void BuildingUnlockMainDialog::Describe(Type<BuildingUnlockMainDialog>& type) {
    type.Base<AUiViewNew>()
        .Field("_buildingView", &BuildingUnlockMainDialog::_buildingView)
        .Field("_unlockBuildingDialog", &BuildingUnlockMainDialog::_unlockBuildingDialog);
}

// A plain function and not a coroutine, so the object is active and the model set up by the time
// the task is returned.
Task<int> BuildingUnlockMainDialog::Show(std::string modelAssetGuid, int buildingId) {
    GetSceneObject()->SetActive(true);
    _buildingView->Setup(std::move(modelAssetGuid));
    return CloseAfterAnswerAsync(InstanceInfo().Id, _unlockBuildingDialog->Setup(buildingId));
}

Task<> BuildingUnlockMainDialog::OnClose() {
    _buildingView->Dispose();
    _unlockBuildingDialog->Dispose();
    return CompletedTask();
}

void BuildingUpgradeMainDialog::Describe(Type<BuildingUpgradeMainDialog>& type) {
    type.Base<AUiViewNew>()
        .Field("_buildingView", &BuildingUpgradeMainDialog::_buildingView)
        .Field("_upgradeBuildingDialog", &BuildingUpgradeMainDialog::_upgradeBuildingDialog);
}

Task<int> BuildingUpgradeMainDialog::Show(std::string modelAssetGuid,
                                          BuildingUpgradeDialogProperties buildingDialogProperties) {
    GetSceneObject()->SetActive(true);
    _buildingView->Setup(std::move(modelAssetGuid));
    return CloseAfterAnswerAsync(InstanceInfo().Id, _upgradeBuildingDialog->Setup(std::move(buildingDialogProperties)));
}

// Close() on the upgrade dialog does nothing but Dispose(), so both views release their parts the
// same way.
Task<> BuildingUpgradeMainDialog::OnClose() {
    _buildingView->Dispose();
    _upgradeBuildingDialog->Close();
    return CompletedTask();
}

}  // namespace VEK::Pelora
