#pragma once

#include "app/api/EventsManager.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

/// Keeps listeners of `EventsManager`, and removes them when its object is destroyed.
class EventHandler : public Component {
public:
    template <class M>
    EventHandler& Add(const EventListener<M>& listener) {
        EventsManager::AddListener<M>(listener);
        Removals.emplace_back(this, [this, listener] { Remove<M>(listener); });
        return *this;
    }

    template <class M>
    EventHandler& Remove(const EventListener<M>& listener) {
        EventsManager::RemoveListener<M>(listener);
        return *this;
    }

    void RunRemovals() {
        for (const Callback<>& removal : std::exchange(Removals, {})) removal();
    }

private:
    void OnDestroyed() override { RunRemovals(); }

    std::vector<Callback<>> Removals;
};

namespace EventHandlerExtensionMethods {

/// The handler on the component's object, added if there is none.
inline Ref<EventHandler> Listeners(const Ref<Component>& component) {
    if (!component || !component->GetSceneObject()) return nullptr;
    const Ref<EventHandler> handler = component->GetComponent<EventHandler>();
    return handler ? handler : component->GetSceneObject()->AddComponent<EventHandler>();
}

inline Ref<EventHandler> RemoveAll(Ref<EventHandler> handler) {
    if (handler) handler->RunRemovals();
    return handler;
}

}  // namespace EventHandlerExtensionMethods

}  // namespace VEK::Pelora
