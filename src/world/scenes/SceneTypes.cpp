/*
 * Adds the scene types to the registry in one chain: the services, graph nodes, events,
 * initializers, spot conversions and the exit action. The records that live on entities, such as
 * SceneExitSpot, CachedByScene and SceneConverted, are not among them, so a new component or node
 * belongs here but those do not.
 */
#include "world/scenes/SceneTypes.h"

#include "engine/core/TypeRegistry.h"
#include "world/api/SceneSwitchEvents.h"
#include "world/scenes/MonoSceneInfoInitializer.h"
#include "world/scenes/SceneNodes.h"
#include "world/scenes/SceneService.h"
#include "world/scenes/exits/MonoInteractableSpotSceneSwitchAction.h"
#include "world/scenes/switching/SceneSwitchInitializers.h"
#include "world/scenes/switching/SceneSwitchService.h"
#include "world/scenes/switching/SceneSwitchSystem.h"

namespace VEK::Pelora {

void RegisterSceneTypes(TypeRegistry& types) {
    types.Add<SceneService, MonoSceneInfoInitializer, CheckForActiveSceneNode, GetSceneNameNode>()
        .Add<SceneSwitchService, SceneSwitchSystem, WillSwitchToSceneEvent, DidActivateSceneEvent,
             DidSwitchToSceneEvent>()
        .Add<MonoSceneSwitchServiceInitializer, SceneConvertedAuthoring, WaitForActiveSceneInitializer>()
        .Add<SceneEntry, SceneEntrySpotConversion, SceneExitSpotConversion, MonoInteractableSpotSceneSwitchAction>();
}

}  // namespace VEK::Pelora
