/*
 * Shows one loading screen at a time, either the default view or a custom one named by GUID.
 * `ShowAsync` uses a custom view at once if it is cached or its asset is loaded; otherwise it
 * fades in the default and lets `LoadCustomViewInBackground` put the custom view on top later. A
 * cancellation source marks the latest show, so steps of an older one can notice that they are
 * outdated. `HideAsync` fades the views out, cleans them up and retires the custom one. The
 * default view has to be initialized first, or `ShowAsync` does nothing.
 */
#include "world/loading/LoadingScreenService.h"

#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "world/api/ISceneSwitchService.h"

namespace VEK::Pelora {

namespace {

/// An inactive copy in the persistent scene; empty when the template has no view.
Ref<ALoadingScreenView> CreateView(const Ref<SceneObject>& source) {
    if (!source->GetComponent<ALoadingScreenView>()) return nullptr;
    // Switched off before it is copied, so that the copy starts out inactive too.
    source->SetActive(false);
    return Toolbox::Get<ISceneSwitchService>()
        ->InstantiateInPersistentScene(source)
        ->GetComponent<ALoadingScreenView>();
}

Task<> FadeInAsync(Ref<ALoadingScreenView> view, int sortOrder, CancellationSource show) {
    co_await view->PrepareStartAsync();
    // Checked between the two waits: a show cancelled during preparation never appears, while a
    // fade that has begun is not stopped here.
    if (show.IsCancellationRequested()) co_return;
    view->SetSortOrder(sortOrder);
    co_await view->StartAsync();
}

}  // namespace

Task<> LoadingScreenService::InitializeDefaultLoadingScreenViewTemplateAsync(std::string guid) {
    const auto source = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(guid);
    _defaultLoadingScreenView = CreateView(source);
    if (_defaultLoadingScreenView) co_return;
    Log::Error<LoadingScreenService>(
        "Scene Transition Ui Template has to contain a scene transition component. Template '" + source->Name() +
        "' does not have it!");
}

Task<> LoadingScreenService::ShowAsync(std::string customLoadingScreenViewTemplateGuid) {
    if (!_defaultLoadingScreenView) co_return;
    // A show that no hide has ended gives way, or its custom view would be lost track of and stay for ever.
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    // The local copy shares its state with the member, so this show still sees its own
    // cancellation after a later one has replaced the member.
    const CancellationSource show = _cancellationTokenSource.emplace();
    if (_currentCustomLoadingScreenView) co_await _currentCustomLoadingScreenView->CleanupAfterTransitionAsync();
    RetireCustomView();

    const std::string& guid = customLoadingScreenViewTemplateGuid;
    _currentCustomLoadingScreenGuid = guid;
    bool needsLoading = false;
    // A cached view may have been destroyed since; an empty reference falls through to loading.
    if (const auto kept = _cache.find(guid); kept != _cache.end() && kept->second) {
        _currentCustomLoadingScreenView = kept->second;
    } else if (!guid.empty()) {
        const auto source = Toolbox::Get<IAssetsLoaderCache>()->TryGetAssetByGuid<SceneObject>(guid);
        if (source) _currentCustomLoadingScreenView = CreateView(source);
        needsLoading = !source;
    }

    co_await FadeInAsync(_currentCustomLoadingScreenView ? _currentCustomLoadingScreenView : _defaultLoadingScreenView,
                         kBackgroundSortOrder, show);
    // Not awaited: the caller can go on as soon as the default view covers the screen.
    if (needsLoading) LoadCustomViewInBackground(guid, show);
}

Task<> LoadingScreenService::HideAsync() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    // Remembers which show is being hidden, to be compared after the fade.
    const std::optional<CancellationSource> hiddenShow = _cancellationTokenSource;
    std::vector views{_defaultLoadingScreenView, _currentCustomLoadingScreenView};
    std::erase(views, nullptr);

    std::vector<Task<>> steps;
    for (const auto& view : views) {
        if (view->IsActive()) steps.push_back(view->EndAsync(false));
    }
    co_await WhenAll(std::exchange(steps, {}));
    // The views belong to a show that began during the fade.
    if (_cancellationTokenSource != hiddenShow) co_return;

    for (const auto& view : views) {
        // Checked again, since a view can be destroyed during the fade, as a failed background
        // load does.
        if (view) steps.push_back(view->CleanupAfterTransitionAsync());
    }
    co_await WhenAll(steps);
    RetireCustomView();
}

Task<> LoadingScreenService::LoadCustomViewInBackground(std::string guid, CancellationSource show) {
    Ref<ALoadingScreenView> view;
    try {
        const auto source = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(guid);
        // Nothing has been copied yet, so an outdated load can simply end.
        if (show.IsCancellationRequested()) co_return;
        _currentCustomLoadingScreenView = view = CreateView(source);
        if (!view) {
            Log::Error<LoadingScreenService>("The loaded custom screen view " + source->Name() +
                                                 " does not contain a loading screen view component!",
                                             source.Get());
            co_return;
        }
        co_await FadeInAsync(view, kForegroundSortOrder, show);
        // The default view goes only after the custom one has faded in above it, which leaves no
        // gap between them.
        if (!show.IsCancellationRequested()) co_await _defaultLoadingScreenView->EndAsync(true);
    } catch (...) {
        Log::Exception<LoadingScreenService>();
        if (view) view->GetSceneObject()->Destroy();
    }
}

void LoadingScreenService::RetireCustomView() {
    const std::string guid = std::exchange(_currentCustomLoadingScreenGuid, {});
    const Ref<ALoadingScreenView> view = std::exchange(_currentCustomLoadingScreenView, nullptr);
    if (!view) return;
    // A cached view is found again by `ShowAsync` under the same GUID, without another load or
    // copy.
    if (view->ShouldBeCached()) {
        _cache[guid] = view;
    } else {
        view->GetSceneObject()->Destroy();
    }
}

}  // namespace VEK::Pelora
