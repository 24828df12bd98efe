/*
 * Delivers game events to listeners registered under the same type. The component forwards its
 * calls to a dispatcher it owns, which keeps one signal per event type.
 */
#pragma once

#include <typeindex>
#include <unordered_map>
#include "app/api/IEventsDispatcher.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

class EventsDispatcher : public Object, public IEventsDispatcher {
public:
    using IEventsDispatcher::SendEvent;

    void AddTypedListener(const std::type_info& eventType, EventListener<IGameEvent> listener) override {
        _delegatesTable[eventType].Add(std::move(listener));
    }
    // The index operator creates an empty signal for a type not seen before, so removing an
    // unknown listener needs no lookup first.
    void RemoveTypedListener(const std::type_info& eventType, const EventListener<IGameEvent>& listener) override {
        _delegatesTable[eventType].Remove(listener);
    }
    // The key is the type the sender passes, so listeners of a base class do not hear an event
    // sent under a derived one.
    void SendEvent(Owned<IGameEvent> event, const std::type_info& type) override { _delegatesTable[type].Raise(event); }

private:
    // Growing an unordered_map leaves references to its elements valid, so a listener may add one
    // for a new type while a signal is being raised.
    std::unordered_map<std::type_index, Signal<Owned<IGameEvent>>> _delegatesTable;
};

/// The toolbox's bus.
class MonoEventsDispatcher : public Component, public IEventsDispatcher {
public:
    using IEventsDispatcher::SendEvent;

    void AddTypedListener(const std::type_info& eventType, EventListener<IGameEvent> listener) override {
        _eventsDispatcher.AddTypedListener(eventType, std::move(listener));
    }
    void RemoveTypedListener(const std::type_info& eventType, const EventListener<IGameEvent>& listener) override {
        _eventsDispatcher.RemoveTypedListener(eventType, listener);
    }
    void SendEvent(Owned<IGameEvent> event, const std::type_info& type) override {
        _eventsDispatcher.SendEvent(std::move(event), type);
    }

private:
    EventsDispatcher _eventsDispatcher;
};

}  // namespace VEK::Pelora
