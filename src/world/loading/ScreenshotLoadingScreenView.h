/*
 * Declares a fading loading screen view that fills its image with a captured picture.
 */
#pragma once

#include "world/loading/AFadingLoadingScreenView.h"

namespace Engine {
class Camera;
class Image;
class Sprite;
}  // namespace Engine

namespace VEK::Pelora {

/// A blurred picture of the world as it last was.
class ScreenshotLoadingScreenView : public AFadingLoadingScreenView {
public:
    static void Describe(Type<ScreenshotLoadingScreenView>& type);

    Task<> PrepareStartAsync() override;
    Task<> StartAsync() override;
    Task<> CleanupAfterTransitionAsync() override;
    // Lets the service keep the view for the next show instead of destroying it.
    bool ShouldBeCached() const override { return true; }

private:
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    void ShowScreenshotOf(Camera& camera);

    int _blurPasses = 2;
    int _blurRadius = 4;
    Ref<Image> _imageForScreenShot;
    // Held from the capture until `CleanupAfterTransitionAsync`, while the image shows it.
    Owned<Sprite> _screenshot;
};

}  // namespace VEK::Pelora
