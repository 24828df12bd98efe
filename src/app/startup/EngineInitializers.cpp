/*
 * Start-up steps that prepare the engine: one creates the default entity world, the other applies
 * the serialized frame rate and render scale. Both return an empty text, which the start-up walk
 * takes as success.
 */
#include "app/startup/EngineInitializers.h"

#include <algorithm>
#include "engine/core/Application.h"
#include "engine/entities/EntityRuntime.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"

namespace VEK::Pelora {

std::string CreateEcsWorldsInitializer::Initialize() {
    Global<EntityRuntime>().CreateDefaultWorld("Default World");
    return "";
}

void TargetFpsInitializer::Describe(Type<TargetFpsInitializer>& type) {
    type.Field("_vSyncCount", &TargetFpsInitializer::_vSyncCount)
        .Field("_androidTargetFps", &TargetFpsInitializer::_androidTargetFps)
        .Field("_iosTargetFps", &TargetFpsInitializer::_iosTargetFps)
        .Field("_defaultTargetFps", &TargetFpsInitializer::_defaultTargetFps)
        .Field("_minMaxRenderScale", &TargetFpsInitializer::_minMaxRenderScale)
        .Field("_expectedRenderHeight", &TargetFpsInitializer::_expectedRenderHeight)
        .Field("_useScaleOnIos", &TargetFpsInitializer::_useScaleOnIos)
        .Field("_useScaleOnAndroid", &TargetFpsInitializer::_useScaleOnAndroid)
        .Field("_useScaleOnPc", &TargetFpsInitializer::_useScaleOnPc)
        .Field("_useScaleOnWeb", &TargetFpsInitializer::_useScaleOnWeb);
}

std::string TargetFpsInitializer::Initialize() {
    Application::Get().verticalSyncCount = _vSyncCount;
    Application::Get().targetFrameRate = _androidTargetFps;
    if (_useScaleOnAndroid) {
        const auto height = static_cast<float>(Global<Screen>().CurrentDisplay().height);
        // Aims at the expected height whatever the display has, within the limits. With the
        // default values a height of 1440 gives 0.5, 2160 gives 0.33 and is raised to 0.4, and 600
        // gives 1.2 and is lowered to 1. A height of 0 skips the division and ends at the lower
        // limit.
        const float wanted = height > 0 ? _expectedRenderHeight / height : 0;
        Global<Graphics>().SetRenderScale(std::max(_minMaxRenderScale.x, std::min(wanted, _minMaxRenderScale.y)));
    }
    return "";
}

}  // namespace VEK::Pelora
