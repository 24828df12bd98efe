#pragma once

#include "app/api/Initializers.h"

namespace VEK::Pelora {

class CreateEcsWorldsInitializer : public FunnelStep<SyncInitializer> {
public:
    std::string Initialize() override;
};

/// Sets the frame rate and the render scale. The client reads only the values for Android.
class TargetFpsInitializer : public SyncInitializer {
public:
    static void Describe(Type<TargetFpsInitializer>& type);

    std::string Initialize() override;

private:
    int _vSyncCount = 1;
    int _androidTargetFps = 60;
    int _iosTargetFps = 60;
    int _defaultTargetFps = 60;
    Vector2 _minMaxRenderScale{0.4f, 1};
    float _expectedRenderHeight = 720;
    bool _useScaleOnIos = true;
    bool _useScaleOnAndroid = true;
    bool _useScaleOnPc = false;
    bool _useScaleOnWeb = false;
};

// These two have nothing to do in this client.

class FpsMonitorInitializer : public SyncInitializer {
public:
    std::string Description() const override { return "FPS Monitor"; }
    std::string Initialize() override { return ""; }
};

class CheatInitializer : public AsyncInitializer {
public:
    Task<std::string> InitializeAsync() override { co_return ""; }
};

}  // namespace VEK::Pelora
