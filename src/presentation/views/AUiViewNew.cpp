/*
 * Applies camera, sorting, layer and distance to all main canvases of a view, and blocks world
 * input while the view is enabled, if it is set to do so. InitializePlaneDistances has to run
 * before the full SetupCanvases, which places each canvas relative to its recorded distance. For a
 * conversation environment, overlay canvases can be switched to camera mode and later restored.
 */
#include "presentation/api/AUiViewNew.h"
#include <algorithm>
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "presentation/views/CanvasInitializer.h"
#include "world/api/InputBlock.h"

namespace VEK::Pelora {

void AUiViewNew::Describe(Type<AUiViewNew>& type) {
    type.Field("_sortingOrderRange", &AUiViewNew::_sortingOrderRange)
        .Field("_conversationEnvironmentRef", &AUiViewNew::_conversationEnvironmentRef)
        .Field("_mainCanvases", &AUiViewNew::_mainCanvases)
        .Field("_shouldBeCached", &AUiViewNew::_shouldBeCached)
        .Field("_shouldBlockWorldInput", &AUiViewNew::_shouldBlockWorldInput)
        .Field("_isConversationViewCompatible", &AUiViewNew::_isConversationViewCompatible)
        .Check(&AUiViewNew::Validate);
}

// Both are defined here, where InputBlock is a complete type, as the unique_ptr that owns one
// requires for its deletion.
AUiViewNew::AUiViewNew() = default;
AUiViewNew::~AUiViewNew() = default;

void AUiViewNew::InitializePlaneDistances() {
    // Cleared so that a repeated call keeps one entry per canvas, at the same index as in
    // _mainCanvases.
    _startPlaneDistances.clear();
    _planeDistanceRange = {};
    for (const Ref<CanvasInitializer>& main : _mainCanvases) {
        const Ref<Canvas> canvas = main->Canvas();
        // A world canvas is placed by its local z, the others by their plane distance.
        const float distance =
            main->IsWorldSpaceRenderMode() ? canvas->GetSceneObject()->LocalPosition().z : canvas->PlaneDistance();
        _startPlaneDistances.push_back(distance);
        _planeDistanceRange = {std::min(_planeDistanceRange.x, distance), std::max(_planeDistanceRange.y, distance)};
    }
}

void AUiViewNew::SetupCanvases(const Ref<Camera>& camera, float basePlaneDistanceOffset, int sortingOrder,
                               int renderLayer, bool adjustToCameraPosition) {
    for (size_t i = 0; i < _mainCanvases.size(); ++i) {
        const Ref<Canvas> canvas = _mainCanvases[i]->Canvas();
        canvas->SetCamera(camera);
        canvas->SetSortingOrder(sortingOrder);
        canvas->GetSceneObject()->SetLayer(renderLayer);
        // The offset is added to the recorded distance, not to the present one, so repeated calls
        // do not add up: 100 with an offset of 20 gives 120 each time. A canvas without a recorded
        // distance makes at() throw.
        const float distance = _startPlaneDistances.at(i) + basePlaneDistanceOffset;
        if (!_mainCanvases[i]->IsWorldSpaceRenderMode()) {
            canvas->SetPlaneDistance(distance);
        } else if (adjustToCameraPosition) {
            // Takes x and y from the camera, while z stays the computed distance.
            canvas->GetSceneObject()->SetLocalPosition({Vector2(camera->Position()), distance});
        }
        // Runs after the camera and distance are set, because the scale depends on the camera's
        // view.
        _mainCanvases[i]->AdjustWorldCanvasScale();
    }
}

void AUiViewNew::SetupCanvases(const Ref<Camera>& camera) {
    for (const Ref<CanvasInitializer>& main : _mainCanvases) main->Canvas()->SetCamera(camera);
}

void AUiViewNew::SetSortingOrder(int sortingOrder) {
    for (const Ref<CanvasInitializer>& main : _mainCanvases) main->Canvas()->SetSortingOrder(sortingOrder);
}

void AUiViewNew::OverrideRenderModeForConversationEnvironment() {
    for (const Ref<CanvasInitializer>& main : _mainCanvases) {
        // Canvases in another mode are left out, so RestoreRenderMode does not turn them into
        // overlays. A second call finds the first one's canvases already switched and does not
        // list them twice.
        if (main->Canvas()->Mode() != CanvasSpace::Overlay) continue;
        main->Canvas()->SetMode(CanvasSpace::Camera);
        _overriddenCanvases.push_back(main);
    }
}

void AUiViewNew::RestoreRenderMode() {
    // The exchange empties the list, so restoring again does nothing.
    for (const Ref<CanvasInitializer>& main : std::exchange(_overriddenCanvases, {}))
        main->Canvas()->SetMode(CanvasSpace::Overlay);
}

bool AUiViewNew::IsAssetValid(std::string& errorEncountered) {
    // Replaces whatever the string held. Each null entry then adds its own line, and the view is
    // valid only if the string stays empty.
    errorEncountered = HasCanvasInitializer() ? "" : "Missing at least one canvas initializer\n";
    for (const Ref<CanvasInitializer>& main : _mainCanvases) {
        if (!main) errorEncountered += "Cannot have null canvas initializers in the list of main canvases\n";
    }
    return errorEncountered.empty();
}

void AUiViewNew::OnEnabled() {
    // The block lasts as long as this object exists, and OnDisabled releases it.
    if (_shouldBlockWorldInput) _inputBlock = std::make_unique<InputBlock>(this);
}

void AUiViewNew::OnDisabled() {
    _inputBlock.reset();
}

}  // namespace VEK::Pelora
