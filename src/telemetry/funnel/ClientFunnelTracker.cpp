/*
 * Turns a funnel step into a record and queues it with the tracking service.
 */
#include "telemetry/api/ClientFunnelTracker.h"

#include "app/api/Toolbox.h"
#include "telemetry/api/IVekTrackingService.h"

namespace VEK::Pelora {

void ClientFunnelTracker::Track(const std::string& name, ClientFunnelEventNamePostfix postfix) {
    if (const auto tracking = Toolbox::Get<IVekTrackingService>()) {
        // The service must be initialized by now, as its factory is empty before that.
        tracking->Track(tracking->EventFactory()->CreateClientFunnelEvent(name, postfix));
    }
}

}  // namespace VEK::Pelora
