#pragma once

#include "engine/core/Math.h"

namespace Engine {

template <class T>
class Type;

/// The light and air of the whole world; reached as `Global<Atmosphere>()`. Colours are sRGB.
struct Atmosphere {
    static void Describe(Type<Atmosphere>& type);

    /// The light in the shade. Undersides get less of it, and warmer.
    Color ambientColor{0.66f, 0.70f, 0.80f, 1};
    float ambientIntensity = 1;
    /// Also the sky at the horizon, so that the far ground melts into it.
    Color fogColor{0.74f, 0.86f, 0.94f, 1};
    float fogDensity = 0.01f;
    /// Nearer than this the air is clear.
    float fogStart = 35;
    /// The sky overhead is the fog colour times this, and so darkens with it at night.
    Color skyTint{0.45f, 0.70f, 1, 1};
};

/// The sun of one picture. The default one is dark.
struct Sunshine {
    /// The way the light travels.
    Vector3 direction{0, -1, 0};
    Color color{0, 0, 0, 1};
    float intensity = 0;
    /// From 0, no shadows, to 1.
    float shadowStrength = 0;
    float shadowDistance = 0;
};

}  // namespace Engine
