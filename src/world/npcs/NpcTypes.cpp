/*
 * Adds the types for placing characters to the registry, then the animation state types with the
 * NPC controller, then the graph nodes for those states. The groups are chained, each Add working
 * on what the one before returned.
 */
#include "world/npcs/NpcTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/api/NpcController.h"
#include "world/npcs/MonoNpcLocation.h"
#include "world/npcs/NpcAnimationStateNodes.h"
#include "world/npcs/NpcLocationInitializer.h"
#include "world/npcs/PreferredNpcLocationContainer.h"

namespace VEK::Pelora {

void RegisterNpcTypes(TypeRegistry& types) {
    types.Add<ScriptableNpcLocation, MonoNpcLocation, PreferredNpcLocationContainer, NpcLocationInitializer>()
        .Add<ScriptableNpcAnimationState, MonoNpcAnimationState, NpcController>()
        .Add<HasNpcAnimationStateNode, GetNpcAnimationStateNode, DoesNpcAnimationStateMatchNode,
             GetExpectedTreeFromNpcAnimationStateNode>();
}

}  // namespace VEK::Pelora
