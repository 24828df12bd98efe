/*
 * Offers one building for unlocking: shows its name, description and price, and returns the
 * player's choice as an id. Setup owns the offer, while DisplayBuilding can run many times within
 * it, once at the start and again after each inventory or sticker event.
 */
#include "farming/buildings/dialogs/BuildingUnlockDialog.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/BalancingRecords.h"
#include "content/api/BuildingBalancingAsset.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/IBalancingService.h"
#include "engine/core/Type.h"
#include "engine/ui/Label.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void BuildingUnlockDialog::Describe(Type<BuildingUnlockDialog>& type) {
    type.Base<ABuildingOfferPanel>()
        .Field("_buildingTitle", &BuildingUnlockDialog::_buildingTitle)
        .Field("_buildingDescription", &BuildingUnlockDialog::_buildingDescription);
}

Task<int> BuildingUnlockDialog::Setup(int buildingId) {
    const RunTicket offer = BeginOffer();
    // Must follow BeginOffer, which removes listeners and would take these away again.
    AddListeners();
    // Not awaited, so the player can decline while the texts and the price are still loading.
    DisplayBuilding(buildingId);
    const bool doesWantToUnlock = co_await DoesWantToUpgradeAsync(offer);
    co_return doesWantToUnlock ? buildingId : 0;
}

Task<> BuildingUnlockDialog::DisplayBuilding(int buildingId) {
    try {
        const RunTicket display = BeginDisplay();
        // Stored before the first await, so that DisplayAgain repeats the right building even if
        // an event arrives during loading.
        _buildingId = buildingId;
        const auto loader = Toolbox::Get<IAssetsLoader>();
        const auto asset =
            co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<BuildingBalancingAsset>(
                buildingId);
        const auto nameKey = co_await asset->GetNameLocaKeyAsync(loader);
        const auto descriptionKey = co_await asset->GetDescriptionLocaKeyAsync(loader);
        // One check covers the three loads above, because nothing is written to the dialog between
        // them.
        if (!IsLatest(display)) co_return;

        const auto texts = Toolbox::Get<ILocalizationService>();
        _buildingTitle->SetText(texts->Text(nameKey));
        _buildingDescription->SetText(texts->Text(descriptionKey));
        const auto design = Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<buildingType>(buildingId);
        co_await DisplayPriceAsync({design->requirements, design->cost}, display);
    } catch (...) {
        Log::Exception<BuildingUnlockDialog>(std::current_exception(), this);
    }
}

}  // namespace VEK::Pelora
