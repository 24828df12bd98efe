/*
 * Connects scene components to the toolbox's event dispatcher. The two listening components differ
 * in how long they stay subscribed: one from enabling to disabling, the other from creation to
 * destruction. Each removes itself with the same event type, object and method it was added with.
 * The initializer loads event assets and sends them through their own SendEvent.
 */
#include "app/events/EventComponents.h"

#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"

namespace VEK::Pelora {

void MonoGameEventListener::Describe(Type<MonoGameEventListener>& type) {
    type.Field("scriptableGameEvent", &MonoGameEventListener::scriptableGameEvent)
        .Field("onEvent", &MonoGameEventListener::onEvent);
}

// The event asset must be assigned and its type resolvable by now, since both are used without a
// check.
void MonoGameEventListener::OnEnabled() {
    Toolbox::Get<IEventsDispatcher>()->AddTypedListener(scriptableGameEvent->GameEventType(),
                                                        {this, &MonoGameEventListener::OnGameEvent});
}

void MonoGameEventListener::OnDisabled() {
    Toolbox::Get<IEventsDispatcher>()->RemoveTypedListener(scriptableGameEvent->GameEventType(),
                                                           {this, &MonoGameEventListener::OnGameEvent});
}

void MonoGameEventListener::OnGameEvent() {
    // The operations run in the order of the list; one that throws keeps the later ones from
    // running.
    for (const OperationCall& call : onEvent) call();
}

void MonoGameEventSender::Describe(Type<MonoGameEventSender>& type) {
    type.Field("scriptableGameEvent", &MonoGameEventSender::scriptableGameEvent)
        .Operation("SendEvent", &MonoGameEventSender::SendEvent);
}

void EnableOrDisableOnEvent::EventToAction::Describe(Type<EventToAction>& type) {
    type.Field("Event", &EventToAction::Event).Field("Action", &EventToAction::Action);
}

void EnableOrDisableOnEvent::Describe(Type<EnableOrDisableOnEvent>& type) {
    type.Field("_runEventOnAction", &EnableOrDisableOnEvent::_runEventOnAction);
}

// Subscribing in OnEnabled would not do here: the listener would be gone while the object is
// inactive, and an Enable action could never switch it back on.
void EnableOrDisableOnEvent::OnCreated() {
    Toolbox::Get<IEventsDispatcher>()->AddTypedListener(_runEventOnAction.Event->GameEventType(),
                                                        {this, &EnableOrDisableOnEvent::OnGameEvent});
}

void EnableOrDisableOnEvent::OnDestroyed() {
    Toolbox::Get<IEventsDispatcher>()->RemoveTypedListener(_runEventOnAction.Event->GameEventType(),
                                                           {this, &EnableOrDisableOnEvent::OnGameEvent});
}

// Each action applies to the component's whole object, not just to this component. Destroying it
// also ends the subscription, through OnDestroyed.
void EnableOrDisableOnEvent::OnGameEvent() {
    switch (_runEventOnAction.Action) {
        case ActionOnEvent::Enable: return GetSceneObject()->SetActive(true);
        case ActionOnEvent::Disable: return GetSceneObject()->SetActive(false);
        case ActionOnEvent::Destroy: return GetSceneObject()->Destroy();
    }
    // Reached only when the stored action is none of the three enumerators.
    throw std::out_of_range("Unknown action " + EnumName(_runEventOnAction.Action));
}

void EventInitializer::Describe(Type<EventInitializer>& type) {
    type.Field("_gameEventsToThrowRef", &EventInitializer::_gameEventsToThrowRef);
}

// Loading and sending are separate passes, so no event goes out before all assets are there. If
// the third of three loads throws, the first two events are not sent either.
Task<std::string> EventInitializer::InitializeAsync() {
    std::vector<Ref<AScriptableGameEvent>> events;
    for (const std::string& guid : _gameEventsToThrowRef) {
        events.push_back(
            co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<AScriptableGameEvent>(guid, LoadMode::Async));
    }
    for (const Ref<AScriptableGameEvent>& event : events) event->SendEvent();
    co_return "";
}

}  // namespace VEK::Pelora
