/*
 * Adds the character spawning types to the registry in one call; the position service is not among
 * them, as its initializer makes it.
 */
#include "world/spawning/SpawningTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/spawning/CharacterConversions.h"
#include "world/spawning/CharacterInitializer.h"
#include "world/spawning/CharacterPositionSyncService.h"

namespace VEK::Pelora {

void RegisterSpawningTypes(TypeRegistry& types) {
    types
        .Add<CharacterInitializer, CharacterPositionSyncServiceInitializer, CharacterConversion, BaseSpeedConversion>();
}

}  // namespace VEK::Pelora
