#pragma once

#include "app/api/ScriptableGameEvent.h"
#include "engine/graphs/ActionNode.h"

namespace VEK::Pelora {

/// Runs until an event of some type is sent.
class AEventListenNode : public ActionNode {
protected:
    virtual const std::type_info& EventType() const = 0;

    Output<Value> _received;

private:
    void OnExecute() override;
    void OnStop() override;
    void OnGameEvent(const Owned<IGameEvent>& event);
};

/// Waits for the event class `T`, named in content.
class EventListenNode : public AEventListenNode {
public:
    static void Describe(Type<EventListenNode>& type);

private:
    const std::type_info& EventType() const override;

    std::string T;
};

/// Sends the value of a variable under the event class `T`, named in content.
class EventSendNode : public ActionNode {
public:
    static void Describe(Type<EventSendNode>& type);

    Parameter<Value> InGameEvent;

private:
    void OnExecute() override;

    std::string T;
};

class ScriptableEventListenNode : public AEventListenNode {
public:
    static void Describe(Type<ScriptableEventListenNode>& type);
    std::string Info() const override { return "Wait until " + ScriptableGameEvent->Name(); }

    Ref<AScriptableGameEvent> ScriptableGameEvent;

private:
    const std::type_info& EventType() const override { return ScriptableGameEvent->GameEventType(); }
};

class ScriptableEventSendNode : public ActionNode {
public:
    static void Describe(Type<ScriptableEventSendNode>& type);
    std::string Info() const override { return "Send " + ScriptableGameEvent->Name(); }

    Ref<AScriptableGameEvent> ScriptableGameEvent;

private:
    void OnExecute() override;
};

/// The hour of the presentation day, from 0 to 24.
class GetDaytimeNode : public ActionNode {
public:
    static void Describe(Type<GetDaytimeNode>& type);

    Output<float> OutDaytime;

private:
    void OnExecute() override;
};

}  // namespace VEK::Pelora
