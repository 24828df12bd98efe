/*
 * Adds the tutorial's types to the type registry it is given: first the services, start-up steps,
 * end event and release node, then the dialogs with the graph nodes that use the cover.
 */
#include "tutorial/api/TutorialTypes.h"

#include "engine/core/TypeRegistry.h"
#include "tutorial/api/FadeToColorDialog.h"
#include "tutorial/api/TutorialEndEvent.h"
#include "tutorial/screens/CoverNodes.h"
#include "tutorial/steps/RemoveFromTutorialNode.h"
#include "tutorial/steps/TutorialQuestContainer.h"
#include "tutorial/steps/TutorialService.h"

namespace VEK::Pelora {

void RegisterTutorialTypes(TypeRegistry& types) {
    types.Add<TutorialService, TutorialQuestContainer, MonoTutorialServiceInitializer, MonoTutorialOnSceneInitializer,
              TutorialEndEvent, RemoveFromTutorialNode>();
    types.Add<FadeToColorDialog, ScreenCoverDialog, BlockScreenInputNode, WasCoverDialogClickedNode>();
}

}  // namespace VEK::Pelora
