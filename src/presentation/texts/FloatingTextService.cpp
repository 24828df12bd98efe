/*
 * Shows short floating texts on the UI, in a conversation or in the world. World texts go straight
 * to IWorldTextService, while the other two take pooled UiFloatingText instances made from
 * templates that are loaded on first use. Each instance reports through Done when it has finished,
 * and the handler gives it back to the pool under the template it came from. Failures are logged
 * here and do not reach the caller.
 */
#include "presentation/texts/FloatingTextService.h"
#include "app/api/IPoolingService.h"
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "presentation/api/IWorldTextService.h"

namespace VEK::Pelora {

void FloatingTextService::Describe(Type<FloatingTextService>& type) {
    type.Field("_floatingTextUiTemplateRef", &FloatingTextService::_floatingTextUiTemplateRef)
        .Field("_floatingTextConversationTemplateRef", &FloatingTextService::_floatingTextConversationTemplateRef);
}

void FloatingTextService::ShowOnUi(std::string text, Vector3 position) {
    // The task is not awaited, so the call may return before the text is visible. The coroutine
    // catches its own exceptions, since nobody else would see them.
    ShowOnUiAsync(std::move(text), position, std::nullopt);
}

void FloatingTextService::ShowOnUi(std::string text, Vector3 position, UiFloatingTextAdditionalProperties properties) {
    ShowOnUiAsync(std::move(text), position, properties);
}

void FloatingTextService::ShowInWorld(std::string text, Vector3 position) {
    try {
        // Needs no template, so it neither waits for the loading nor starts it.
        Toolbox::Get<IWorldTextService>()->Show({position, std::move(text)});
    } catch (...) {
        Log::Exception<FloatingTextService>();
    }
}

void FloatingTextService::ShowInConversation(std::string text, Vector3 position, Ref<SceneObject> transform) {
    ShowInConversationAsync(std::move(text), position, std::move(transform));
}

Task<> FloatingTextService::TryToInitializeAsync() {
    // Calls that arrive during a load share its task, so the templates are loaded once. The
    // conversation template is assigned last, so a completed task without it means that the load
    // failed, and the next call starts a new one.
    if (!_initialization || (_initialization->IsCompleted() && !_floatingTextConversationTemplate))
        _initialization = LoadTemplatesAsync();
    return *_initialization;
}

Task<> FloatingTextService::LoadTemplatesAsync() {
    // Set before the first wait, and so in place for every caller that gets past the
    // initialization.
    _poolingService = Toolbox::Get<IPoolingService>();
    const Ref<IAssetsLoader> loader = Toolbox::Get<IAssetsLoader>();
    const auto onUi = co_await loader->LoadAssetByGuidAsync<SceneObject>(_floatingTextUiTemplateRef);
    _floatingTextUiTemplate = onUi->GetComponent<UiFloatingText>();
    const auto inConversation =
        co_await loader->LoadAssetByGuidAsync<SceneObject>(_floatingTextConversationTemplateRef);
    // Must remain the last assignment, because TryToInitializeAsync takes this template as the
    // sign of a complete load.
    _floatingTextConversationTemplate = inConversation->GetComponent<UiFloatingText>();
}

// The parameters are taken by value because the coroutine runs on after its caller has returned,
// and references could be left dangling.
Task<> FloatingTextService::ShowOnUiAsync(std::string text, Vector3 position,
                                          std::optional<UiFloatingTextAdditionalProperties> properties) {
    try {
        co_await TryToInitializeAsync();
        const Ref<UiFloatingText> instance = _poolingService->GetOrCreateObject(_floatingTextUiTemplate);
        // Subscribed before Show, so the end of the text cannot be missed however soon it comes.
        instance->Done.Add({this, &FloatingTextService::OnUiFloatingTextDone});
        // Without properties from the caller, the instance's own defaults apply.
        instance->Show(std::move(text), position, properties.value_or(instance->GetDefaultAdditionalProperties()));
    } catch (...) {
        Log::Exception<FloatingTextService>();
    }
}

Task<> FloatingTextService::ShowInConversationAsync(std::string text, Vector3 position, Ref<SceneObject> transform) {
    try {
        co_await TryToInitializeAsync();
        // Its view may have closed while the templates loaded.
        if (!transform || !transform->IsActiveInHierarchy()) co_return;
        // The instance is placed under the given object, unlike a UI text, which gets no parent
        // here.
        const Ref<UiFloatingText> instance =
            _poolingService->GetOrCreateObject(_floatingTextConversationTemplate, transform);
        instance->Done.Add({this, &FloatingTextService::OnConversationFloatingTextDone});
        instance->Show(std::move(text), position);
    } catch (...) {
        Log::Exception<FloatingTextService>();
    }
}

void FloatingTextService::OnUiFloatingTextDone(Ref<UiFloatingText> instance) {
    // The instance will be used again and subscribed anew on its next showing. A handler left in
    // place would then run twice and recycle it twice.
    instance->Done.Remove({this, &FloatingTextService::OnUiFloatingTextDone});
    // The template must be the one passed to GetOrCreateObject, so that the instance returns to
    // the pool it came from.
    if (_poolingService) _poolingService->RecycleObject(_floatingTextUiTemplate, instance);
}

void FloatingTextService::OnConversationFloatingTextDone(Ref<UiFloatingText> instance) {
    instance->Done.Remove({this, &FloatingTextService::OnConversationFloatingTextDone});
    // Uses the conversation template, which is why the two kinds of text have separate handlers.
    if (_poolingService) _poolingService->RecycleObject(_floatingTextConversationTemplate, instance);
}

}  // namespace VEK::Pelora
