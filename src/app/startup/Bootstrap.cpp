/*
 * Enlarges the splash image where the screen is wider in shape than the picture, then loads the
 * start-up scene and removes itself.
 */
#include "app/startup/Bootstrap.h"

#include "app/api/SceneBuildIndex.h"
#include "engine/assets/SceneLoading.h"
#include "engine/core/Global.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiRect.h"

namespace VEK::Pelora {

void Bootstrap::Describe(Type<Bootstrap>& type) {
    type.Field("_bootstrapImage", &Bootstrap::_bootstrapImage);
}

void Bootstrap::OnStarted() {
    const Vector2 screen = Global<Screen>().Size();
    const Vector2 image = UiRect::Of(_bootstrapImage->GetSceneObject())->SizeDelta();
    const float screenAspect = screen.x / screen.y;
    const float imageAspect = image.x / image.y;
    // A zero height makes the aspect infinite or NaN, which this check discards. A 2400x1080
    // screen (2.22) with a 1920x1080 image (1.78) gives scale 1.25.
    if (image.y > 0 && image.x > 0 && screenAspect > imageAspect) {
        _bootstrapImage->GetSceneObject()->SetLocalScale(Vector3(screenAspect / imageAspect));
    }
    LoadStartupSceneAsync();
}

Task<> Bootstrap::LoadStartupSceneAsync() {
    // Lets the splash be drawn once before the load begins.
    co_await EndOfFrame();
    co_await LoadSceneAsync(static_cast<int>(SceneBuildIndex::StartupInit), LoadSceneMode::Additive);
    Destroy();
}

}  // namespace VEK::Pelora
