#pragma once

#include <cstddef>

namespace Engine {

/// What one picture cost.
struct DrawStats {
    void CountCall(size_t triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }

    size_t drawCalls = 0;
    /// With those drawn into the shadow map.
    size_t triangles = 0;
    size_t shadowTriangles = 0;
};

}  // namespace Engine
