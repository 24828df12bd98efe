/*
 * Startup steps that put the first UI on screen: the event system, the HUD views and the scene
 * title. Each returns an empty string when it succeeds. UiServiceInitializer turns an exception
 * into its message, while the other two let it pass to whoever awaits them.
 */
#include "presentation/views/ViewInitializers.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Log.h"
#include "presentation/api/IUiServiceNew.h"
#include "presentation/views/PlainViews.h"
#include "world/api/ISceneSwitchService.h"

namespace VEK::Pelora {

void UiServiceInitializer::Describe(Type<UiServiceInitializer>& type) {
    type.Base<FunnelStep>().Field("_eventSystem", &UiServiceInitializer::_eventSystem);
}

Task<std::string> UiServiceInitializer::InitializeAsync() {
    try {
        const auto source = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(_eventSystem);
        Toolbox::Get<ISceneSwitchService>()->MoveToPersistentScene(source->Instantiate());
        co_return "";
    } catch (...) {
        co_return MessageOf(std::current_exception());
    }
}

void HudInitializer::Describe(Type<HudInitializer>& type) {
    type.Field("_uiViewToLoadAndShow", &HudInitializer::_uiViewToLoadAndShow);
}

Task<std::string> HudInitializer::InitializeAsync() {
    const Ref<IUiServiceNew> views = Toolbox::Get<IUiServiceNew>();
    // Drops views that were destroyed with their scene and gives the remaining ones the current
    // camera before new ones open.
    views->RefreshCameraOfActiveViews();
    std::vector<Task<Ref<AUiViewNew>>> requests;
    // The requests are collected first and awaited together. Each carries the whole list, so that
    // the HUD views do not close one another.
    for (const std::string& guid : _uiViewToLoadAndShow) {
        if (!views->IsViewActive(guid))
            requests.push_back(views->CreateViewAsync<AUiViewNew>(guid, _uiViewToLoadAndShow));
    }
    const std::vector<Ref<AUiViewNew>> opened = co_await WhenAll(std::move(requests));
    // Opened views arrive inactive, so none of them shows until all have been obtained.
    for (const Ref<AUiViewNew>& view : opened) view->GetSceneObject()->SetActive(true);
    co_return "";
}

void SceneTitleInitializer::Describe(Type<SceneTitleInitializer>& type) {
    type.Field("_sceneNameView", &SceneTitleInitializer::_sceneNameView);
}

Task<std::string> SceneTitleInitializer::InitializeAsync() {
    (co_await Toolbox::Get<IUiServiceNew>()->CreateViewAsync<SceneTitleView>(_sceneNameView))->Show();
    co_return "";
}

}  // namespace VEK::Pelora
