#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/NavigationTypes.h"

class dtNavMeshQuery;

namespace Engine {

class NavigationMesh;

/// Questions to the navigation mesh that is active when the query is made, and one search that may span frames.
/// With no mesh, nothing maps and every search fails.
class NavigationQuery {
public:
    /// The ends of the edge between two polygons.
    struct Portal {
        Vector3 left;
        Vector3 right;
    };

    /// A search visits at most `nodeLimit` polygons.
    explicit NavigationQuery(int nodeLimit);
    /// Asks `mesh` instead of the active one.
    NavigationQuery(std::shared_ptr<const NavigationMesh> mesh, int nodeLimit);
    ~NavigationQuery();

    /// The nearest point of the mesh within a box around the position; its polygon is 0 when there is none.
    NavigationLocation MapLocation(Vector3 position, Vector3 halfExtents) const;
    /// The position clamped to the polygon, height included.
    NavigationLocation CreateLocation(Vector3 position, PolygonId polygon) const;
    bool IsValid(PolygonId polygon) const;
    PolygonType GetPolygonType(PolygonId polygon) const;
    /// None unless the polygons are neighbours.
    std::optional<Portal> GetPortalPoints(PolygonId from, PolygonId to) const;

    /// An unreachable goal and a full node pool are successes whose corridor ends nearest the goal.
    PathStatus BeginFindPath(const NavigationLocation& start, const NavigationLocation& end);
    PathStatus UpdateFindPath(int maxIterations, int& iterationsPerformed);
    /// Ends the search, finished or not. The corridor leads from the start to the best polygon so far; it is empty
    /// when the search failed.
    std::vector<PolygonId> EndFindPath(int maxLength);

    /// A whole search at once: the corners from the start to the reachable point nearest the end, or none.
    static std::vector<Vector3> CalculatePath(Vector3 start, Vector3 end);
    /// The point nearest `goal` that a walk from `start` can end at, by a whole search; none when the start or the goal
    /// is further than `reach` from the mesh in some direction.
    std::optional<Vector3> FindReachablePoint(Vector3 start, Vector3 goal, Vector3 reach);

private:
    /// The corridor towards the polygon of `to`, by a whole search; empty when it fails.
    std::vector<PolygonId> FindWholePath(const NavigationLocation& from, const NavigationLocation& to, int maxLength);

    std::shared_ptr<const NavigationMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    int _nodeLimit = 0;
    bool _isSearching = false;
};

}  // namespace Engine
