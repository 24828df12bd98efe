/*
 * Covers a scene switch with a blurred still of the main camera's view. `StartAsync` takes the
 * picture before the base class starts its fade, and the fade drives the image through `Alpha` and
 * `SetAlpha`. Cleanup drops the picture but keeps the view, ready for another `PrepareStartAsync`.
 */
#include "world/loading/ScreenshotLoadingScreenView.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "engine/core/Global.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "world/api/ISceneService.h"
#include "world/loading/LinearBlur.h"

namespace VEK::Pelora {

namespace {

/// Shrunk by this much, the picture is cheap to blur.
constexpr int kShrinkFactor = 4;

}  // namespace

void ScreenshotLoadingScreenView::Describe(Type<ScreenshotLoadingScreenView>& type) {
    type.Base<AFadingLoadingScreenView>()
        .Field("_blurPasses", &ScreenshotLoadingScreenView::_blurPasses)
        .Field("_blurRadius", &ScreenshotLoadingScreenView::_blurRadius)
        .Field("_imageForScreenShot", &ScreenshotLoadingScreenView::_imageForScreenShot);
}

Task<> ScreenshotLoadingScreenView::PrepareStartAsync() {
    // The view is reused, so this undoes the black or clear colour that an earlier start may have
    // left.
    _imageForScreenShot->SetColor(Color::White());
    return AFadingLoadingScreenView::PrepareStartAsync();
}

Task<> ScreenshotLoadingScreenView::StartAsync() {
    try {
        if (const Ref<Camera> camera = Toolbox::Get<ISceneService>()->FindMainCamera()) {
            ShowScreenshotOf(*camera);
        } else {
            _imageForScreenShot->SetColor(Color::Black());
        }
    } catch (const std::exception& failure) {
        // A failed capture is only logged; the base class still runs its start, so the transition
        // goes on.
        Log::Warning<ScreenshotLoadingScreenView>(failure.what(), this);
        _imageForScreenShot->SetColor(Color::Clear());
    }
    return AFadingLoadingScreenView::StartAsync();
}

Task<> ScreenshotLoadingScreenView::CleanupAfterTransitionAsync() {
    // The image lets go of the sprite before the sprite is released.
    _imageForScreenShot->SetSprite(nullptr);
    _screenshot = nullptr;
    return AFadingLoadingScreenView::CleanupAfterTransitionAsync();
}

float ScreenshotLoadingScreenView::Alpha() const {
    return _imageForScreenShot->Alpha();
}

void ScreenshotLoadingScreenView::SetAlpha(float alpha) {
    _imageForScreenShot->SetAlpha(alpha);
}

void ScreenshotLoadingScreenView::ShowScreenshotOf(Camera& camera) {
    const Screen& screen = Global<Screen>();
    const Owned<Texture> picture = camera.RenderToTexture(screen.Width(), screen.Height(), camera.CullingMask());
    // A screen of 1920 by 1080 becomes 480 by 270, a sixteenth of the pixels.
    picture->Scale(screen.Width() / kShrinkFactor, screen.Height() / kShrinkFactor);
    // The radius counts shrunken pixels: 4 here spans about 16 on the screen.
    LinearBlur::Blur(*picture, _blurRadius, _blurPasses);
    _screenshot = MakeOwned<Sprite>(*picture);
    _imageForScreenShot->SetSprite(_screenshot);
}

}  // namespace VEK::Pelora
