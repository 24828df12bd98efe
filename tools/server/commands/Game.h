#pragma once

#include "net/schema/Exchange.pb.h"
#include "server/commands/CommandTable.h"
#include "server/game/AccountStore.h"

namespace VEK::Pelora::LocalServer {

using RequestEnvelope = Generated::Protobuf::Request;
using ResponseEnvelope = Generated::Protobuf::Response;

ResponseEnvelope AnswerTo(const RequestEnvelope& request, StatusCode status, std::string data = {});
ResponseEnvelope PushOf(CommandCode command, std::string data);

/// Answers requests. It knows nothing of sockets.
class Game {
public:
    Game(Design design, const std::string& accountFile);

    /// The answer, followed by the push that the command caused, if any. The command is committed by then; a refused
    /// one has changed nothing. `playerId` is whom the connection belongs to: 0 until a register or login sets it.
    std::vector<ResponseEnvelope> Handle(const RequestEnvelope& request, std::int64_t& playerId, Seconds now);

    AccountStore& Accounts() { return _accounts; }

private:
    std::vector<ResponseEnvelope> Register(const RequestEnvelope& request, std::int64_t& playerId, Seconds now);
    std::vector<ResponseEnvelope> Login(const RequestEnvelope& request, std::int64_t& playerId, Seconds now);
    std::vector<ResponseEnvelope> Play(const RequestEnvelope& request, std::int64_t playerId, Seconds now);

    Design _design;
    AccountStore _accounts;
    CommandTable _commands;
};

}  // namespace VEK::Pelora::LocalServer
