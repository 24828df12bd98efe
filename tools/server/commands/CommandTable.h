#pragma once

#include "net/schema/SubMessages.pb.h"
#include "net/schema/Wire.h"
#include "server/game/Quests.h"

#include <functional>

namespace VEK::Pelora::LocalServer {

void Write(Protobuf::ItemParam& param, int resourceId, std::int64_t amount);
/// A finished quest gets no task.
void Write(Protobuf::QuestParam& param, const Turn& turn, int questId);

/// The commands of a logged-in player. A handler states only its own rules: what requests and answers have in
/// common (the player's id, item totals, new stickers, the level, quests) is checked and filled in here.
class CommandTable {
public:
    struct Outcome {
        std::string answer;
        /// Quests that changed and that the answer has no place for.
        std::set<int> questsToPush;
    };

    template <class TRequest, class TResponse>
    void Add(CommandCode command, void (*handler)(Turn&, const TRequest&, TResponse&)) {
        _handlers[command] = [handler](Turn& turn, std::string_view data) {
            const auto request = Protobuf::Parse<TRequest>(data);
            TResponse response;
            CheckAndEchoIds(turn, request, response);
            const auto questsBefore = QuestProgress(turn);
            handler(turn, request, response);
            AdvanceQuests(turn);
            auto changedQuests = QuestsChangedSince(turn, questsBefore);
            WriteGains(turn, response);
            MoveQuestsIntoAnswer(turn, changedQuests, response);
            return Outcome{response.SerializeAsString(), changedQuests};
        };
    }

    bool Knows(CommandCode command) const { return _handlers.contains(command); }
    Outcome Run(CommandCode command, Turn& turn, std::string_view data) const {
        return _handlers.at(command)(turn, data);
    }

private:
    template <class TRequest, class TResponse>
    static void CheckAndEchoIds(const Turn& turn, const TRequest& request, TResponse& response) {
        // In a request for a page, the id says whom to look for, not who is asking.
        if constexpr (requires { request.playerid(); } && !requires { request.pageid(); }) {
            RefuseUnless(request.playerid() == turn.player.id, StatusCode::InvalidPlayerId);
        }
        if constexpr (requires { response.playerid(); }) {
            response.set_playerid(turn.player.id);
        }
        if constexpr (requires { request.sceneownerid(); }) {
            RefuseUnless(request.sceneownerid() == turn.player.id, StatusCode::InvalidPlayerId);
            response.set_sceneownerid(turn.player.id);
            response.set_sceneid(turn.design.scenes.Get(request.sceneid()).id);
        }
    }

    template <class TResponse>
    static void WriteGains(const Turn& turn, TResponse& response) {
        if constexpr (requires { response.add_item(); }) {
            for (const int resourceId : turn.changedItems) {
                Write(*response.add_item(), resourceId, turn.Owned(resourceId));
            }
        }
        if constexpr (requires { response.newstickerid(); }) {
            response.mutable_newstickerid()->Add(turn.newStickers.begin(), turn.newStickers.end());
        }
        if constexpr (requires { response.playerlevel(); }) {
            Protobuf::LevelParam& level = *response.mutable_playerlevel();
            level.set_level(turn.player.level);
            level.set_xptotal(turn.player.xp);
            level.set_xpgain(turn.xpGain);
            level.set_levelup(turn.PendingLevel() != nullptr);
        }
    }

    /// The handler of a completion has named its quest in the answer.
    template <class TResponse>
    static void MoveQuestsIntoAnswer(const Turn& turn, std::set<int>& quests, TResponse& response) {
        if constexpr (requires { response.add_newquest(); }) {
            const int completedId = response.quest().questid();
            Write(*response.mutable_quest(), turn, completedId);
            quests.erase(completedId);
            for (const int questId : std::exchange(quests, {})) {
                Write(*response.add_newquest(), turn, questId);
            }
        }
    }

    std::map<CommandCode, std::function<Outcome(Turn&, std::string_view)>> _handlers;
};

void AddProfileCommands(CommandTable& table);
void AddInventoryCommands(CommandTable& table);
void AddSceneCommands(CommandTable& table);
void AddGatherCommands(CommandTable& table);
void AddFieldCommands(CommandTable& table);
void AddBuildingCommands(CommandTable& table);
void AddMerchantCommands(CommandTable& table);
void AddQuestCommands(CommandTable& table);

}  // namespace VEK::Pelora::LocalServer
