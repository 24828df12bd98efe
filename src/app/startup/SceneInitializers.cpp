/*
 * Start-up steps that prepare what the player sees: one sets the loading picture, the other loads
 * a scene by its GUID. They treat failure differently. A missing picture is only logged, while a
 * failed scene load is returned as text, which makes the start-up walk stop with a fatal error.
 */
#include "app/startup/SceneInitializers.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "presentation/api/IUiServiceNew.h"
#include "telemetry/api/ClientFunnelTracker.h"
#include "world/api/ILoadingScreenService.h"
#include "world/api/ISceneSwitchService.h"

namespace VEK::Pelora {

void SetBackgroundInitializer::Describe(Type<SetBackgroundInitializer>& type) {
    type.Base<FunnelStep>().Field("_backgroundSpriteRef", &SetBackgroundInitializer::_backgroundSpriteRef);
}

Task<std::string> SetBackgroundInitializer::InitializeAsync() {
    const Ref<SceneObject> holder = Scenes::Get().FindWithTag("LoadingBgImage");
    const Ref<Image> image = holder ? holder->GetComponent<Image>() : nullptr;
    // A scene without the tagged object, or an object without an image, is a normal case and
    // counts as success.
    if (!image) co_return "";
    try {
        const auto sprite =
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<Sprite>(_backgroundSpriteRef, LoadMode::Async);
        image->SetSprite(sprite);
    } catch (...) {
        Log::Exception<SetBackgroundInitializer>(std::current_exception(), this);
    }
    co_return "";
}

void LoadSceneInitializer::Describe(Type<LoadSceneInitializer>& type) {
    type.Field("sceneGuid", &LoadSceneInitializer::sceneGuid)
        .Field("loadSceneMode", &LoadSceneInitializer::loadSceneMode)
        .Field("clean", &LoadSceneInitializer::clean)
        .Field("_trackingEventName", &LoadSceneInitializer::_trackingEventName);
}

Task<std::string> LoadSceneInitializer::InitializeAsync() {
    try {
        if (!_trackingEventName.empty()) ClientFunnelTracker::TrackStart(_trackingEventName);
        if (clean) {
            // The order matters: the views close first, and the loading screen is up before the
            // scenes behind it disappear.
            co_await Toolbox::Get<IUiServiceNew>()->CloseAllAsync();
            co_await Toolbox::Get<ILoadingScreenService>()->ShowAsync("");
            co_await Toolbox::Get<ISceneSwitchService>()->UnloadAllNotTrackedScenes();
        }
        co_await Toolbox::Get<IAssetsLoader>()->LoadSceneByGuidAsync(sceneGuid, loadSceneMode, LoadMode::Async);
        // Skipped when something above throws, so a failed load shows in the funnel as a start
        // without an end.
        if (!_trackingEventName.empty()) ClientFunnelTracker::TrackEnd(_trackingEventName);
    } catch (const std::exception& error) {
        // Turns the exception into the failure text that the caller checks for. Anything not
        // derived from std::exception passes through to the caller as an exception.
        co_return error.what();
    }
    co_return "";
}

}  // namespace VEK::Pelora
