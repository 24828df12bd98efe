/*
 * Start-up steps that register the tracking data provider, start the tracking services, apply
 * overrides and send the first records. The provider has to come first, since the factory reads
 * the game's ids from such a tool for every record. VekTrackingInitializer must run before
 * TrackDeviceInformationInitializer, which asks the tracking service for the factory handed over
 * there.
 */
#include "telemetry/startup/TelemetryInitializers.h"

#include "app/api/Toolbox.h"
#include "content/api/IAssetsLoader.h"
#include "engine/core/Global.h"
#include "telemetry/api/IAppsFlyerService.h"
#include "telemetry/log/ILogTrackingService.h"
#include "telemetry/records/TrackingDataProviders.h"
#include "telemetry/records/VekTrackingEventFactory.h"
#include "telemetry/startup/TrackingOverrideConfig.h"

namespace VEK::Pelora {
namespace {

struct GameTimeTracking {
    bool hasStarted = false;
};

}  // namespace

std::string TrackingDataProviderInitializer::Initialize() {
    Toolbox::AddTool(MakeOwned<TrackingDataProviderServiceProduction>());
    return "";
}

void VekTrackingInitializer::Describe(Type<VekTrackingInitializer>& type) {
    type.Field("_trackAppStartOnInitialize", &VekTrackingInitializer::_trackAppStartOnInitialize)
        .Field("_appStartTrackingName", &VekTrackingInitializer::_appStartTrackingName)
        .Field("_removePrefixToBeVekConform", &VekTrackingInitializer::_removePrefixToBeVekConform);
}

std::string VekTrackingInitializer::Initialize() {
    std::string name = _trackAppStartOnInitialize ? _appStartTrackingName : "";
    // Only the part up to the first underscore goes: "a_b_c" becomes "b_c", and the default
    // "AppStart" has none and stays whole.
    if (const std::size_t end = name.find('_'); _removePrefixToBeVekConform && end != std::string::npos) {
        name.erase(0, end + 1);
    }
    // The service takes over the factory, and later steps get it back through EventFactory().
    Toolbox::Get<IVekTrackingService>()->Initialize(MakeOwned<VekTrackingEventFactory>(), name);
    return "";
}

std::string LogTrackingInitializer::Initialize() {
    Toolbox::Get<ILogTrackingService>()->Initialize();
    return "";
}

void TrackingOverrideInitializer::Describe(Type<TrackingOverrideInitializer>& type) {
    type.Base<FunnelStep>().Field("_trackingOverrideConfigRef",
                                  &TrackingOverrideInitializer::_trackingOverrideConfigRef);
}

Task<std::string> TrackingOverrideInitializer::InitializeAsync() {
    const auto config = co_await Toolbox::Get<IAssetsLoader>()->LoadAssetByGuidAsync<TrackingOverrideConfig>(
        _trackingOverrideConfigRef);
    // The two switches are independent, so one config can override either service, both or
    // neither.
    if (config->OverrideActive) Toolbox::Get<ILogTrackingService>()->ApplyTrackingOverride(*config);
    if (config->VekTrackingOverrideActive) Toolbox::Get<IVekTrackingService>()->ApplyTrackingOverride(*config);
    co_return "";
}

std::string TrackDeviceInformationInitializer::Initialize() {
    const auto tracking = Toolbox::Get<IVekTrackingService>();
    tracking->Track(tracking->EventFactory()->CreateDeviceInformationEvent());
    return "";
}

std::string AppsFlyerInitializer::Initialize() {
    Toolbox::Get<IAppsFlyerService>()->Initialize();
    return "";
}

void StartGameTimeAndPerformanceTrackingInitializer::Describe(
    Type<StartGameTimeAndPerformanceTrackingInitializer>& type) {
    type.Field("_onlyRunOnce", &StartGameTimeAndPerformanceTrackingInitializer::_onlyRunOnce);
}

std::string StartGameTimeAndPerformanceTrackingInitializer::Initialize() {
    // The exchange has to stand first: it notes the start even in a step that may run again, and a
    // later step with _onlyRunOnce set then does nothing. The flag is not set back, so this holds
    // for the rest of the process.
    if (std::exchange(Global<GameTimeTracking>().hasStarted, true) && _onlyRunOnce) return "";
    const auto tracking = Toolbox::Get<IVekTrackingService>();
    tracking->StartGameplayTracking();
    tracking->StartPerformanceMeasuring();
    return "";
}

std::string TrackSceneInitializerLog::Initialize() {
    Toolbox::Get<ILogTrackingService>()->TrackCustom(SysLogLevel::Informational, "Scene Initializer End", true);
    return "";
}

}  // namespace VEK::Pelora
