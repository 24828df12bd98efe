/*
 * Turns one request envelope into an answer, followed by a quest push if there is one to send.
 * Handle sends register and login down their own paths and hands other commands to the command
 * table, then maps whatever they throw to a status code. Each path wraps a player in a Turn, lets
 * the game code change it and stores it only after that code has run through, so a refusal on the
 * way skips the save. The connection's player id is set by register and login and read by Play.
 */
#include "server/commands/Game.h"
#include "net/schema/account/Login.pb.h"
#include "net/schema/account/Register.pb.h"
#include "net/schema/game/QuestTaskUpdate.pb.h"
#include "server/commands/SceneState.h"

#include <fmt/core.h>

namespace VEK::Pelora::LocalServer {
namespace {

// Shared by Register and Login, so a new player is logged in by the register answer itself and
// needs no login after it.
ResponseEnvelope LoginAnswer(const RequestEnvelope& request, std::int64_t playerId, const std::string& token) {
    Protobuf::Account::LoginResponse response;
    response.set_playerid(playerId);
    response.set_authtoken(token);
    return AnswerTo(request, StatusCode::Ok, response.SerializeAsString());
}

// The answer stays first and the push second. The push is built from lastPushedQuests, so a caller
// has to bring that list up to date before this call: quests 3 and 5 in it give two envelopes, an
// empty list gives the answer alone.
std::vector<ResponseEnvelope> WithQuestPush(const ResponseEnvelope& answer, const Turn& turn) {
    if (turn.player.lastPushedQuests.empty()) {
        return {answer};
    }
    Protobuf::Game::QuestTaskUpdateResponse update;
    update.set_playerid(turn.player.id);
    for (const int questId : turn.player.lastPushedQuests) {
        Write(*update.add_quest(), turn, questId);
    }
    return {answer, PushOf(CommandCode::QuestTaskUpdate, update.SerializeAsString())};
}

}  // namespace

// Echoes the request's command id and sequence number, which tie the answer to it. A refusal
// passes no data and goes out with an empty body.
ResponseEnvelope AnswerTo(const RequestEnvelope& request, StatusCode status, std::string data) {
    ResponseEnvelope answer;
    answer.set_commandid(request.commandid());
    answer.set_sequencenumber(request.sequencenumber());
    answer.set_statuscode(static_cast<int>(status));
    answer.set_data(std::move(data));
    return answer;
}

// A push travels in the same envelope as an answer, so a made-up request supplies the command id
// for AnswerTo to echo.
ResponseEnvelope PushOf(CommandCode command, std::string data) {
    RequestEnvelope unasked;  // sequence number 0
    unasked.set_commandid(static_cast<int>(command));
    return AnswerTo(unasked, StatusCode::Ok, std::move(data));
}

// The body reads _design, because the design parameter has been moved from by then.
Game::Game(Design design, const std::string& accountFile) : _design(std::move(design)), _accounts(accountFile) {
    for (const auto add : {AddProfileCommands, AddInventoryCommands, AddSceneCommands, AddGatherCommands,
                           AddFieldCommands, AddBuildingCommands, AddMerchantCommands, AddQuestCommands}) {
        add(_commands);
    }
    // Rivals are created only in an empty store; without this test each start on existing accounts
    // would add them again.
    if (_accounts.IsEmpty()) {
        for (const auto& rival : _design.rules.rivals) {
            _accounts.Create({.name = rival.name, .xp = rival.xp});
        }
    }
}

std::vector<ResponseEnvelope> Game::Handle(const RequestEnvelope& request, std::int64_t& playerId, Seconds now) {
    const auto command = static_cast<CommandCode>(request.commandid());
    // Handlers are tried from top to bottom, so the two specific ones stand before std::exception,
    // which would otherwise catch anything derived from it. Only that last one prints the error.
    try {
        switch (command) {
            case CommandCode::Register: return Register(request, playerId, now);
            case CommandCode::Login: return Login(request, playerId, now);
            default: return Play(request, playerId, now);
        }
    } catch (const Refusal& refusal) {
        return {AnswerTo(request, refusal.status)};
    } catch (const Protobuf::InvalidMessageException&) {
        return {AnswerTo(request, StatusCode::InvalidData)};
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} failed: {}\n", ToString(command), error.what());
        return {AnswerTo(request, StatusCode::InternalServerError)};
    }
}

std::vector<ResponseEnvelope> Game::Register(const RequestEnvelope& request, std::int64_t& playerId, Seconds now) {
    // Only checked: nothing about the device is kept.
    Protobuf::Parse<Protobuf::Account::RegisterRequest>(request.data());
    const ServerRules& rules = _design.rules;
    // The first day is placed in the past so that the player begins at the wanted time of day:
    // with now at 10000 and startingDaytime at 600 the day began at 9400, and 600 seconds of it
    // are over.
    Turn turn(_design, _accounts, {.firstDayStart = now - rules.startingDaytime}, now);
    turn.Grant(rules.startingItems);
    for (const int stickerId : rules.startingStickerIds) {
        turn.GrantSticker(stickerId);
    }
    for (const int buildingId : rules.startingBuildingIds) {
        UnlockBuilding(turn, buildingId);
    }
    // Runs after the grants and unlocks, so that quests are advanced on the complete starting
    // state.
    AdvanceQuests(turn);

    // The finished player is stored in one go. The connection gets its player id only when that
    // has worked.
    const auto account = _accounts.Create(turn.player);
    playerId = account.playerId;
    return {LoginAnswer(request, playerId, account.token)};
}

std::vector<ResponseEnvelope> Game::Login(const RequestEnvelope& request, std::int64_t& playerId, Seconds now) {
    const auto login = Protobuf::Parse<Protobuf::Account::LoginRequest>(request.data());
    // Cleared before the token check, so a denied login leaves the connection without a player and
    // Play refuses its next commands. A request that cannot be parsed throws earlier and leaves
    // the former player in place.
    playerId = 0;
    RefuseUnless(_accounts.IsTokenOf(login.playerid(), login.authtoken()), StatusCode::AccessDenied);

    Turn turn(_design, _accounts, _accounts.Load(login.playerid()), now);
    AdvanceQuests(turn);  // the tables may have gained quests
    // A client that starts (with sequence number 1) asks for its quests. One that reconnects does not, so it is told
    // again what it may have missed.
    if (request.sequencenumber() == 1) {
        turn.player.lastPushedQuests.clear();
    }
    // Stores the quests just advanced together with the list of pushed ones, cleared or not.
    _accounts.Save(turn.player);
    playerId = turn.player.id;
    // The token stays the same: a new one, lost with its answer, would lock the player out.
    return WithQuestPush(LoginAnswer(request, playerId, login.authtoken()), turn);
}

std::vector<ResponseEnvelope> Game::Play(const RequestEnvelope& request, std::int64_t playerId, Seconds now) {
    const auto command = static_cast<CommandCode>(request.commandid());
    // Checked before the login, so an unknown command is answered with NotImplemented even on a
    // connection that has no player.
    RefuseUnless(_commands.Knows(command), StatusCode::NotImplemented);
    RefuseUnless(playerId != 0, StatusCode::AccessDenied);

    Turn turn(_design, _accounts, _accounts.Load(playerId), now);
    CommandTable::Outcome outcome = _commands.Run(command, turn, request.data());
    // Kept with the player and saved before the answer leaves, so that Login can repeat the push
    // after a lost connection. A command without quests to push replaces the list with an empty
    // one.
    turn.player.lastPushedQuests = outcome.questsToPush;
    _accounts.Save(turn.player);
    return WithQuestPush(AnswerTo(request, StatusCode::Ok, std::move(outcome.answer)), turn);
}

}  // namespace VEK::Pelora::LocalServer
