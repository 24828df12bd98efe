/*
 * Turns the daytime into light: it samples the settings asset once, then copies the result to the
 * sun and to the global atmosphere.
 */
#include "world/daytime/EnvironmentManager.h"

#include "engine/core/Global.h"
#include "engine/render/SunLight.h"
#include "world/api/IGameCalendarService.h"

namespace VEK::Pelora {

void EnvironmentManager::Describe(Type<EnvironmentManager>& type) {
    type.Field("_sun", &EnvironmentManager::_sun).Field("_settings", &EnvironmentManager::_settings);
}

void EnvironmentManager::UpdateEnvironmentTime(float dayTime) {
    // The settings are keyed by hour, so a dayTime of 0.5 asks for hour 12. The sun's rotation
    // below takes the fraction itself.
    const EnvironmentSettings now = _settings->At(dayTime * IGameCalendarService::kHoursPerDay);
    _sun->SetColor(now.SunColor);
    _sun->SetIntensity(now.SunIntensity);
    _sun->GetSceneObject()->SetLocalRotation(_settings->SunRotationAt(dayTime));

    Atmosphere& atmosphere = Global<Atmosphere>();
    atmosphere.ambientColor = now.AmbientColor;
    atmosphere.ambientIntensity = now.AmbientIntensity;
    atmosphere.fogColor = now.FogColor;
    atmosphere.fogDensity = now.FogDensity;
}

}  // namespace VEK::Pelora
