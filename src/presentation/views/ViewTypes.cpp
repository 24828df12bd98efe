/*
 * Makes the presentation types known to the type registry, first the classes and events and then
 * the graph nodes by family. The classes are passed as template arguments, which is why the
 * headers that define them are included here. What a class exposes is written in its own Describe;
 * this code only decides which classes are registered.
 */
#include "presentation/views/ViewTypes.h"
#include "app/api/SpinnerDialog.h"
#include "engine/core/TypeRegistry.h"
#include "presentation/api/GraphRunners.h"
#include "presentation/api/MessageDialog.h"
#include "presentation/api/MultiCellView.h"
#include "presentation/api/ProgressBar.h"
#include "presentation/api/SimpleButtons.h"
#include "presentation/api/TooltipController.h"
#include "presentation/api/UiViewEvents.h"
#include "presentation/api/UpdateXpEvent.h"
#include "presentation/hud/HudButtonPanel.h"
#include "presentation/hud/HudXpPanel.h"
#include "presentation/nodes/UiNodeFamilies.h"
#include "presentation/texts/FloatingTextService.h"
#include "presentation/texts/WorldTextService.h"
#include "presentation/tooltips/Tooltip.h"
#include "presentation/tooltips/TooltipService.h"
#include "presentation/views/CanvasInitializer.h"
#include "presentation/views/PlainViews.h"
#include "presentation/views/UiServiceNew.h"
#include "presentation/views/UiTemplateLookupService.h"
#include "presentation/views/ViewHelpers.h"
#include "presentation/views/ViewInitializers.h"
#include "presentation/widgets/CameraFacing.h"
#include "presentation/widgets/Fades.h"
#include "presentation/widgets/LoadingBarDisplay.h"
#include "presentation/widgets/ProximityToPlayer.h"
#include "presentation/widgets/SmallWidgets.h"

namespace VEK::Pelora {

// A new view, widget or event of this module has to be added to one of these lists, even if it has
// no fields: SceneTitleView and NewDayDialogView are empty and still listed.
void RegisterViewTypes(TypeRegistry& types) {
    // The lists hold the concrete classes. MimicCameraRotation and RotateToCamera appear, for
    // example, but not their abstract base ACameraFacing, which cannot be instantiated.
    types
        .Add<UiServiceNew, UiTemplateLookupService, UiElementIdentifier, CanvasInitializer, WorldCameraProvider,
             RegisterUiIdentifier>()
        .Add<UiServiceInitializer, HudInitializer, SceneTitleInitializer, MessageDialog, SpinnerDialog, SceneTitleView,
             NewDayDialogView>()
        .Add<UiViewOpenedEvent, UiViewClosedEvent, ConversationLayerClosedEvent, UpdateXpEvent, DisplayHudButtonEvent,
             HideHudEvent>()
        .Add<HudXpPanel, HudButtonPanel, HudButtonDefinition, DisplayHudButtonSerializedEvent>()
        .Add<FloatingTextService, UiFloatingText, WorldTextService, WorldText, TooltipService, TooltipController,
             Tooltip>()
        .Add<SimpleIconButton, SimpleEmptyButton, ProgressBar, LoadingBarDisplay, ImageFadeInAnimation,
             CanvasFadeAnimation, MultiCellView>()
        .Add<ProximityToPlayer, MimicCameraRotation, RotateToCamera, ScreenshotGameWorldView, StartWithTransformValues,
             EmptyGraphics>()
        .Add<MonoRunGraphOnClick, RunGraphOnEnableDisable, RunGraphBeforeNodeGraphRecycle>();
    // Node types come from functions of their own, so a new node belongs in the function of its
    // family and not in the lists above.
    RegisterViewNodes(types);
    RegisterUiElementNodes(types);
    RegisterGraphicNodes(types);
    RegisterEventConditions(types);
    RegisterWorldTextNodes(types);
    RegisterHudXpNodes(types);
}

}  // namespace VEK::Pelora
