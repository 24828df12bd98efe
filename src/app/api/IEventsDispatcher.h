#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Callback.h"

namespace VEK::Pelora {

/// Marks an event. An event is registered like any other class, so that content can name it.
class IGameEvent : public Object {};

class GameEvent : public IGameEvent {};

/// `{this, &Panel::OnXp}`, where the member takes an `Owned<M>` (empty for an event sent without an instance) or
/// nothing.
template <class M>
using EventListener = Callback<void(Owned<M>)>;

/// The synchronous bus, keyed by the exact type that the sender names. A send walks a snapshot of the listeners in the
/// order they were added, and an exception from one of them reaches the sender.
class IEventsDispatcher : public Interface {
public:
    template <class M>
    void AddListener(const EventListener<M>& listener) {
        AddTypedListener(typeid(M), Widened(listener));
    }
    template <class M>
    void RemoveListener(const EventListener<M>& listener) {
        RemoveTypedListener(typeid(M), Widened(listener));
    }
    template <class M>
    void SendEvent(const Owned<M>& event = nullptr) {
        SendEvent(event, typeid(M));
    }

    virtual void AddTypedListener(const std::type_info& eventType, EventListener<IGameEvent> listener) = 0;
    /// Removes the first equal listener.
    virtual void RemoveTypedListener(const std::type_info& eventType, const EventListener<IGameEvent>& listener) = 0;
    virtual void SendEvent(Owned<IGameEvent> event, const std::type_info& type) = 0;

private:
    template <class M>
    static EventListener<IGameEvent> Widened(const EventListener<M>& listener) {
        return EventListener<IGameEvent>::Adapting(
            listener, [](const EventListener<M>& inner, const Owned<IGameEvent>& event) { inner(event.As<M>()); });
    }
};

}  // namespace VEK::Pelora
