#pragma once

#include "app/api/IEventsDispatcher.h"
#include "app/api/Initializers.h"
#include "engine/core/Waits.h"
#include "farming/api/MinigameProperties.h"

namespace VEK::Pelora {

enum class MiniGameResult { Won, Lost, Cancelled };

class MinigameMoveSuccessEvent : public GameEvent {};
class MinigameMoveFailEvent : public GameEvent {};
class MinigameWinEvent : public GameEvent {};
class MinigameLoseEvent : public GameEvent {};

/// Plays the pendulum game on the player's character, one game at a time.
class IMinigameService : public ISyncInitializer {
public:
    /// `Won` and `Lost` come after the end animation. A game cancelled in mid-swing looks lost, but returns at once.
    virtual Task<MiniGameResult> PlayMiniGameAsync(Ref<MinigameProperties> properties, CancellationToken token) = 0;
};

}  // namespace VEK::Pelora
