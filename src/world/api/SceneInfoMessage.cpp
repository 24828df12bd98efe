/*
 * Asks for one scene of the current player and hands the answer to the gathering, treasure and
 * building services. `Create` records what is asked, `Request` sends just that, and
 * `HandleResponse` compares the answer with it before `ApplyAsync` spreads the contents.
 */
#include "world/api/SceneInfoMessage.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "farming/api/IBuildingService.h"
#include "farming/api/IGatheringService.h"
#include "farming/api/ITreasureService.h"
#include "world/api/IPlayerService.h"
#include "world/api/ISceneService.h"

namespace VEK::Pelora {

using Protobuf::Game::SceneInfoRequest;
using Protobuf::Game::SceneInfoResponse;

Owned<SceneInfoMessage> SceneInfoMessage::Create(int sceneId) {
    auto message = MakeOwned<SceneInfoMessage>();
    message->_requestedSceneId = sceneId;
    message->_requestedOwnerId = Toolbox::Get<IPlayerService>()->PlayerId();
    return message;
}

SceneInfoRequest SceneInfoMessage::Request() const {
    SceneInfoRequest request;
    request.set_sceneid(_requestedSceneId);
    request.set_sceneownerid(_requestedOwnerId);
    return request;
}

void SceneInfoMessage::HandleResponse(const SceneInfoResponse& response, int /*sequenceNumber*/) {
    const bool isWhatWasAsked = response.sceneid() == _requestedSceneId && response.sceneownerid() == _requestedOwnerId;
    // The player may have gone to another scene while the request was under way. An answer for the
    // scene left behind is dropped without an error.
    if (isWhatWasAsked && response.sceneid() == Toolbox::Get<ISceneService>()->SceneProperties().SceneId)
        ApplyAsync(response);
}

// Takes its own copy of the response, because `HandleResponse` does not wait for the task and may
// return while the buildings are still being updated.
Task<> SceneInfoMessage::ApplyAsync(SceneInfoResponse response) {
    try {
        Toolbox::Get<IGatheringService>()->UpdateGatherGroupsList(response.dailygroups(), 0);
        Toolbox::Get<ITreasureService>()->SetAllActiveTreasures(
            std::vector(response.treasureid().begin(), response.treasureid().end()));
        co_await Toolbox::Get<IBuildingService>()->UpdateBuildingsAsync(
            {std::vector(response.building().begin(), response.building().end()),
             std::vector(response.fieldspot().begin(), response.fieldspot().end())});
    } catch (...) {
        // The caller drops the task, so a failure has to be logged here. Steps that finished
        // before it stay applied.
        Log::Exception<SceneInfoMessage>();
    }
}

}  // namespace VEK::Pelora
