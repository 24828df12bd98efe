/*
 * Forwards static calls to one shared dispatcher held in a global instance. The templated calls
 * name the event type through M, while the typed ones take it as type_info. Calls made before Init
 * are dropped, not queued.
 */
#pragma once

#include "app/api/IEventsDispatcher.h"
#include "engine/core/Global.h"
#include "engine/core/Task.h"

namespace VEK::Pelora {

/// A facade that does nothing until it is given a dispatcher, which the client never does.
class EventsManager {
public:
    /// Only the first dispatcher is kept.
    static void Init(Ref<IEventsDispatcher> dispatcher) {
        // An empty dispatcher leaves the slot empty, so a later Init can still fill it.
        if (!Dispatcher()) Dispatcher() = std::move(dispatcher);
    }

    template <class M>
    static void AddListener(const EventListener<M>& listener) {
        if (Dispatcher()) Dispatcher()->AddListener<M>(listener);
    }
    template <class M>
    static void RemoveListener(const EventListener<M>& listener) {
        if (Dispatcher()) Dispatcher()->RemoveListener<M>(listener);
    }
    template <class M>
    static void SendEvent(const Owned<M>& event = nullptr) {
        // The key is M as the caller names it, not the instance's own class, so an empty event
        // still has a type.
        SendEvent(event, typeid(M));
    }

    static void AddTypedListener(const std::type_info& eventType, EventListener<IGameEvent> listener) {
        if (Dispatcher()) Dispatcher()->AddTypedListener(eventType, std::move(listener));
    }
    static void RemoveTypedListener(const std::type_info& eventType, const EventListener<IGameEvent>& listener) {
        if (Dispatcher()) Dispatcher()->RemoveTypedListener(eventType, listener);
    }
    static void SendEvent(Owned<IGameEvent> event, const std::type_info& type) {
        if (Dispatcher()) Dispatcher()->SendEvent(std::move(event), type);
    }

    template <class M>
    static Task<> SendDelayedEventRoutine(Owned<M> gameEvent, Task<> yielder) {
        // Both parameters are taken by value so that the coroutine keeps them while suspended. The
        // dispatcher is looked up only after the wait, so one set in the meantime receives the
        // event.
        co_await yielder;
        SendEvent<M>(gameEvent);
    }

private:
    // Returns a reference because Init assigns through it.
    static Ref<IEventsDispatcher>& Dispatcher() { return Global<EventsManager>()._eventsDispatcher; }

    Ref<IEventsDispatcher> _eventsDispatcher;
};

}  // namespace VEK::Pelora
