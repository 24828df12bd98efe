/*
 * Declares the message that asks the server for the player's stickers. The command code is a
 * template argument of the base, which leaves creating the message and handling its answer to this
 * class.
 */
#pragma once

#include "net/schema/game/StickerInfo.pb.h"
#include "world/api/PlayerMessage.h"

namespace VEK::Pelora {

/// Replaces the owned stickers by the server's.
class StickerInfoMessage final : public PlayerMessage<CommandCode::StickerInfo, Protobuf::Game::StickerInfoRequest,
                                                      Protobuf::Game::StickerInfoResponse> {
public:
    static Owned<StickerInfoMessage> Create() { return MakeOwned<StickerInfoMessage>(); }

private:
    void HandleResponse(const ResponseType& response, int sequenceNumber) override;
};

}  // namespace VEK::Pelora
