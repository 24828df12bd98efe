#pragma once

#include "app/api/Pelora.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class TextureImage;
}  // namespace Engine

namespace VEK::Pelora {

/// While enabled, shows a dimmed still of the world.
class ScreenshotGameWorldView : public Component {
public:
    static void Describe(Type<ScreenshotGameWorldView>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<TextureImage> _screenShotTargetImage;
    LayerMask _layersToRender;
    float _screenshotScale = 1;
};

/// Sets its object's rotation and scale each time it is enabled.
class StartWithTransformValues : public Component {
public:
    static void Describe(Type<StartWithTransformValues>& type);

    /// For authoring tools. The world rotation wins.
    bool AreBothRotationsActivated() const { return _hasInitialRotation && _hasInitialLocalRotation; }

private:
    void OnEnabled() override;

    bool _hasInitialScale = false;
    Vector3 _initialScale;
    bool _hasInitialRotation = false;
    Vector3 _initialRotationDegrees;
    bool _hasInitialLocalRotation = false;
    Vector3 _initialLocalRotationDegrees;
};

/// Draws nothing, and stops the pointer.
class EmptyGraphics : public Graphic {};

}  // namespace VEK::Pelora
