#pragma once

#include "world/daytime/ADaytimeUpdater.h"
#include "world/daytime/EnvironmentSettings.h"

namespace Engine {
class SunLight;
}  // namespace Engine

namespace VEK::Pelora {

/// Sets the sun, the ambient light and the fog by the daytime.
class EnvironmentManager : public ADaytimeUpdater {
public:
    static void Describe(Type<EnvironmentManager>& type);

    void UpdateEnvironmentTime(float dayTime) override;

private:
    Ref<SunLight> _sun;
    Ref<ScriptableDaytimeEnvironmentSettings> _settings;
};

}  // namespace VEK::Pelora
