/*
 * Adds the marker service, its initializer, the marker component, the tag's authoring component
 * and both destination systems to the type registry in a single call.
 */
#include "world/destinations/DestinationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/destinations/DestinationPointerService.h"
#include "world/destinations/DestinationSystems.h"
#include "world/destinations/MonoDestinationPointer.h"

namespace VEK::Pelora {

void RegisterDestinationTypes(TypeRegistry& types) {
    types.Add<DestinationPointerService, DestinationPointerInitializer, MonoDestinationPointer,
              DestinationPointerOwnerTagAuthoring, DestinationSystem, DestinationPointerSpawnSystem>();
}

}  // namespace VEK::Pelora
