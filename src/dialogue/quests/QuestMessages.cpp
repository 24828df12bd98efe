/*
 * Passes quest answers and pushed updates from the server to the quest service, and refreshes
 * local data when completing a task is refused.
 */
#include "dialogue/api/CompleteQuestTaskMessage.h"
#include "dialogue/api/IQuestService.h"
#include "dialogue/api/QuestInfoMessage.h"
#include "dialogue/api/QuestTaskUpdateNotice.h"
#include "farming/api/InventoryInfoMessage.h"
#include "net/api/ISendAndForgetNetworkMessage.h"

namespace VEK::Pelora {

// Replaces the whole set of open quests, unlike the pushed update below, which changes a single
// quest.
void QuestInfoMessage::HandleResponse(const ResponseType& response, int) {
    Toolbox::Get<IQuestService>()->SetAllQuestsProgress(response.quest());
}

void QuestTaskUpdateNotice::HandlePushedResponse(const Protobuf::Game::QuestTaskUpdateResponse& response, int) {
    // Notices can concern other players, whose progress must not enter this player's quests.
    if (response.playerid() == Toolbox::Get<IPlayerService>()->PlayerId()) {
        Toolbox::Get<IQuestService>()->UpdateQuestProgress(response.quest());
    }
}

Owned<CompleteQuestTaskMessage> CompleteQuestTaskMessage::Create(int taskId) {
    auto message = MakeOwned<CompleteQuestTaskMessage>();
    message->_request.set_taskid(taskId);
    return message;
}

void CompleteQuestTaskMessage::HandleError(const ResponseType&, StatusCode statusCode) {
    const auto network = Toolbox::Get<ISendAndForgetNetworkMessage>();
    // Either code suggests that the local quests differ from the server's, so the full list is
    // fetched again. Lacking resources refresh the inventory instead, and other codes fetch
    // nothing.
    if (statusCode == StatusCode::InvalidAction || statusCode == StatusCode::InvalidQuestTaskId) {
        network->SendAndForgetNetworkMessage(QuestInfoMessage::Create());
    } else if (statusCode == StatusCode::NotEnoughResources) {
        network->SendAndForgetNetworkMessage(InventoryInfoMessage::Create());
    }
}

}  // namespace VEK::Pelora
