#pragma once

#include "engine/core/Math.h"

// An entity's place in the world. Nothing copies these from or to a scene object by itself.

namespace Engine {

struct Translation {
    Vector3 Value{0};
};

struct Rotation {
    Quaternion Value{1, 0, 0, 0};
};

struct Scale {
    Vector3 Value{1};
};

/// Follows the three records above at the end of each transform phase.
struct LocalToWorld {
    Matrix4 Value{1};
};

}  // namespace Engine
