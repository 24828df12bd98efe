/*
 * Requests the player's item totals with an empty request; the answer comes back to HandleResponse
 * together with its sequence number.
 */
#pragma once

#include "app/api/Pelora.h"
#include "net/api/ANetworkMessage.h"
#include "net/schema/game/InventoryInfo.pb.h"

namespace VEK::Pelora {

/// Fetches every item's total into the inventory.
class InventoryInfoMessage final
    : public ANetworkMessage<Protobuf::Game::InventoryInfoRequest, Protobuf::Game::InventoryInfoResponse> {
public:
    static Owned<InventoryInfoMessage> Create() { return MakeOwned<InventoryInfoMessage>(); }

    CommandCode CommandId() const override { return CommandCode::InventoryInfo; }
    Protobuf::Game::InventoryInfoRequest Request() const override { return {}; }

private:
    // The sequence number is the answer's; an `InventoryItem` keeps the number of the answer that
    // set its amount as `Version`.
    void HandleResponse(const ResponseType& response, int sequenceNumber) override;
};

}  // namespace VEK::Pelora
