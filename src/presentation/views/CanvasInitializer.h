#pragma once

#include "app/api/Pelora.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class CanvasScaler;
}  // namespace Engine

namespace VEK::Pelora {

/// Sets up one canvas of a view for a reference resolution, and can fit a world canvas to the screen.
class CanvasInitializer : public Component {
public:
    static void Describe(Type<CanvasInitializer>& type);

    const Ref<Engine::Canvas>& Canvas() const { return _canvas; }
    bool IsWorldSpaceRenderMode() const;
    void AdjustWorldCanvasScale();

    /// For authoring tools.
    bool ShouldShowAdjustCanvasScaleToScreenSizeOption() const { return _canvas && IsWorldSpaceRenderMode(); }

private:
    void OnCreated() override;
    void SetCanvasScalerValues();
    void OnCanvasResized();
    Vector2 GetScreenSize() const;

    Ref<Engine::Canvas> _canvas;
    Ref<CanvasScaler> _canvasScaler;
    Vector2 _referenceResolution{1920, 1080};
    bool _adjustCanvasScaleToScreenSize = false;

    float _ratioThreshold = 0;
};

}  // namespace VEK::Pelora
