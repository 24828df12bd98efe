#pragma once

#include "net/schema/cheat/AddPlayerXpCheat.pb.h"
#include "world/api/PlayerMessage.h"

namespace VEK::Pelora {

/// Asks for XP, and shows them like any other gain.
class AddPlayerXpCheatMessage final
    : public PlayerMessage<CommandCode::AddPlayerXpCheat, Protobuf::Cheat::AddPlayerXpCheatRequest,
                           Protobuf::Cheat::AddPlayerXpCheatResponse> {
public:
    static Owned<AddPlayerXpCheatMessage> Create(std::int64_t xpToAdd);

private:
    void HandleResponse(const ResponseType& response, int sequenceNumber) override;
};

}  // namespace VEK::Pelora
