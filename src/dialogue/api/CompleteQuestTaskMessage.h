#pragma once

#include "net/schema/game/CompleteQuestTask.pb.h"
#include "world/api/PlayerMessage.h"

namespace VEK::Pelora {

/// Completes a talk or give task. Its sender applies the answer.
class CompleteQuestTaskMessage final
    : public PlayerMessage<CommandCode::CompleteQuestTask, Protobuf::Game::CompleteQuestTaskRequest,
                           Protobuf::Game::CompleteQuestTaskResponse> {
public:
    static Owned<CompleteQuestTaskMessage> Create(int taskId);

private:
    void HandleError(const ResponseType& response, StatusCode statusCode) override;
};

}  // namespace VEK::Pelora
