#pragma once

#include "app/api/Initializers.h"

// In the order in which a start-up tree needs them.
namespace VEK::Pelora {

class TrackingDataProviderInitializer : public SyncInitializer {
public:
    std::string Initialize() override;
};

/// Before the first funnel step.
class VekTrackingInitializer : public SyncInitializer {
public:
    static void Describe(Type<VekTrackingInitializer>& type);

    std::string Initialize() override;

private:
    bool _trackAppStartOnInitialize = true;
    std::string _appStartTrackingName = "AppStart";
    /// Drops the name's first "_" and what is before it.
    bool _removePrefixToBeVekConform = true;
};

class LogTrackingInitializer : public SyncInitializer {
public:
    std::string Initialize() override;
};

/// Loads the `TrackingOverrideConfig` and hands it to both services.
class TrackingOverrideInitializer : public FunnelStep<AsyncInitializer> {
public:
    static void Describe(Type<TrackingOverrideInitializer>& type);

    Task<std::string> InitializeAsync() override;

private:
    std::string _trackingOverrideConfigRef;
};

class TrackDeviceInformationInitializer : public FunnelStep<SyncInitializer> {
public:
    std::string Initialize() override;
};

/// After the login.
class AppsFlyerInitializer : public FunnelStep<SyncInitializer> {
public:
    std::string Initialize() override;
};

class StartGameTimeAndPerformanceTrackingInitializer : public SyncInitializer {
public:
    static void Describe(Type<StartGameTimeAndPerformanceTrackingInitializer>& type);

    std::string Initialize() override;

private:
    /// Counted over all steps of this class, so that every scene can have one.
    bool _onlyRunOnce = true;
};

/// Tells the log server that a scene's steps have run.
class TrackSceneInitializerLog : public SyncInitializer {
public:
    std::string Initialize() override;
};

}  // namespace VEK::Pelora
