#pragma once

#include "app/api/Initializers.h"
#include "app/api/ScriptableGameEvent.h"

namespace VEK::Pelora {

/// Calls operations whenever its event is sent, while it is enabled.
class MonoGameEventListener : public Component {
public:
    static void Describe(Type<MonoGameEventListener>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnGameEvent();

    Ref<AScriptableGameEvent> scriptableGameEvent;
    std::vector<OperationCall> onEvent;
};

class MonoGameEventSender : public Component {
public:
    static void Describe(Type<MonoGameEventSender>& type);

    void SendEvent() { scriptableGameEvent->SendEvent(); }

private:
    Ref<AScriptableGameEvent> scriptableGameEvent;
};

/// Listens from its creation to its destruction, so also while its object is inactive.
class EnableOrDisableOnEvent : public Component {
public:
    enum class ActionOnEvent { Enable, Disable, Destroy };

    struct EventToAction {
        static void Describe(Type<EventToAction>& type);

        Ref<ScriptableGameEvent> Event;
        ActionOnEvent Action = ActionOnEvent::Enable;
    };

    static void Describe(Type<EnableOrDisableOnEvent>& type);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnGameEvent();

    EventToAction _runEventOnAction;
};

/// Loads event assets, then sends them all in order.
class EventInitializer : public AsyncInitializer {
public:
    static void Describe(Type<EventInitializer>& type);

    Task<std::string> InitializeAsync() override;

private:
    std::vector<std::string> _gameEventsToThrowRef;
};

}  // namespace VEK::Pelora
