/*
 * Creates the two requests that change a building and applies their answers. Both handlers go
 * through ApplyPaidBuilding, which updates the inventory and then starts the building update
 * without waiting for it.
 */
#include "farming/buildings/BuildingMessages.h"

#include "farming/api/IBuildingService.h"
#include "farming/api/IInventoryService.h"
#include "net/schema/Wire.h"

namespace VEK::Pelora {

namespace {

// A template because the two answers are separate types that merely share the accessors for items
// and building.
template <class TResponse>
void ApplyPaidBuilding(const TResponse& response, int sequenceNumber) {
    Protobuf::AnswerRecords records;
    Toolbox::Get<IInventoryService>()->UpdateInventory(response.item(), sequenceNumber);
    if (const auto* building = records.Find(response.has_building(), response.building()))
        Toolbox::Get<IBuildingService>()->UpdateBuildingsInBackground(BuildingUpdateInfo::Of(*building));
    // Thrown last, so that an answer lacking its building still has its items applied before the
    // failure is reported.
    records.ThrowIfAnyLacked();
}

}  // namespace

Owned<UnlockBuildingMessage> UnlockBuildingMessage::Create(int buildingId) {
    auto message = MakeOwned<UnlockBuildingMessage>();
    message->_request.set_buildingid(buildingId);
    return message;
}

void UnlockBuildingMessage::HandleResponse(const ResponseType& response, int sequenceNumber) {
    ApplyPaidBuilding(response, sequenceNumber);
}

Owned<UpgradeBuildingFeatureMessage> UpgradeBuildingFeatureMessage::Create(int buildingFeatureId) {
    auto message = MakeOwned<UpgradeBuildingFeatureMessage>();
    message->_request.set_featureid(buildingFeatureId);
    return message;
}

void UpgradeBuildingFeatureMessage::HandleResponse(const ResponseType& response, int sequenceNumber) {
    ApplyPaidBuilding(response, sequenceNumber);
}

}  // namespace VEK::Pelora
