/*
 * Builds the request to loot one treasure and reacts to refusals by bringing the client's state
 * back in line with the server's. A successful answer is not handled here but by the node that
 * sent the message. Status codes other than the three tested cause no reaction in this handler.
 */
#pragma once

#include "farming/api/ITreasureService.h"
#include "farming/api/StickerInfoMessage.h"
#include "net/api/ISendAndForgetNetworkMessage.h"
#include "net/schema/game/LootTreasure.pb.h"
#include "world/api/ISceneService.h"
#include "world/api/PlayerMessage.h"
#include "world/api/SceneInfoMessage.h"

namespace VEK::Pelora {

class LootTreasureMessage final : public PlayerMessage<CommandCode::LootTreasure, Protobuf::Game::LootTreasureRequest,
                                                       Protobuf::Game::LootTreasureResponse> {
public:
    static Owned<LootTreasureMessage> Create(int treasureId) {
        const auto message = MakeOwned<LootTreasureMessage>();
        message->_request.set_treasureid(treasureId);
        return message;
    }

private:
    void HandleError(const Protobuf::Game::LootTreasureResponse&, StatusCode statusCode) override {
        const auto network = Toolbox::Get<ISendAndForgetNetworkMessage>();
        if (statusCode == StatusCode::MissingSticker) {
            network->SendAndForgetNetworkMessage(StickerInfoMessage::Create());
        } else if (statusCode == StatusCode::InvalidTreasureId) {
            // The request still holds the id set in Create, so exactly the refused treasure is
            // dropped from the active set.
            Toolbox::Get<ITreasureService>()->RemoveActiveTreasure(_request.treasureid());
        } else if (statusCode == StatusCode::InvalidAction) {
            network->SendAndForgetNetworkMessage(
                SceneInfoMessage::Create(Toolbox::Get<ISceneService>()->SceneProperties().SceneId));
        }
    }
};

}  // namespace VEK::Pelora
