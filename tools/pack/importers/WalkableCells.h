#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/BakedNavigation.h"

namespace Pack {

/// The shapes of a scene that characters walk on and around, in world space.
struct WalkableGeometry {
    struct Shape {
        std::vector<Engine::Vector3> triangles;  ///< Three corners each, in either winding.
        int area = 0;
        bool isSolid = false;  ///< Convex and closed, so that nobody can stand inside.
    };

    /// An upright prism that gives its area to the ground within it.
    struct Volume {
        std::vector<Engine::Vector3> outline;
        float bottom = 0;
        float top = 0;
        int area = 0;
    };

    std::vector<Shape> shapes;
    std::vector<Volume> volumes;  ///< Later ones win.
};

/// Finds where an agent can stand. The origin of the settings is chosen here. Throws when that is nowhere.
Engine::BakedNavigation FindWalkableCells(const WalkableGeometry& geometry, Engine::BakedNavigation::Settings settings);

}  // namespace Pack
