/*
 * Registers the gathering service and its graph nodes, the components and the two entity systems
 * with the type registry that is passed in, so that one call covers the whole gathering feature.
 */
#include "farming/gathering/GatheringTypes.h"

#include "engine/core/TypeRegistry.h"
#include "farming/gathering/GatheringNodes.h"
#include "farming/gathering/GatheringService.h"
#include "farming/gathering/GatheringSystems.h"
#include "farming/gathering/MonoInteractableSpotGatherAction.h"

namespace VEK::Pelora {

void RegisterGatheringTypes(TypeRegistry& types) {
    types.Add<GatheringService, IsGatheringServiceActiveNode, SetGatheringServiceActiveNode>();
    types.Add<MonoGatherSpot, GatherSpotIdGeneratorRoot, GatheringResource, MonoInteractableSpotGatherAction>();
    types.Add<GatheringSpawnSystem, GatheringSystemTimerSystem>();
}

}  // namespace VEK::Pelora
