#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

/// Fetches the player's name and level. It sends a player without a name down the start-up branch that asks for one.
class PlayerInfoInitializer final : public AsyncInitializer {
public:
    static void Describe(Type<PlayerInfoInitializer>& type);

    Task<std::string> InitializeAsync() override;

private:
    /// A template that offers a level-up left open last time, once the game is running.
    std::string _delayedLevelUpObject;
    Ref<SceneObject> _playerCustomizeInitializer;
    Ref<SceneObject> _defaultInitializer;
};

}  // namespace VEK::Pelora
