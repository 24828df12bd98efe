#pragma once

#include "net/schema/game/GetWaterFromWell.pb.h"
#include "world/api/PlayerMessage.h"

namespace VEK::Pelora {

/// Its answer is applied by the action, in time with the animation.
class GetWaterFromWellMessage final
    : public PlayerMessage<CommandCode::GetWaterFromWell, Protobuf::Game::GetWaterFromWellRequest,
                           Protobuf::Game::GetWaterFromWellResponse> {
public:
    static Owned<GetWaterFromWellMessage> Create(int wellBuildingId) {
        auto message = MakeOwned<GetWaterFromWellMessage>();
        message->_request.set_buildingid(wellBuildingId);
        return message;
    }
};

}  // namespace VEK::Pelora
