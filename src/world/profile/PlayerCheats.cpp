/*
 * Turns console commands into XP requests to the server, and takes in the reply. The level
 * commands work out the XP that is missing and go through the same request as AddXp. The local
 * level and XP change when the response arrives and HandleResponse passes it to the player
 * service.
 */
#include "world/profile/PlayerCheats.h"
#include <fmt/core.h>
#include "app/api/Log.h"
#include "content/api/IBalancingService.h"
#include "engine/console/Console.h"
#include "net/api/ConsoleRequests.h"
#include "world/api/AddPlayerXpCheatMessage.h"
#include "world/api/XpGainHelper.h"

namespace VEK::Pelora {

namespace {

void RequestXp(std::int64_t amount) {
    if (amount < 0) {
        Log::Error<PlayerCheats>(fmt::format("Ignoring request to deduct xp {0}", amount));
        return;
    }
    SendFromConsoleAsync(AddPlayerXpCheatMessage::Create(amount));
}

void RaiseLevelTo(std::int64_t level) {
    const auto player = Toolbox::Get<IPlayerService>();
    // Covers zero and negative steps as well as a level already reached; nothing is sent.
    if (level <= player->Level()) return;
    // After the cap the value fits an int. With a top level of 50, a wish for 80 becomes 50.
    const int target = static_cast<int>(std::min<std::int64_t>(level, player->MaxLevel()));
    // Both numbers are totals, so at 700 XP a level that requires 1000 needs 300 more.
    RequestXp(Toolbox::Get<IBalancingService>()->GetBalancingDataWithId<playerLevelType>(target)->requiredXp -
              player->Xp());
}

}  // namespace

PlayerCheats::PlayerCheats() {
    Console& console = Global<Console>();
    console.Register("LevelUpUntil", this, &PlayerCheats::LevelUpUntil);
    console.Register("LevelUp", this, &PlayerCheats::LevelUp);
    console.Register("AddXp", this, &PlayerCheats::AddXp);
    console.Register("UnStuck", this, &PlayerCheats::UnStuck);
}

void PlayerCheats::LevelUpUntil(int levelDesired) {
    RaiseLevelTo(levelDesired);
}

void PlayerCheats::LevelUp(int levelUpTimes) {
    // Added in 64 bits, as level 5 plus 2147483647 would overflow an int.
    RaiseLevelTo(std::int64_t{Toolbox::Get<IPlayerService>()->Level()} + levelUpTimes);
}

void PlayerCheats::AddXp(int xpAmountToAdd) {
    RequestXp(xpAmountToAdd);
}

void PlayerCheats::UnStuck() {
    Toolbox::Get<IPlayerService>()->UnStuck();
}

Owned<AddPlayerXpCheatMessage> AddPlayerXpCheatMessage::Create(std::int64_t xpToAdd) {
    auto message = MakeOwned<AddPlayerXpCheatMessage>();
    message->_request.set_playerxp(xpToAdd);
    return message;
}

void AddPlayerXpCheatMessage::HandleResponse(const ResponseType& response, int) {
    const Protobuf::LevelParam& level = Protobuf::Required(response.has_playerlevel(), response.playerlevel());
    // HandleLevel stores the new level and XP first, then returns the difference that is
    // displayed.
    XpGainHelper().DisplayAndForgetFullXpGain(Toolbox::Get<IPlayerService>()->HandleLevel(level));
}

}  // namespace VEK::Pelora
