/*
 * Holds the light of a day as keys sorted by hour and computes the values between them. At finds
 * the key that governs an hour and blends it with its successor, while the sun's rotation comes
 * from a formula and ignores the keys. The search relies on the order that CheckKeys demands.
 */
#include "world/daytime/EnvironmentSettings.h"

#include <algorithm>
#include <cmath>

#include "world/api/IGameCalendarService.h"

namespace VEK::Pelora {

void EnvironmentSettings::Describe(Type<EnvironmentSettings>& type) {
    type.Field("SunColor", &EnvironmentSettings::SunColor)
        .Field("SunIntensity", &EnvironmentSettings::SunIntensity)
        .Field("AmbientColor", &EnvironmentSettings::AmbientColor)
        .Field("AmbientIntensity", &EnvironmentSettings::AmbientIntensity)
        .Field("FogColor", &EnvironmentSettings::FogColor)
        .Field("FogDensity", &EnvironmentSettings::FogDensity);
}

void DaytimeEnvironmentSettings::Describe(Type<DaytimeEnvironmentSettings>& type) {
    type.Base<EnvironmentSettings>().Field("Hour", &DaytimeEnvironmentSettings::Hour);
}

void ScriptableDaytimeEnvironmentSettings::Describe(Type<ScriptableDaytimeEnvironmentSettings>& type) {
    using Self = ScriptableDaytimeEnvironmentSettings;
    type.Field("SunRotationMultiplier", &Self::SunRotationMultiplier)
        .Field("SunRotationOffset", &Self::SunRotationOffset)
        .Field("SunTimeOffset", &Self::SunTimeOffset)
        .Field("DaytimeSettings", &Self::DaytimeSettings)
        .Check(&Self::CheckKeys);
}

EnvironmentSettings ScriptableDaytimeEnvironmentSettings::At(float hour) const {
    // With keys at 6, 12 and 20, hour 13 stops at index 1 and hour 22 at index 2. Hour 3 stays at
    // index 0, as the first key is never compared.
    std::size_t index = 0;
    while (index + 1 < DaytimeSettings.size() && hour >= DaytimeSettings[index + 1].Hour) ++index;
    // Throws if there are no keys, before anything below indexes the list.
    const DaytimeEnvironmentSettings& from = DaytimeSettings.at(index);
    const bool isLast = index + 1 == DaytimeSettings.size();
    const DaytimeEnvironmentSettings& to = DaytimeSettings[isLast ? 0 : index + 1];
    // The last key's span ends at midnight, not at the first key's hour: from a key at 20, hour 22
    // gives t = 0.5.
    const float t = InverseLerp(from.Hour, isLast ? IGameCalendarService::kHoursPerDay : to.Hour, hour);
    return {Lerp(from.SunColor, to.SunColor, t),         Lerp(from.SunIntensity, to.SunIntensity, t),
            Lerp(from.AmbientColor, to.AmbientColor, t), Lerp(from.AmbientIntensity, to.AmbientIntensity, t),
            Lerp(from.FogColor, to.FogColor, t),         Lerp(from.FogDensity, to.FogDensity, t)};
}

Quaternion ScriptableDaytimeEnvironmentSettings::SunRotationAt(float dayTime) const {
    // With the default values, noon gives an elevation of 1 * 44 + 20 = 64 and an azimuth of 0.5 *
    // 360 - 170 = 10 degrees.
    return FromEuler({Vector2(std::sin(dayTime * kPi), dayTime) * SunRotationMultiplier + SunRotationOffset, 0});
}

void ScriptableDaytimeEnvironmentSettings::CheckKeys(ContentCheck& check) const {
    if (DaytimeSettings.empty() || !std::ranges::is_sorted(DaytimeSettings, {}, &DaytimeEnvironmentSettings::Hour)) {
        check.Fail("DaytimeSettings needs at least one key, and its hours must rise");
    }
}

}  // namespace VEK::Pelora
