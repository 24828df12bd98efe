#pragma once

#include "app/api/ConsoleInitializer.h"

namespace VEK::Pelora {

/// Console commands that raise the player's XP or level, and free a character that is stuck.
class PlayerCheats final : public Object {
public:
    PlayerCheats();

private:
    void LevelUpUntil(int levelDesired);
    void LevelUp(int levelUpTimes);
    void AddXp(int xpAmountToAdd);
    void UnStuck();
};

class PlayerCheatsInitializer final : public ConsoleInitializer {
    void InstallCommands() override { MakeOwned<PlayerCheats>(); }
};

}  // namespace VEK::Pelora
