#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Ref.h"
#include "telemetry/api/VekTrackingEnums.h"

namespace VEK::Pelora {

class IVekTrackingEventFactory : public Interface {
public:
    virtual Owned<Object> CreateClientFunnelEvent(const std::string& eventName, ClientFunnelEventNamePostfix postfix) = 0;
};

class IVekTrackingService : public Interface {
public:
    virtual Ref<IVekTrackingEventFactory> EventFactory() = 0;
    /// Queues one record for sending.
    virtual void Track(Owned<Object> event) = 0;
};

}  // namespace VEK::Pelora
