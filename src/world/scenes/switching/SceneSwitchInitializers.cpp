/*
 * Holds the startup steps that prepare scene switching and wait for the first usable scene. One
 * sets up the switch service and then, if configured, the default loading screen. The other waits
 * for DidActivateSceneEvent and then polls until an entity with SceneConverted exists.
 */
#include "world/scenes/switching/SceneSwitchInitializers.h"

#include "app/api/Toolbox.h"
#include "engine/core/Log.h"
#include "world/api/ILoadingScreenService.h"
#include "world/api/ISceneSwitchService.h"
#include "world/api/SceneSwitchEvents.h"

namespace VEK::Pelora {

namespace {

constexpr int kConversionPollMilliseconds = 50;

}  // namespace

void MonoSceneSwitchServiceInitializer::Describe(Type<MonoSceneSwitchServiceInitializer>& type) {
    type.Base<FunnelStep>()
        .Field("_sceneCacheCapacity", &MonoSceneSwitchServiceInitializer::_sceneCacheCapacity)
        .Field("_defaultLoadingScreenTemplate", &MonoSceneSwitchServiceInitializer::_defaultLoadingScreenTemplate);
}

Task<std::string> MonoSceneSwitchServiceInitializer::InitializeAsync() {
    // Stands outside the try block, so a failure here leaves as an exception, while a failing
    // loading screen template is returned as a message.
    co_await Toolbox::Get<ISceneSwitchService>()->Initialize(_sceneCacheCapacity);
    if (_defaultLoadingScreenTemplate.empty()) co_return "";
    try {
        co_await Toolbox::Get<ILoadingScreenService>()->InitializeDefaultLoadingScreenViewTemplateAsync(
            _defaultLoadingScreenTemplate);
        co_return "";
    } catch (...) {
        co_return MessageOf(std::current_exception());
    }
}

Task<std::string> WaitForActiveSceneInitializer::InitializeAsync() {
    const auto events = Toolbox::Get<IEventsDispatcher>();
    const EventListener<DidActivateSceneEvent> listener{this, &WaitForActiveSceneInitializer::OnDidActivateScene};
    // Removing first keeps a repeated run from registering the listener twice.
    events->RemoveListener(listener);
    events->AddListener(listener);
    // Each run gets a fresh completion source, which OnDidActivateScene completes. Activation
    // alone is not enough, as the scene's objects may not have been converted yet.
    co_await _activeSceneChanged.emplace().GetTask();
    while (DefaultWorld()->With<SceneConverted>().IsEmpty()) co_await Delay(kConversionPollMilliseconds);
    co_return "";
}

void WaitForActiveSceneInitializer::OnDidActivateScene() {
    // Listens for one activation only.
    Toolbox::Get<IEventsDispatcher>()->RemoveListener<DidActivateSceneEvent>(
        {this, &WaitForActiveSceneInitializer::OnDidActivateScene});
    // The source is taken out of the field before it is completed, so code resumed by SetResult
    // may start a new wait, and a further call finds nothing to complete.
    if (const auto waiting = std::exchange(_activeSceneChanged, std::nullopt)) waiting->SetResult();
}

}  // namespace VEK::Pelora
