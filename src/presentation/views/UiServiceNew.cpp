/*
 * Opens, closes and caches UI views and decides which camera draws them. A request takes its view
 * from the cache or loads one, after closing an open view that is in the way. The view then joins
 * _usedViews under a fresh id, and a close takes it out and caches or destroys it. A view that
 * needs a conversation environment brings one on screen, with the main camera switched off until
 * no open view needs one. Opening and closing both end by recomputing cameras and orders and then
 * sending an event. Other calls can run at each co_await, so shared state is checked again after
 * several of them.
 */
#include "presentation/views/UiServiceNew.h"
#include <fmt/core.h>
#include <algorithm>
#include "app/api/Log.h"
#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/render/Camera.h"
#include "presentation/api/UiViewEvents.h"
#include "world/api/ISceneService.h"
#include "world/api/ISceneSwitchService.h"

namespace VEK::Pelora {
namespace {

// Index 3 in range 2 gets order 203. The ranges stay apart while at most 100 views are open: index
// 100 in range 0 would share order 100 with index 0 in range 1.
constexpr int kOrdersPerRange = 100;

/// An error dialog may open before there is a scene service.
Ref<Camera> FindMainCamera() {
    const Ref<ISceneService> scenes = Toolbox::Get<ISceneService>();
    return scenes ? scenes->FindMainCamera() : nullptr;
}

void MoveToPersistentScene(const Ref<SceneObject>& object) {
    Toolbox::Get<ISceneSwitchService>()->MoveToPersistentScene(object);
}

/// Views that were destroyed with their scene are passed over.
template <class Views, class Test>
Ref<AUiViewNew> FirstView(const Views& views, Test test) {
    const auto found = std::ranges::find_if(views, [&](const Ref<AUiViewNew>& view) { return view && test(*view); });
    return found == views.end() ? nullptr : *found;
}

}  // namespace

void UiServiceNew::Describe(Type<UiServiceNew>& type) {
    type.Field("_conversationStartPlaneDistance", &UiServiceNew::_conversationStartPlaneDistance)
        .Field("_minimumGapBetweenConversationStacks", &UiServiceNew::_minimumGapBetweenConversationStacks)
        .Field("_standardUiLayer", &UiServiceNew::_standardUiLayer)
        .Field("_conversationLayer", &UiServiceNew::_conversationLayer);
}

// The view comes back inactive, and the caller activates it, as HudInitializer does. The result is
// null if the asset holds no component of the wanted type.
Task<Ref<AUiViewNew>> UiServiceNew::OpenViewAsync(ViewRequest request) {
    const Ref<AUiViewNew> view = co_await ObtainViewAsync(request);
    if (!view) co_return nullptr;
    _usedViews.push_back(view);
    // Ids start at 1, so kInvalidViewId matches no open view. A cached view gets a new id at each
    // opening, by which CloseAsync tells one opening from the next.
    view->SetInstanceInfo({++lastViewId, request.guid});
    if (view->NeedsConversationEnvironment()) {
        co_await ShowEnvironmentAsync(view->ConversationEnvironmentRef());
        // It may have been closed while the environment loaded, which would leave the world hidden for good.
        if (std::ranges::count(_usedViews, view) == 0) co_await LeaveEnvironmentAsync();
    }
    RefreshCameraOfActiveViews();
    Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<UiViewOpenedEvent>(request.guid));
    co_return view;
}

Task<Ref<AUiViewNew>> UiServiceNew::ObtainViewAsync(ViewRequest request) {
    while (true) {
        // Taking the entry out keeps a second request from getting the same instance. An entry
        // whose view has been destroyed is dropped here, and the request goes on as if nothing had
        // been cached.
        auto cached = _availableInstancedViews.extract(request.guid);
        if (cached && cached.mapped()) {
            const Ref<AUiViewNew> view = cached.mapped();
            if (request.wanted.cast(view.Get())) co_return view;
            LogMissingComponent(request, view.Get());
            _availableInstancedViews.insert(std::move(cached));
            co_return nullptr;
        }
        const Ref<AUiViewNew> inTheWay = FindViewInTheWay(request);
        if (!inTheWay) co_return co_await LoadViewAsync(request);
        // The next round looks into the cache again because this close may have filled it. If A is
        // open and requested again, round one finds no entry and closes A; round two takes A from
        // the cache if it is kept, or loads it anew.
        co_await CloseAsync(inTheWay);
    }
}

Task<Ref<AUiViewNew>> UiServiceNew::LoadViewAsync(ViewRequest request) {
    const auto source = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(request.guid);
    // The instance copies this state, so it stays hidden until it has been set up and its caller
    // activates it.
    source->SetActive(false);
    const Ref<SceneObject> instance = source->Instantiate();
    const Ref<AUiViewNew> view =
        FirstView(instance->GetComponents<AUiViewNew>(), [&](AUiViewNew& each) { return request.wanted.cast(&each); });
    if (!view) {
        LogMissingComponent(request, nullptr);
        instance->Destroy();
        co_return nullptr;
    }
    view->InitializePlaneDistances();
    // A view that is to be reused must outlive the scene in which it was opened.
    if (view->ShouldBeCached()) MoveToPersistentScene(instance);
    co_return view;
}

// The context is the cached view, or null for a fresh instance, which LoadViewAsync destroys right
// after.
void UiServiceNew::LogMissingComponent(const ViewRequest& request, const Object* context) {
    Log::Error<UiServiceNew>(fmt::format("Loaded asset with guid: {0} does not contain a component of {1}!",
                                         request.guid, FullTypeName(*request.wanted.type)),
                             context);
}

Ref<AUiViewNew> UiServiceNew::FindOpenView(const std::string& guid) const {
    return FirstView(_usedViews, [&](const AUiViewNew& view) { return view.InstanceInfo().TemplateAssetGuid == guid; });
}

Ref<AUiViewNew> UiServiceNew::FindOpenView(std::int64_t id) const {
    return FirstView(_usedViews, [id](const AUiViewNew& view) { return view.InstanceInfo().Id == id; });
}

// An open view is in the way if it fits the wanted type and its template is not among the spared
// ones. The oldest such view comes first.
Ref<AUiViewNew> UiServiceNew::FindViewInTheWay(const ViewRequest& request) const {
    return FirstView(_usedViews, [&](AUiViewNew& view) {
        return request.wanted.cast(&view) &&
               std::ranges::count(request.sparedGuids, view.InstanceInfo().TemplateAssetGuid) == 0;
    });
}

Task<> UiServiceNew::CloseAsync(Ref<AUiViewNew> view) {
    if (!view) co_return;
    // The view can be destroyed during an await, which makes `view` null. The pin still lets its
    // instance info and its need for an environment be read afterwards.
    const Owned<AUiViewNew> pin(view);
    const UiViewInstanceInfo opening = view->InstanceInfo();
    if (view->IsActiveAndEnabled()) co_await view->OnClose();
    // Another close may have finished first, and the view may even be open again.
    if (pin->InstanceInfo().Id != opening.Id) co_return;
    if (view) view->GetSceneObject()->SetActive(false);
    // Of two overlapping closes of one opening, the later finds the view gone from the list and
    // stops here, so the cache, the environment and the event are handled once.
    if (std::erase(_usedViews, view) == 0) co_return;

    // The view has already left _usedViews, so LeaveEnvironmentAsync cannot pick it as the topmost
    // one.
    if (_isConversationEnvironmentInUse && pin->NeedsConversationEnvironment()) co_await LeaveEnvironmentAsync();
    if (view) KeepOrDestroy(view);
    RefreshCameraOfActiveViews();
    Toolbox::Get<IEventsDispatcher>()->SendEvent(MakeOwned<UiViewClosedEvent>(opening.TemplateAssetGuid));
}

void UiServiceNew::KeepOrDestroy(const Ref<AUiViewNew>& view) {
    if (!view->ShouldBeCached()) return view->GetSceneObject()->Destroy();
    MoveToPersistentScene(view->GetSceneObject());
    // Instances of one template share a single cache slot. The one closed last stays, and the one
    // it displaces is destroyed.
    const Ref<AUiViewNew> replaced =
        std::exchange(_availableInstancedViews[view->InstanceInfo().TemplateAssetGuid], view);
    if (replaced) replaced->GetSceneObject()->Destroy();
}

// Close drops the task, so an exception that left this method would reach no caller.
Task<> UiServiceNew::CloseAndLogAsync(Ref<AUiViewNew> view) {
    try {
        co_await CloseAsync(view);
    } catch (...) {
        Log::Exception<UiServiceNew>();
    }
}

Task<> UiServiceNew::CloseAllAsync() {
    std::vector<Task<>> closes;
    // Walks a copy, newest first, because each close erases its view from _usedViews. The closes
    // overlap: none waits for the one before it.
    for (const Ref<AUiViewNew>& view : std::vector(_usedViews.rbegin(), _usedViews.rend()))
        closes.push_back(CloseAsync(view));
    return WhenAll(closes);
}

Task<> UiServiceNew::ShowEnvironmentAsync(std::string guid) {
    if (!_cachedConversationEnvironments[guid]) {
        const auto source = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<SceneObject>(guid);
        // Another call may have instantiated the same environment during the load. Without this
        // second check there would be two instances, one of them no longer reachable through the
        // cache.
        if (Ref<SceneObject>& cached = _cachedConversationEnvironments[guid]; !cached) {
            cached = source->Instantiate();
            MoveToPersistentScene(cached);
        }
    }
    if (_activeConversationEnvironment) _activeConversationEnvironment->SetActive(false);
    _activeConversationEnvironment = _cachedConversationEnvironments[guid];
    _activeConversationEnvironment->SetActive(true);
    SetConversationEnvironmentInUse(true);
}

Task<> UiServiceNew::LeaveEnvironmentAsync() {
    const Ref<AUiViewNew> topmost = FirstView(std::vector(_usedViews.rbegin(), _usedViews.rend()),
                                              std::mem_fn(&AUiViewNew::NeedsConversationEnvironment));
    if (topmost) co_return co_await ShowEnvironmentAsync(topmost->ConversationEnvironmentRef());
    if (const Ref<SceneObject> environment = std::exchange(_activeConversationEnvironment, {}))
        environment->SetActive(false);
    SetConversationEnvironmentInUse(false);
    Toolbox::Get<IEventsDispatcher>()->SendEvent<ConversationLayerClosedEvent>();
}

// Going from one environment straight to another changes nothing here, so the main camera stays
// off throughout.
void UiServiceNew::SetConversationEnvironmentInUse(bool isInUse) {
    if (isInUse == _isConversationEnvironmentInUse) return;
    if (const Ref<Engine::Camera> main = FindMainCamera()) main->GetSceneObject()->SetActive(!isInUse);
    _isConversationEnvironmentInUse = isInUse;
}

void UiServiceNew::RefreshCameraOfActiveViews() {
    std::erase(_usedViews, nullptr);
    _cameraToUse = _isConversationEnvironmentInUse
                       ? _activeConversationEnvironment->GetComponentInChildren<Engine::Camera>()
                       : FindMainCamera();
    // Runs from the newest view to the oldest, so the newest lies closest to the camera. With a
    // start of 1, a gap of 20 and two views of range (-5, 10), the first is placed at 1 + 5 = 6
    // and spans 1 to 16. The offset becomes 6 + 10 + 20 = 36, and the second is placed at 41,
    // spanning 36 to 51.
    float offset = _conversationStartPlaneDistance;
    for (int index = static_cast<int>(_usedViews.size()) - 1; index >= 0; --index) {
        AUiViewNew& view = *_usedViews[index];
        const int sortingOrder = index + kOrdersPerRange * static_cast<int>(view.SortingOrderRange());
        if (!_isConversationEnvironmentInUse) {
            view.SetupCanvases(_cameraToUse, 0, sortingOrder, _standardUiLayer, false);
            view.RestoreRenderMode();
        } else if (view.NeedsConversationEnvironment() || view.IsConversationViewCompatible()) {
            offset -= view.PlaneDistanceRange().x;
            view.SetupCanvases(_cameraToUse, offset, sortingOrder, _conversationLayer, true);
            offset += view.PlaneDistanceRange().y + _minimumGapBetweenConversationStacks;
            if (!view.NeedsConversationEnvironment()) view.OverrideRenderModeForConversationEnvironment();
        } else {
            view.SetSortingOrder(sortingOrder);  // or an error dialog would open beneath the conversation
        }
    }
}

// A later registration under the same identifier replaces the earlier one.
void UiServiceNew::RegisterUiElement(const Ref<UiElementIdentifier>& identifier, Ref<UiRect> element) {
    _uiElementRegistry[identifier] = std::move(element);
}

void UiServiceNew::UnregisterUiElement(const Ref<UiElementIdentifier>& identifier) {
    _uiElementRegistry.erase(identifier);
}

Ref<UiRect> UiServiceNew::GetTransformFromUiElement(const Ref<UiElementIdentifier>& identifier) const {
    const auto found = _uiElementRegistry.find(identifier);
    return found == _uiElementRegistry.end() ? nullptr : found->second;
}

}  // namespace VEK::Pelora
