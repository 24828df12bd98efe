/*
 * Builds the requests that change fields on the server and handles the replies that are dealt with
 * outside the actions. Each Create copies its arguments into the request and hands the message to
 * the caller, who has to send it. Unlocking and the growth time cheat pass the fields in the
 * answer to the building service on arrival, while plowing reacts to two errors by asking for the
 * scene again.
 */
#include "farming/fields/FieldMessages.h"

#include "farming/api/IBuildingService.h"
#include "net/api/ISendAndForgetNetworkMessage.h"
#include "world/api/ISceneService.h"
#include "world/api/SceneInfoMessage.h"

namespace VEK::Pelora {

Owned<UnlockFieldSpotMessage> UnlockFieldSpotMessage::Create(int buildingId) {
    auto message = MakeOwned<UnlockFieldSpotMessage>();
    message->_request.set_buildingid(buildingId);
    return message;
}

void UnlockFieldSpotMessage::HandleResponse(const ResponseType& response, int /*sequenceNumber*/) {
    Toolbox::Get<IBuildingService>()->UpdateBuildingsInBackground(BuildingUpdateInfo::Of(response.fieldspot()));
}

Owned<UpdateFieldSpotGrowthTimeCheatMessage> UpdateFieldSpotGrowthTimeCheatMessage::Create(
    int remainingTime, const std::vector<int>& spotIds) {
    auto message = MakeOwned<UpdateFieldSpotGrowthTimeCheatMessage>();
    message->_request.set_remaininggrowthtime(remainingTime);
    // Assign replaces the content of the repeated field with copies of the ids, so the caller's
    // vector may go away before the message is sent.
    message->_request.mutable_fieldspotid()->Assign(spotIds.begin(), spotIds.end());
    return message;
}

void UpdateFieldSpotGrowthTimeCheatMessage::HandleResponse(const ResponseType& response, int /*sequenceNumber*/) {
    Toolbox::Get<IBuildingService>()->UpdateBuildingsInBackground(BuildingUpdateInfo::Of(response.fieldspot()));
}

Owned<PlowFieldSpotMessage> PlowFieldSpotMessage::Create(int fieldBalancingId) {
    auto message = MakeOwned<PlowFieldSpotMessage>();
    message->_request.set_fieldspotid(fieldBalancingId);
    return message;
}

// Only a rejected field id or action leads to a new request; other status codes are ignored here.
// The scene id is read when the error arrives, not when the message is created, and the answer
// covers that scene rather than the one field.
void PlowFieldSpotMessage::HandleError(const ResponseType& /*response*/, StatusCode statusCode) {
    if (statusCode != StatusCode::InvalidFieldSpotId && statusCode != StatusCode::InvalidAction) return;
    const int sceneId = Toolbox::Get<ISceneService>()->SceneProperties().SceneId;
    Toolbox::Get<ISendAndForgetNetworkMessage>()->SendAndForgetNetworkMessage(SceneInfoMessage::Create(sceneId));
}

Owned<SowFieldSpotMessage> SowFieldSpotMessage::Create(int fieldSpotId, int recipeId) {
    auto message = MakeOwned<SowFieldSpotMessage>();
    message->_request.set_fieldspotid(fieldSpotId);
    message->_request.set_recipeid(recipeId);
    return message;
}

Owned<WaterFieldSpotMessage> WaterFieldSpotMessage::Create(int fieldSpotId) {
    auto message = MakeOwned<WaterFieldSpotMessage>();
    message->_request.set_fieldspotid(fieldSpotId);
    return message;
}

Owned<HarvestFieldSpotMessage> HarvestFieldSpotMessage::Create(int fieldSpotId) {
    auto message = MakeOwned<HarvestFieldSpotMessage>();
    message->_request.set_fieldspotid(fieldSpotId);
    return message;
}

}  // namespace VEK::Pelora
