#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Task.h"
#include "net/api/ANetworkMessage.h"
#include "net/schema/game/SceneInfo.pb.h"

namespace VEK::Pelora {

/// Asks for the server's state of a scene: gather groups, treasures, buildings and fields.
class SceneInfoMessage : public ANetworkMessage<Protobuf::Game::SceneInfoRequest, Protobuf::Game::SceneInfoResponse> {
public:
    static Owned<SceneInfoMessage> Create(int sceneId);

    CommandCode CommandId() const override { return CommandCode::SceneInfo; }
    Protobuf::Game::SceneInfoRequest Request() const override;

private:
    void HandleResponse(const Protobuf::Game::SceneInfoResponse& response, int sequenceNumber) override;
    static Task<> ApplyAsync(Protobuf::Game::SceneInfoResponse response);

    int _requestedSceneId = 0;
    std::int64_t _requestedOwnerId = 0;
};

}  // namespace VEK::Pelora
