#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Ref.h"
#include "telemetry/api/VekTrackingEnums.h"

namespace VEK::Pelora {

class IVekTrackingEvent : public Object {};

class IVekTrackingEventFactory : public Interface {
public:
    virtual Owned<IVekTrackingEvent> CreateClientFunnelEvent(const std::string& eventName,
                                                             ClientFunnelEventNamePostfix postfix) = 0;
};

class IVekTrackingService : public Interface {
public:
    virtual Ref<IVekTrackingEventFactory> EventFactory() = 0;
    /// Queues one record for sending.
    virtual void Track(Owned<IVekTrackingEvent> event) = 0;
};

}  // namespace VEK::Pelora
