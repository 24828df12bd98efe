/*
 * Graph nodes that wait for game events, send them or read the time of day. A listening node
 * subscribes when it executes and stays running until an event of its type arrives, which it
 * stores as an output before it ends. The other nodes finish within OnExecute.
 */
#include "app/events/EventNodes.h"

#include "app/api/Toolbox.h"
#include "world/api/IGameCalendarService.h"

namespace VEK::Pelora {

void AEventListenNode::OnExecute() {
    Toolbox::Get<IEventsDispatcher>()->AddTypedListener(EventType(), {this, &AEventListenNode::OnGameEvent});
}

// Uses the same type and method as OnExecute, so EventType must not change while the node runs.
void AEventListenNode::OnStop() {
    Toolbox::Get<IEventsDispatcher>()->RemoveTypedListener(EventType(), {this, &AEventListenNode::OnGameEvent});
}

void AEventListenNode::OnGameEvent(const Owned<IGameEvent>& event) {
    if (!IsRunning()) return;  // stopped by an earlier listener of the same send
    // The output is set before the action ends, so that whatever runs next can already read the
    // event.
    _received.Set(event);
    EndAction(true);
}

void EventListenNode::Describe(Type<EventListenNode>& type) {
    type.Field("T", &EventListenNode::T)
        .Field("OutGameEvent", &EventListenNode::_received)
        .Shorthand("T")
        .AfterRead(&EventListenNode::EventType);
}

const std::type_info& EventListenNode::EventType() const {
    return GameEventTypeNamed(T);
}

void EventSendNode::Describe(Type<EventSendNode>& type) {
    type.Field("T", &EventSendNode::T)
        .Field("InGameEvent", &EventSendNode::InGameEvent)
        .Shorthand("T")
        .AfterRead([](const EventSendNode& node) { GameEventTypeNamed(node.T); });
}

void EventSendNode::OnExecute() {
    // The event goes to the listeners of the type named by `T`, whatever the class of the value
    // itself.
    Toolbox::Get<IEventsDispatcher>()->SendEvent(InGameEvent.Get().As<Owned<IGameEvent>>(), GameEventTypeNamed(T));
    EndAction(true);
}

void ScriptableEventListenNode::Describe(Type<ScriptableEventListenNode>& type) {
    type.Field("ScriptableGameEvent", &ScriptableEventListenNode::ScriptableGameEvent)
        .Field("outGameEvent", &ScriptableEventListenNode::_received)
        .Shorthand("ScriptableGameEvent");
}

void ScriptableEventSendNode::Describe(Type<ScriptableEventSendNode>& type) {
    type.Field("ScriptableGameEvent", &ScriptableEventSendNode::ScriptableGameEvent).Shorthand("ScriptableGameEvent");
}

void ScriptableEventSendNode::OnExecute() {
    ScriptableGameEvent->SendEvent();
    EndAction(true);
}

void GetDaytimeNode::Describe(Type<GetDaytimeNode>& type) {
    type.Field("OutDaytime", &GetDaytimeNode::OutDaytime);
}

void GetDaytimeNode::OnExecute() {
    // The service gives the time as a fraction of the day: 0.25 becomes 6 and 0.75 becomes 18.
    OutDaytime.Set(Toolbox::Get<IGameCalendarService>()->DaytimeForPresentation() * 24);
    EndAction(true);
}

}  // namespace VEK::Pelora
