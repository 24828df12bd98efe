/*
 * Adds telemetry's types to the given registry in two groups, the services with their config and
 * graph node, and the start-up initializers.
 */
#include "telemetry/api/TelemetryTypes.h"

#include "engine/core/TypeRegistry.h"
#include "telemetry/attribution/AppsFlyerService.h"
#include "telemetry/funnel/SendClientFunnelTrackingNode.h"
#include "telemetry/log/GraylogTrackingService.h"
#include "telemetry/startup/SendConnectionTrackingEventInitializer.h"
#include "telemetry/startup/TelemetryInitializers.h"
#include "telemetry/startup/TrackingOverrideConfig.h"
#include "telemetry/tracking/VekTrackingService.h"

namespace VEK::Pelora {

void RegisterTelemetryTypes(TypeRegistry& types) {
    // Only types are handed over, as template arguments; no instance is passed. The header of each
    // listed type is among the includes above.
    types.Add<AppsFlyerService, GraylogTrackingService, VekTrackingService, TrackingOverrideConfig,
              SendClientFunnelTrackingNode>();
    // The initializers are listed in alphabetical order.
    types.Add<AppsFlyerInitializer, LogTrackingInitializer, SendConnectionTrackingEventInitializer,
              StartGameTimeAndPerformanceTrackingInitializer, TrackDeviceInformationInitializer,
              TrackSceneInitializerLog, TrackingDataProviderInitializer, TrackingOverrideInitializer,
              VekTrackingInitializer>();
}

}  // namespace VEK::Pelora
