/*
 * Runs the price part of a building dialog and turns button clicks into an awaited yes or no. A
 * subclass calls BeginOffer, adds the listeners and awaits DoesWantToUpgradeAsync; for each page
 * or refresh it takes a ticket from BeginDisplay and passes it to DisplayPriceAsync. Offers and
 * displays have separate counters, so a refresh voids the display before it without ending the
 * offer.
 */
#include "farming/buildings/dialogs/ABuildingOfferPanel.h"

#include "app/api/IEventsDispatcher.h"
#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "content/api/IBalancingAssetMappingService.h"
#include "content/api/StickerBalancingAsset.h"
#include "engine/core/Type.h"
#include "engine/core/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "farming/api/InventoryUpdatedEvent.h"
#include "farming/api/StickersUpdatedEvent.h"
#include "farming/buildings/dialogs/BuildingCost.h"
#include "presentation/api/IFloatingTextService.h"
#include "presentation/api/ILocalizationService.h"

namespace VEK::Pelora {

void ABuildingOfferPanel::Describe(Type<ABuildingOfferPanel>& type) {
    type.Field("_upgradeButton", &ABuildingOfferPanel::_upgradeButton)
        .Field("_requirementButton", &ABuildingOfferPanel::_requirementButton)
        .Field("_closeButton", &ABuildingOfferPanel::_closeButton)
        .Field("_stickerWithOverlayHolder", &ABuildingOfferPanel::_stickerWithOverlayHolder)
        .Field("_stickerHolder", &ABuildingOfferPanel::_stickerHolder)
        .Field("_costsHolder", &ABuildingOfferPanel::_costsHolder)
        .Field("_buildingCostTemplate", &ABuildingOfferPanel::_buildingCostTemplate)
        .Field("_timeText", &ABuildingOfferPanel::_timeText)
        .Field("_timeLocaKey", &ABuildingOfferPanel::_timeLocaKey)
        .Field("_delayWaitForAsyncMillis", &ABuildingOfferPanel::_delayWaitForAsyncMillis);
}

void ABuildingOfferPanel::OnCreated() {
    _upgradeButton->clicked.Add({this, &ABuildingOfferPanel::OnUpgradeButtonClicked});
    _requirementButton->clicked.Add({this, &ABuildingOfferPanel::OnRequirementButtonClicked});
    _closeButton->clicked.Add({this, &ABuildingOfferPanel::OnCloseButtonClicked});
}

// The ticket from BeginDisplay is dropped on purpose: taking it voids any display that is still
// loading, so nothing is spawned after the panel has been cleared.
void ABuildingOfferPanel::Dispose() {
    BeginDisplay();
    _isDialogOpen = false;
    RemoveListeners();
}

// Dispose comes first because it closes the dialog and removes the old listeners. The new ticket
// makes a wait from an earlier offer return false, even though _isDialogOpen is true again.
RunTicket ABuildingOfferPanel::BeginOffer() {
    Dispose();
    _isDialogOpen = true;
    _doesWantToUpgrade = false;
    return _offers.Begin();
}

void ABuildingOfferPanel::AddListeners() {
    const auto events = Toolbox::Get<IEventsDispatcher>();
    events->AddListener<InventoryUpdatedEvent>({this, &ABuildingOfferPanel::DisplayAgain});
    events->AddListener<StickersUpdatedEvent>({this, &ABuildingOfferPanel::DisplayAgain});
}

// The object and method pairs must match those in AddListeners. This also runs when nothing was
// added, as at the first offer.
void ABuildingOfferPanel::RemoveListeners() {
    const auto events = Toolbox::Get<IEventsDispatcher>();
    events->RemoveListener<InventoryUpdatedEvent>({this, &ABuildingOfferPanel::DisplayAgain});
    events->RemoveListener<StickersUpdatedEvent>({this, &ABuildingOfferPanel::DisplayAgain});
}

// Polls instead of being woken, so an answer is noticed up to one delay late. The delay is at
// least 1 ms: a setting of 0 still waits between checks.
Task<bool> ABuildingOfferPanel::DoesWantToUpgradeAsync(RunTicket offer) {
    while (IsOpen(offer) && !IsDestroyed()) co_await Delay(std::max(_delayWaitForAsyncMillis, 1));
    co_return _offers.IsCurrent(offer) && _doesWantToUpgrade;
}

RunTicket ABuildingOfferPanel::BeginDisplay() {
    const auto pool = Toolbox::Get<IPoolingService>();
    // A pooled object goes back together with the template it came from, which is why both are
    // kept.
    if (_sticker) pool->RecycleObject(_stickerTemplate, _sticker);
    _stickerTemplate = nullptr;
    _sticker = nullptr;
    // The exchange empties the member before the rows are returned, so no row can be recycled
    // twice.
    for (const auto& row : std::exchange(_buildingCosts, {})) pool->RecycleObject(_buildingCostTemplate, row);
    // Nothing can be confirmed until its price has been checked.
    _upgradeButton->SetInteractable(false);
    return _displays.Begin();
}

// The requirements are judged once, at the start. A later change of the inventory or stickers is
// covered by DisplayAgain, whose newer ticket stops this run at its next check.
Task<> ABuildingOfferPanel::DisplayPriceAsync(RequirementsQuery price, RunTicket display) {
    const auto requirements = Toolbox::Get<IRequirementService>();
    const RequirementResult result = requirements->GetRequirementDetails(price);
    const bool lacksSticker = result.Sticker == RequirementResult::Status::RequirementNotMet;
    _stickerWithOverlayHolder->SetActive(lacksSticker);
    if (lacksSticker) co_await SpawnSticker(price.RequirementsType.stickerId, display);
    // Without this check, a run that was overtaken while the sticker loaded would add its cost
    // rows to those of the newer one.
    if (!IsLatest(display)) co_return;

    SpawnCosts(price.Costs);
    _timeText->SetText(Toolbox::Get<ILocalizationService>()->Text(_timeLocaKey, FormatArguments{0, 10, 10}));
    const bool canPay = result.DoesFulfillAllRequirements();
    _upgradeButton->SetInteractable(canPay);
    _requirementButton->GetSceneObject()->SetActive(!canPay);
    if (canPay) co_return;
    // The buttons are already set by now; only the explanation behind the requirement button
    // arrives later.
    std::string whatIsMissing = co_await requirements->GetExpectedFloatingTextAsync(result);
    if (IsLatest(display)) _requirementText = std::move(whatIsMissing);
}

Task<> ABuildingOfferPanel::SpawnSticker(int stickerId, RunTicket display) {
    const auto sticker =
        co_await Toolbox::Get<IBalancingAssetMappingService>()->GetAssetOfTypeAsync<StickerBalancingAsset>(stickerId);
    const auto icon =
        co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(sticker->IconTemplateRef());
    // The members are written only after both loads and this check. An overtaken run would
    // otherwise replace the newer sticker, which could then no longer be recycled.
    if (!IsLatest(display)) co_return;
    _stickerTemplate = icon;
    _sticker = Toolbox::Get<IPoolingService>()->GetOrCreateObject(icon, _stickerHolder);
}

void ABuildingOfferPanel::SpawnCosts(const std::vector<resourceAmountType>& costs) {
    for (const resourceAmountType& cost : costs) {
        _buildingCosts.push_back(
            Toolbox::Get<IPoolingService>()->GetOrCreateObject(_buildingCostTemplate, _costsHolder));
        // Not awaited: each row fills itself in, so a slow icon does not hold up the button.
        _buildingCosts.back()->InitAsync(cost);
    }
}

void ABuildingOfferPanel::OnRequirementButtonClicked() {
    Toolbox::Get<IFloatingTextService>()->ShowInConversation(_requirementText, _requirementButton->Position() + kUp,
                                                             _requirementButton->GetSceneObject());
}

void ABuildingOfferPanel::Answer(bool doesWantToUpgrade) {
    _isDialogOpen = false;
    _doesWantToUpgrade = doesWantToUpgrade;
}

}  // namespace VEK::Pelora
