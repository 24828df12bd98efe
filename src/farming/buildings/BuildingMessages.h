/*
 * Declares the messages that unlock a building and upgrade one of its features. Each is made by
 * its Create, which puts a single id into the request, and receives the answer in HandleResponse.
 */
#pragma once

#include "net/schema/game/UnlockBuilding.pb.h"
#include "net/schema/game/UpgradeBuildingFeature.pb.h"
#include "world/api/PlayerMessage.h"

namespace VEK::Pelora {

// Both apply their answers: the items that were paid, and the building.

class UnlockBuildingMessage final
    : public PlayerMessage<CommandCode::UnlockBuilding, Protobuf::Game::UnlockBuildingRequest,
                           Protobuf::Game::UnlockBuildingResponse> {
public:
    static Owned<UnlockBuildingMessage> Create(int buildingId);

private:
    // The sequence number goes to the inventory update only; the building update does without it.
    void HandleResponse(const ResponseType& response, int sequenceNumber) override;
};

class UpgradeBuildingFeatureMessage final
    : public PlayerMessage<CommandCode::UpgradeBuildingFeature, Protobuf::Game::UpgradeBuildingFeatureRequest,
                           Protobuf::Game::UpgradeBuildingFeatureResponse> {
public:
    /// By the feature's balancing id.
    static Owned<UpgradeBuildingFeatureMessage> Create(int buildingFeatureId);

private:
    void HandleResponse(const ResponseType& response, int sequenceNumber) override;
};

}  // namespace VEK::Pelora
