#pragma once

#include "app/api/Pelora.h"
#include "engine/core/RunTicket.h"
#include "engine/scene/Component.h"
#include "farming/api/IRequirementService.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace VEK::Pelora {

class BuildingCost;

/// What the unlock and the upgrade dialog share: a price that follows the inventory, and a yes or a no.
class ABuildingOfferPanel : public Component {
public:
    static void Describe(Type<ABuildingOfferPanel>& type);

    /// Takes the price down and stops listening. An offer that is still open counts as declined.
    void Dispose();

protected:
    void OnCreated() override;

    /// Clears what an earlier offer left. The ticket lasts until the next offer.
    RunTicket BeginOffer();
    bool IsOpen(RunTicket offer) const { return _isDialogOpen && _offers.IsCurrent(offer); }
    void AddListeners();
    /// Waits for the answer.
    Task<bool> DoesWantToUpgradeAsync(RunTicket offer);

    /// After a change of the inventory or the stickers.
    virtual void DisplayAgain() = 0;
    /// Takes the price down. A display stops, after any await, once it is no longer the latest.
    RunTicket BeginDisplay();
    bool IsLatest(RunTicket display) const { return _displays.IsCurrent(display) && !IsDestroyed(); }
    Task<> DisplayPriceAsync(RequirementsQuery price, RunTicket display);

    Ref<Button> _upgradeButton;
    Ref<Button> _requirementButton;

private:
    void RemoveListeners();
    Task<> SpawnSticker(int stickerId, RunTicket display);
    void SpawnCosts(const std::vector<resourceAmountType>& costs);

    void OnUpgradeButtonClicked() { Answer(true); }
    void OnCloseButtonClicked() { Answer(false); }
    void OnRequirementButtonClicked();
    void Answer(bool doesWantToUpgrade);

    Ref<Button> _closeButton;
    Ref<SceneObject> _stickerWithOverlayHolder;
    Ref<SceneObject> _stickerHolder;
    Ref<SceneObject> _costsHolder;
    Ref<BuildingCost> _buildingCostTemplate;
    Ref<Label> _timeText;
    Ref<LocalizationKey> _timeLocaKey;
    int _delayWaitForAsyncMillis = 50;

    bool _isDialogOpen = false;
    bool _doesWantToUpgrade = false;
    RunCounter _offers;
    RunCounter _displays;
    std::vector<Ref<BuildingCost>> _buildingCosts;
    Ref<SceneObject> _stickerTemplate;
    Ref<SceneObject> _sticker;
    std::string _requirementText;
};

}  // namespace VEK::Pelora
