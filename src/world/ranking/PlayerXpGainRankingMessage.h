/*
 * Asks for one page of the XP ranking. Create fills the request, and Request returns a copy of it,
 * so changes to the result do not reach the message.
 */
#pragma once

#include "net/api/ANetworkMessage.h"
#include "net/schema/game/PlayerXpGainRanking.pb.h"

namespace VEK::Pelora {

class PlayerXpGainRankingMessage
    : public ANetworkMessage<Protobuf::Game::PlayerXpGainRankingRequest, Protobuf::Game::PlayerXpGainRankingResponse> {
public:
    // Pages count from 0. RankingDialog passes the player's own id on opening and 0 when it turns
    // pages.
    static Engine::Owned<PlayerXpGainRankingMessage> Create(int pageSize, std::int64_t playerId, int pageId) {
        auto message = Engine::MakeOwned<PlayerXpGainRankingMessage>();
        message->_request.set_pagesize(pageSize);
        message->_request.set_playerid(playerId);
        message->_request.set_pageid(pageId);
        return message;
    }

    CommandCode CommandId() const override { return CommandCode::PlayerXpGainRanking; }
    Protobuf::Game::PlayerXpGainRankingRequest Request() const override { return _request; }

private:
    Protobuf::Game::PlayerXpGainRankingRequest _request;
};

}  // namespace VEK::Pelora
