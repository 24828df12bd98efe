#pragma once

#include "engine/core/Math.h"

namespace Engine {

struct Particle {
    /// In the world, or in the system's object if it has `isLocal`.
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0;
    float remainingLifetime = 0;
    float size = 1;
    /// Degrees, and degrees a second.
    float rotation = 0;
    float spin = 0;
    Color color = Color::White();
};

}  // namespace Engine
