#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Ref.h"
#include "net/api/PushedNetworkMessage.h"
#include "net/schema/game/QuestTaskUpdate.pb.h"

namespace VEK::Pelora {

/// The server's word on quests that play has advanced.
class QuestTaskUpdateNotice final : public PushedNetworkMessage<Protobuf::Game::QuestTaskUpdateResponse> {
public:
    CommandCode CommandId() const override { return CommandCode::QuestTaskUpdate; }

private:
    void HandlePushedResponse(const Protobuf::Game::QuestTaskUpdateResponse& response, int statusCode) override;
};

}  // namespace VEK::Pelora
