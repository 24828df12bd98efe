/*
 * Defines the two requests that PlayerNameDialog sends: one to check a name and one to change it.
 * Each is built through Create, which fills in the name and hands the caller ownership.
 */
#pragma once

#include "net/schema/game/ChangePlayerName.pb.h"
#include "net/schema/game/CheckPlayerName.pb.h"
#include "world/api/PlayerMessage.h"

namespace VEK::Pelora {

/// Success is the whole answer.
class CheckPlayerNameMessage
    : public ANetworkMessage<Protobuf::Game::CheckPlayerNameRequest, Protobuf::Game::CheckPlayerNameResponse> {
public:
    static Owned<CheckPlayerNameMessage> Create(const std::string& name) {
        auto message = MakeOwned<CheckPlayerNameMessage>();
        message->_request.set_name(name);
        return message;
    }

    CommandCode CommandId() const override { return CommandCode::CheckPlayerName; }
    // Returned by value, so changes to the result do not reach the message.
    Protobuf::Game::CheckPlayerNameRequest Request() const override { return _request; }

private:
    Protobuf::Game::CheckPlayerNameRequest _request;
};

// The base takes the command code as a template argument, and Create fills the request it
// inherits.
class ChangePlayerNameMessage
    : public PlayerMessage<CommandCode::ChangePlayerName, Protobuf::Game::ChangePlayerNameRequest,
                           Protobuf::Game::ChangePlayerNameResponse> {
public:
    static Owned<ChangePlayerNameMessage> Create(const std::string& name) {
        auto message = MakeOwned<ChangePlayerNameMessage>();
        message->_request.set_name(name);
        return message;
    }
};

}  // namespace VEK::Pelora
