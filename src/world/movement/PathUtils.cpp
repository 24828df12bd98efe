/*
 * Turns a corridor of polygons into the corners of a taut path, using a funnel that narrows from
 * portal to portal. When one side of the funnel crosses the other, the crossed side's end becomes
 * a corner and the funnel starts again from there. RetracePortals then appends that corner,
 * preceded by points where the polygon type changes.
 */
#include "world/movement/PathUtils.h"

namespace VEK::Pelora {
namespace {

/// One edge of the funnel: from the apex to a portal's end, and the polygon behind that portal.
struct FunnelSide {
    Vector3 direction;
    std::size_t index = 0;
};

/// Adds a corner wherever the kind of polygon changes on the way to `termPos`, and then that point.
void RetracePortals(const NavigationQuery& query, const std::vector<PolygonId>& path, std::size_t startIndex,
                    std::size_t endIndex, Vector3 termPos, std::vector<PathCorner>& corners) {
    const auto add = [&](Vector3 position, PolygonId polygon) {
        const bool isLink = query.GetPolygonType(polygon) == PolygonType::OffMeshConnection;
        corners.push_back({query.CreateLocation(position, polygon),
                           isLink ? StraightPathFlags::OffMeshConnection : StraightPathFlags::None});
    };
    // Indices 0 to 3 test the pairs 0-1 and 1-2. Each crossing is measured from the last corner
    // added, so the list must not be empty if the loop runs.
    for (std::size_t k = startIndex; k + 1 < endIndex; ++k) {
        if (query.GetPolygonType(path[k]) == query.GetPolygonType(path[k + 1])) continue;
        const NavigationQuery::Portal portal = query.GetPortalPoints(path[k], path[k + 1]).value();
        Vector3 onPortal;
        Vector3 onPath;
        GeometryUtils::SegmentSegmentCPA(onPortal, onPath, portal.left, portal.right, corners.back().location.position,
                                         termPos);
        add(onPortal, path[k + 1]);
    }
    add(termPos, path[endIndex]);
}

}  // namespace

bool GeometryUtils::SegmentSegmentCPA(Vector3& c0, Vector3& c1, Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1) {
    const Vector3 u = p1 - p0;
    const Vector3 v = q1 - q0;
    const Vector3 w = p0 - q0;
    const float a = glm::dot(u, u), b = glm::dot(u, v), c = glm::dot(v, v), d = glm::dot(u, w), e = glm::dot(v, w);
    const float den = a * c - b * b;
    // Parallel lines have no single closest pair, so p0 is kept and matched with a point on the
    // other line. A zero b here means that a segment has no length, and q0 is used.
    const float parallelT = b != 0 ? d / b : 0;
    // The factors are not clamped to 0..1, so the points may lie beyond the ends of the segments.
    c0 = p0 + u * (den != 0 ? (b * e - c * d) / den : 0);
    c1 = q0 + v * (den != 0 ? (a * e - b * d) / den : parallelT);
    return den != 0;
}

std::vector<PathCorner> PathUtils::FindStraightPath(const NavigationQuery& query, Vector3 startPos, Vector3 endPos,
                                                    const std::vector<PolygonId>& path, std::size_t maxStraightPath) {
    if (path.empty() || !query.IsValid(path.front())) return {};
    std::vector<PathCorner> corners{{query.CreateLocation(startPos, path.front()), StraightPathFlags::Start}};
    // The string must stay inside the corridor, also when the wanted ends lie outside it.
    Vector3 apex = corners.front().location.position;
    endPos = query.CreateLocation(endPos, path.back()).position;

    std::size_t apexIndex = 0;
    FunnelSide left;
    FunnelSide right;
    for (std::size_t i = 1; i <= path.size() && corners.size() < maxStraightPath; ++i) {
        // The pass after the last polygon treats the end as a portal of no width. Three polygons
        // give two real portals and then this one.
        const auto portal =
            i < path.size() ? query.GetPortalPoints(path[i - 1], path[i]) : NavigationQuery::Portal{endPos, endPos};
        if (!portal) return {};
        Vector3 vl = portal->left - apex;
        Vector3 vr = portal->right - apex;
        // Perp2D is positive when the second vector lies towards +x from a first one along +z:
        // (0,0,1) and (1,0,0) give 1. Swapping keeps vr on that side of vl, whatever order the
        // portal's ends came in.
        if (Perp2D(vl, vr) < 0) std::swap(vl, vr);

        const bool closesLeft = Perp2D(left.direction, vr) < 0;
        if (closesLeft || Perp2D(right.direction, vl) > 0) {
            const FunnelSide side = closesLeft ? left : right;
            apex += side.direction;
            RetracePortals(query, path, apexIndex, side.index, apex, corners);
            corners.back().vertexSide = closesLeft ? -1 : 1;
            // The loop's increment resumes at the portal after the corner's own, even if later
            // portals were already examined.
            i = apexIndex = side.index;
            // Zero directions make each Perp2D test yield 0, so the next portal cannot close the
            // funnel and sets both sides.
            left = right = {};
            continue;
        }
        if (Perp2D(left.direction, vl) >= 0) left = {vl, i};
        if (Perp2D(right.direction, vr) <= 0) right = {vr, i};
    }

    // Avoids a doubled end point. If that removes the sole corner, the start index of path.size()
    // skips the retrace loop, which would otherwise read the back of an empty list.
    if (Approximately(corners.back().location.position, endPos)) corners.pop_back();
    RetracePortals(query, path, corners.empty() ? path.size() : apexIndex, path.size() - 1, endPos, corners);
    corners.back().flags = StraightPathFlags::End;
    // One retrace can add several corners, so the loop's own limit is not enough. Cutting here can
    // remove the corner flagged End.
    corners.resize(std::min(corners.size(), maxStraightPath));
    return corners;
}

}  // namespace VEK::Pelora
