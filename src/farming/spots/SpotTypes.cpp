/*
 * Adds the types of the spot feature to the type registry in a single call. The groups follow
 * their use: components and assets first, then systems, view and events, then the graph nodes. A
 * new type of this feature needs its entry here as well as its class.
 */
#include "farming/spots/SpotTypes.h"

#include "engine/core/TypeRegistry.h"
#include "farming/api/MonoInteractableSpot.h"
#include "farming/api/MonoMaterialPropertiesExposer.h"
#include "farming/spots/SelectionSystems.h"
#include "farming/spots/SimpleSpotActions.h"
#include "farming/spots/SpotEvents.h"
#include "farming/spots/WorldObjectContextMenuWorldView.h"
#include "farming/spots/nodes/SpotActionNodes.h"
#include "farming/spots/nodes/SpotNodes.h"
#include "farming/spots/nodes/SpotWorkNodes.h"

namespace VEK::Pelora {

void RegisterSpotTypes(TypeRegistry& types) {
    types.Add<MonoInteractableSpot, InteractableId, InteractableSpotIdGeneratorRoot, MonoGraphProvider,
              MonoMaterialPropertiesExposer, MonoReadingSpot, MonoInteractableSpotReadAction, MonoRunGraphSpotAction>();
    types.Add<SelectedInteractableSpotSystem, SelectedInteractableSpotHighlightSystem, WorldObjectContextMenuWorldView,
              AnyChangeOnInteractableEvent, WocButtonStateChangedEvent>();
    // These are the classes of SpotActionNodes.h, which work on the actions of a spot.
    types.Add<GetSelectedSpotActionsNode, PickTemplateGuidFromInteractableSpotActionNode,
              GetTemplateGuidFromInteractableSpotActionNode, GetExecutionStateFromActionNode, ExecuteSpotActionNode>();
    // These nodes deal with the spots themselves: selection, ids, lookup and activation.
    types.Add<GetSelectedInteractableNode, DeselectAnyInteractableSpotNode, InteractableIdToIntNode,
              FindInteractableTransformNode, FindGraphOwnerOnObjectNode, ActivateEveryInteractableNode,
              ActivateTempInteractableNode>();
    // Nodes for the character's tools and animations at a spot.
    types.Add<CreateToolHolderNode, AttachToolToOwnCharacter, RemoveToolFromOwnCharacter,
              PlayCharacterInteractableAnimationsNode>();
}

}  // namespace VEK::Pelora
