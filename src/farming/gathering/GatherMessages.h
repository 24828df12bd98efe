/*
 * Holds the requests for reading the gathering plan, gathering a spot and clearing one. They share
 * a base that stamps each request with the player and the scene at the time it is made. Each
 * answer carries a whole plan, which the base hands to the gathering service if the player is
 * still in that scene.
 */
#pragma once

#include "app/api/Toolbox.h"
#include "farming/api/IGatheringService.h"
#include "net/api/ANetworkMessage.h"
#include "net/schema/game/ClearGatherSpot.pb.h"
#include "net/schema/game/GatherGroupInfo.pb.h"
#include "net/schema/game/GatherResource.pb.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {

/// A request about the player's current scene, whose answer brings that scene's gathering plan.
template <CommandCode kCommand, class TRequest, class TResponse>
class GatheringMessage : public ANetworkMessage<TRequest, TResponse> {
public:
    // The scene is read here and not when the message is sent, so a message should be made for
    // immediate use.
    GatheringMessage() {
        _request.set_sceneownerid(Toolbox::Get<IPlayerService>()->PlayerId());
        _request.set_sceneid(CurrentSceneId());
    }

    CommandCode CommandId() const final { return kCommand; }
    TRequest Request() const final { return _request; }

protected:
    // Open to the derived messages, whose Create functions add the group and the spot.
    TRequest _request;

private:
    static int CurrentSceneId() { return Toolbox::Get<ISceneService>()->SceneProperties().SceneId; }

    void HandleResponse(const TResponse& response, int) final {
        if (response.sceneid() != _request.sceneid() || response.sceneownerid() != _request.sceneownerid()) return;
        // The check above compares the answer with the request, this one with the present. If the
        // player asked in scene 3 and has since moved to scene 5, the answer still matches its
        // request but is dropped here.
        if (response.sceneid() != CurrentSceneId()) return;
        // The 0 is the age of the plan: its times count from the arrival of the answer.
        Toolbox::Get<IGatheringService>()->UpdateGatherGroupsList(response.dailygroups(), 0);
    }
};

class GatherGroupInfoMessage final
    : public GatheringMessage<CommandCode::GatherGroupInfo, Protobuf::Game::GatherGroupInfoRequest,
                              Protobuf::Game::GatherGroupInfoResponse> {
public:
    static Owned<GatherGroupInfoMessage> Create() { return MakeOwned<GatherGroupInfoMessage>(); }
};

class GatherResourceMessage final
    : public GatheringMessage<CommandCode::GatherResource, Protobuf::Game::GatherResourceRequest,
                              Protobuf::Game::GatherResourceResponse> {
public:
    static Owned<GatherResourceMessage> Create(int groupId, int spotId) {
        const auto message = MakeOwned<GatherResourceMessage>();
        message->_request.set_groupid(groupId);
        message->_request.set_spotid(spotId);
        return message;
    }
};

/// Empties a spot for no reward.
class ClearGatherSpotMessage final
    : public GatheringMessage<CommandCode::ClearGatherSpot, Protobuf::Game::ClearGatherSpotRequest,
                              Protobuf::Game::ClearGatherSpotResponse> {
public:
    static Owned<ClearGatherSpotMessage> Create(int groupId, int spotId) {
        const auto message = MakeOwned<ClearGatherSpotMessage>();
        message->_request.set_groupid(groupId);
        message->_request.set_spotid(spotId);
        return message;
    }
};

}  // namespace VEK::Pelora
