/*
 * Registers the minigame's properties, service, initializer, view and four events with the type
 * registry, all in one call.
 */
#include "farming/minigame/MinigameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "farming/minigame/MinigameService.h"
#include "farming/minigame/MinigameUi.h"

namespace VEK::Pelora {

void RegisterMinigameTypes(TypeRegistry& types) {
    types.Add<MinigameProperties, MinigameService, MinigameServiceInitializer, MinigameUi>();
    types.Add<MinigameMoveSuccessEvent, MinigameMoveFailEvent, MinigameWinEvent, MinigameLoseEvent>();
}

}  // namespace VEK::Pelora
