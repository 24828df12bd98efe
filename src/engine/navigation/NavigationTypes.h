#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// Areas are numbered from 0. These two have a fixed meaning; the others differ only by their cost.
constexpr int kWalkableArea = 0;
constexpr int kNotWalkableArea = 1;
constexpr int kAreaCount = 16;

/// Names a polygon until its part of the mesh is carved again; 0 names none.
using PolygonId = std::uint32_t;

struct NavigationLocation {
    Vector3 position{0};
    PolygonId polygon = 0;
};

enum class PolygonType { Ground, OffMeshConnection };

/// One bit each, with no detail bits, so that a status can be compared whole.
enum class PathStatus : std::int32_t { InProgress = 1 << 29, Success = 1 << 30, Failure = INT32_MIN };

/// How hard a character tries to keep clear of others.
enum class ObstacleAvoidance { None, Low, Medium, Good, High };

}  // namespace Engine
