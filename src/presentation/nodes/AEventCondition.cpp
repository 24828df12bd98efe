/*
 * Ties a graph condition to the events dispatcher: enabling it subscribes to the type that
 * EventType() names, and an event accepted by Receive raises a flag for the condition's check.
 */
#include "presentation/api/AEventCondition.h"
#include "app/api/Toolbox.h"

namespace VEK::Pelora {

void AEventCondition::OnEnable() {
    // Drops a registration left by an earlier enable, so that no event is heard twice. The
    // qualified name keeps a derived override from running here.
    AEventCondition::OnDisable();
    _didReceiveEvent = false;
    _eventsDispatcher = Toolbox::Get<IEventsDispatcher>();
    if (_eventsDispatcher) _eventsDispatcher->AddTypedListener(EventType(), {this, &AEventCondition::OnEvent});
}

void AEventCondition::OnDisable() {
    if (_eventsDispatcher) _eventsDispatcher->RemoveTypedListener(EventType(), {this, &AEventCondition::OnEvent});
}

void AEventCondition::OnEvent(const Owned<IGameEvent>& event) {
    if (Receive(event)) _didReceiveEvent = true;
}

}  // namespace VEK::Pelora
