#pragma once

#include <vector>

#include "app/api/Pelora.h"
#include "engine/scene/DataAsset.h"

namespace VEK::Pelora {

struct EnvironmentSettings {
    static void Describe(Type<EnvironmentSettings>& type);

    Color SunColor{250 / 255.0f, 245 / 255.0f, 235 / 255.0f};
    float SunIntensity = 1.6f;
    Color AmbientColor{66 / 255.0f, 112 / 255.0f, 202 / 255.0f};
    float AmbientIntensity = 0;
    Color FogColor{138 / 255.0f, 200 / 255.0f, 241 / 255.0f};
    float FogDensity = 0.01f;
};

struct DaytimeEnvironmentSettings : EnvironmentSettings {
    static void Describe(Type<DaytimeEnvironmentSettings>& type);

    /// From 0 to 24: when these settings apply exactly.
    float Hour = 0;
};

/// The light of a whole day.
class ScriptableDaytimeEnvironmentSettings : public DataAsset {
public:
    static void Describe(Type<ScriptableDaytimeEnvironmentSettings>& type);

    /// Between the two keys around that hour. The last key blends toward the first until hour 24; before the first key,
    /// that one holds.
    EnvironmentSettings At(float hour) const;
    /// The elevation follows a half sine over the day, and the azimuth turns evenly.
    Quaternion SunRotationAt(float dayTime) const;

    Vector2 SunRotationMultiplier{44, 360};
    Vector2 SunRotationOffset{20, -170};
    /// Not read by the client.
    float SunTimeOffset = 0.354f;
    /// At least one, by rising hour.
    std::vector<DaytimeEnvironmentSettings> DaytimeSettings;

private:
    void CheckKeys(ContentCheck& check) const;
};

}  // namespace VEK::Pelora
