#pragma once

#include "farming/buildings/dialogs/ABuildingOfferPanel.h"

namespace VEK::Pelora {

/// A building's name, description and price.
class BuildingUnlockDialog : public ABuildingOfferPanel {
public:
    static void Describe(Type<BuildingUnlockDialog>& type);

    /// The building's id once the player confirms, 0 when they decline.
    Task<int> Setup(int buildingId);

private:
    void DisplayAgain() override { DisplayBuilding(_buildingId); }
    Task<> DisplayBuilding(int buildingId);

    Ref<Label> _buildingTitle;
    Ref<Label> _buildingDescription;

    int _buildingId = 0;
};

}  // namespace VEK::Pelora
