#pragma once

#include "app/api/IEventsDispatcher.h"
#include "engine/graphs/ConditionNode.h"

namespace VEK::Pelora {

/// Base of the conditions that hear a game event while they are watched. After any number of events it is true for one
/// check.
class AEventCondition : public ConditionNode {
protected:
    virtual const std::type_info& EventType() const = 0;
    /// Writes the node's outputs. False passes over the event, which may be empty.
    virtual bool Receive(const Owned<IGameEvent>& event) = 0;

    void OnEnable() override;
    void OnDisable() override;
    bool OnCheck() override { return std::exchange(_didReceiveEvent, false); }

private:
    void OnEvent(const Owned<IGameEvent>& event);

    Ref<IEventsDispatcher> _eventsDispatcher;
    bool _didReceiveEvent = false;
};

}  // namespace VEK::Pelora
