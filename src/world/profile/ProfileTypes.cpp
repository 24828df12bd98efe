/*
 * Adds the player service, the initializer that fetches the player's info and the console cheats
 * to the type registry.
 */
#include "world/profile/ProfileTypes.h"
#include "engine/core/TypeRegistry.h"
#include "world/profile/PlayerCheats.h"
#include "world/profile/PlayerInfoInitializer.h"
#include "world/profile/PlayerService.h"

namespace VEK::Pelora {

void RegisterProfileTypes(TypeRegistry& types) {
    types.Add<PlayerService, PlayerInfoInitializer, PlayerCheatsInitializer>();
}

}  // namespace VEK::Pelora
