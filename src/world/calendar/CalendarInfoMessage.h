#pragma once

#include "app/api/Pelora.h"
#include "net/api/ANetworkMessage.h"
#include "net/schema/game/CalendarInfo.pb.h"

namespace VEK::Pelora {

/// Asks how long the parts of the day are, and how far today has gone.
class CalendarInfoMessage
    : public ANetworkMessage<Protobuf::Game::CalendarInfoRequest, Protobuf::Game::CalendarInfoResponse> {
public:
    static Owned<CalendarInfoMessage> Create() { return MakeOwned<CalendarInfoMessage>(); }

    CommandCode CommandId() const override { return CommandCode::CalendarInfo; }
    Protobuf::Game::CalendarInfoRequest Request() const override { return {}; }

private:
    void HandleResponse(const Protobuf::Game::CalendarInfoResponse& response, int sequenceNumber) override;
};

}  // namespace VEK::Pelora
