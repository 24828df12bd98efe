/*
 * Defines the two requests of a level-up: the first asks which rewards are on offer, the second
 * takes one of them. XpGainHelper.cpp sends the second only after the player has chosen. Its
 * answer announces the new level as an event from here, while the stickers and items in it are
 * applied by the sender.
 */
#pragma once

#include "net/schema/game/PlayerLevelChoices.pb.h"
#include "net/schema/game/PlayerLevelUp.pb.h"
#include "world/api/PlayerLevelUpEvent.h"
#include "world/api/PlayerMessage.h"

namespace VEK::Pelora {

class PlayerLevelChoicesMessage
    : public PlayerMessage<CommandCode::PlayerLevelChoices, Protobuf::Game::PlayerLevelChoicesRequest,
                           Protobuf::Game::PlayerLevelChoicesResponse> {
public:
    static Owned<PlayerLevelChoicesMessage> Create() { return MakeOwned<PlayerLevelChoicesMessage>(); }
};

class PlayerLevelUpMessage : public PlayerMessage<CommandCode::PlayerLevelUp, Protobuf::Game::PlayerLevelUpRequest,
                                                  Protobuf::Game::PlayerLevelUpResponse> {
public:
    /// One of the two is 0.
    static Owned<PlayerLevelUpMessage> Create(int stickerId, int resourceId) {
        // A chosen sticker 7 is sent as sticker 7 and resource 0, because LevelUpItem keeps the id
        // of the other kind at 0.
        auto message = MakeOwned<PlayerLevelUpMessage>();
        message->_request.set_stickerid(stickerId);
        message->_request.set_resourceid(resourceId);
        return message;
    }

private:
    /// Without its level the answer's other records are still applied by its sender, which then fails.
    void HandleResponse(const ResponseType& response, int) override {
        if (response.has_playerlevel())
            Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<PlayerLevelUpEvent>(response.playerlevel().level()));
    }
};

}  // namespace VEK::Pelora
