/*
 * Adds the UI's component types to the type registry in one call, grouped as rectangles and
 * canvases, graphics, controls, layouts, and scrolling lists.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEventSystem.h"

namespace Engine {

// Graphic is added ahead of TextureImage, and Control ahead of Toggle and TextInput, so these
// bases precede the types that derive from them.
void RegisterUiTypes(TypeRegistry& registry) {
    registry.Add<UiRect, Canvas, CanvasScaler, CanvasGroup, ClipRect, UiEventSystem>()
        .Add<Graphic, Image, Panel, TextureImage, Label>()
        .Add<Control, Button, Toggle, Slider, TextInput>()
        .Add<RowLayout, ColumnLayout, GridLayout, LayoutItem, FitToContent>()
        .Add<ScrollView, ListView, ListCell>();
}

}  // namespace Engine
