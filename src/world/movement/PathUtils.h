#pragma once

#include "app/api/Pelora.h"
#include "engine/navigation/NavigationQuery.h"

namespace VEK::Pelora {

namespace StatusUtils {

inline bool IsInProgress(PathStatus status) {
    return status == PathStatus::InProgress;
}
inline bool IsSuccess(PathStatus status) {
    return status == PathStatus::Success;
}
inline bool IsFailure(PathStatus status) {
    return status == PathStatus::Failure;
}

}  // namespace StatusUtils

namespace GeometryUtils {

/// The points at which the lines through p0, p1 and through q0, q1 come closest; false when they are parallel.
bool SegmentSegmentCPA(Vector3& c0, Vector3& c1, Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1);

}  // namespace GeometryUtils

enum class StraightPathFlags { None = 0, Start = 1, End = 2, OffMeshConnection = 4 };

struct PathCorner {
    NavigationLocation location;
    StraightPathFlags flags = StraightPathFlags::None;
    /// -1 where the path bends round something on its left, 1 on its right.
    float vertexSide = 0;
};

namespace PathUtils {

inline float Perp2D(Vector3 u, Vector3 v) {
    return u.z * v.x - u.x * v.z;
}

/// Pulls a string through the corridor, from the start to the end. Empty when the corridor is not sound.
std::vector<PathCorner> FindStraightPath(const NavigationQuery& query, Vector3 startPos, Vector3 endPos,
                                         const std::vector<PolygonId>& path, std::size_t maxStraightPath);

}  // namespace PathUtils

}  // namespace VEK::Pelora
