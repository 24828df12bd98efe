/*
 * Asks the server for the player's name and level and passes both to the player service. An empty
 * name switches the two start-up objects over, and a pending level-up gets a display object of its
 * own. An exception inside the try block does not leave the coroutine; its message becomes the
 * result.
 */
#include "world/profile/PlayerInfoInitializer.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Log.h"
#include "net/api/ISendNetworkMessage.h"
#include "net/schema/game/PlayerInfo.pb.h"
#include "world/api/IDeferredLevelUpDisplayer.h"
#include "world/api/PlayerMessage.h"

namespace VEK::Pelora {

namespace {

class PlayerInfoMessage final : public PlayerMessage<CommandCode::PlayerInfo, Protobuf::Game::PlayerInfoRequest,
                                                     Protobuf::Game::PlayerInfoResponse> {
public:
    static Owned<PlayerInfoMessage> Create() { return MakeOwned<PlayerInfoMessage>(); }
};

}  // namespace

void PlayerInfoInitializer::Describe(Type<PlayerInfoInitializer>& type) {
    using T = PlayerInfoInitializer;
    type.Field("_delayedLevelUpObject", &T::_delayedLevelUpObject)
        .Field("_playerCustomizeInitializer", &T::_playerCustomizeInitializer)
        .Field("_defaultInitializer", &T::_defaultInitializer);
}

Task<std::string> PlayerInfoInitializer::InitializeAsync() {
    try {
        const auto info =
            co_await Toolbox::Get<ISendNetworkMessage>()->SendNetworkMessageAsync(PlayerInfoMessage::Create());
        Protobuf::AnswerRecords records;
        if (info.name().empty()) {
            // Either object may be unset. When the player has a name, both keep the active state
            // they already have.
            if (_playerCustomizeInitializer) _playerCustomizeInitializer->SetActive(true);
            if (_defaultInitializer) _defaultInitializer->SetActive(false);
        }
        const auto player = Toolbox::Get<IPlayerService>();
        player->SetPlayerName(info.name());
        if (const auto* level = records.Find(info.has_playerlevel(), info.playerlevel())) {
            const LevelDifference difference = player->HandleLevel(*level);
            if (difference.IsLevelUpPending) {
                const auto displayer =
                    co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_delayedLevelUpObject);
                // The loaded object is a template, so the difference goes to the instance made
                // from it.
                displayer->Instantiate()->GetComponent<IDeferredLevelUpDisplayer>()->SetLevelDifference(difference);
            }
        }
        // Comes last so that the name and the branch are dealt with even when the level is absent.
        // What it throws ends in the catch below.
        records.ThrowIfAnyLacked();
        co_return "";
    } catch (...) {
        co_return MessageOf(std::current_exception());
    }
}

}  // namespace VEK::Pelora
