/*
 * Ties the QuestInfo command to its request and response types and overrides the handling of the
 * response.
 */
#pragma once

#include "net/schema/game/QuestInfo.pb.h"
#include "world/api/PlayerMessage.h"

namespace VEK::Pelora {

/// Replaces the open quests by the server's.
class QuestInfoMessage final : public PlayerMessage<CommandCode::QuestInfo, Protobuf::Game::QuestInfoRequest,
                                                    Protobuf::Game::QuestInfoResponse> {
public:
    // Sets nothing on the request, so the caller has no arguments to supply.
    static Owned<QuestInfoMessage> Create() { return MakeOwned<QuestInfoMessage>(); }

private:
    void HandleResponse(const ResponseType& response, int sequenceNumber) override;
};

}  // namespace VEK::Pelora
