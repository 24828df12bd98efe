/*
 * Answers questions about points, polygons and paths through Detour, with one sliced search at a
 * time per query. A search runs through BeginFindPath, UpdateFindPath and EndFindPath in that
 * order; _isSearching keeps the last two away from _query, which is null without a mesh. The
 * whole-search helpers run these steps in one go, then turn the resulting corridor of polygons
 * into corners or an end point.
 */
#include "engine/navigation/NavigationQuery.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/core/Global.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationMesh.h"

namespace Engine {
namespace {

constexpr int kOneShotNodes = 2048;
constexpr int kOneShotCorners = 256;
constexpr float kOneShotReach = 10;

// Detour sets detail bits beside the main one, such as partial result or out of nodes. With them a
// success would not compare equal to PathStatus::Success, so they are dropped.
PathStatus WithoutDetails(dtStatus status) {
    if (dtStatusFailed(status)) return PathStatus::Failure;
    return dtStatusInProgress(status) ? PathStatus::InProgress : PathStatus::Success;
}

// The index wraps so that the last edge closes the polygon: with 5 vertices, index 5 reads vertex
// 0 again.
Vector3 Corner(const dtMeshTile& tile, const dtPoly& polygon, int index) {
    const float* vertex = &tile.verts[3 * std::size_t{polygon.verts[index % polygon.vertCount]}];
    return {vertex[0], vertex[1], vertex[2]};
}

}  // namespace

NavigationQuery::NavigationQuery(int nodeLimit) : NavigationQuery(Global<Navigation>().ActiveMesh(), nodeLimit) {}

NavigationQuery::NavigationQuery(std::shared_ptr<const NavigationMesh> mesh, int nodeLimit) : _mesh(std::move(mesh)) {
    if (!_mesh) return;
    // Four nodes give the hash table one bucket; three would round down to none.
    _nodeLimit = std::max(nodeLimit, 4);
    _query = std::make_unique<dtNavMeshQuery>();
    // The node pool's hash table has a quarter as many buckets as nodes.
    if (dtStatusFailed(_query->init(&_mesh->Polygons(), _nodeLimit))) {
        throw std::invalid_argument("A navigation query cannot have that many nodes");
    }
}

NavigationQuery::~NavigationQuery() = default;

NavigationLocation NavigationQuery::MapLocation(Vector3 position, Vector3 halfExtents) const {
    // Starts as the asked position with polygon 0, which is what the caller gets when there is no
    // mesh or nothing lies within the box.
    NavigationLocation location{position, 0};
    if (_query) {
        _query->findNearestPoly(&position.x, &halfExtents.x, &_mesh->Costs(), &location.polygon, &location.position.x);
    }
    return location;
}

NavigationLocation NavigationQuery::CreateLocation(Vector3 position, PolygonId polygon) const {
    NavigationLocation location{position, polygon};
    // A valid polygon implies a mesh, and a mesh implies _query, so the call on the right cannot
    // meet a null pointer.
    if (!IsValid(polygon) ||
        dtStatusFailed(_query->closestPointOnPoly(polygon, &position.x, &location.position.x, nullptr))) {
        return {position, 0};
    }
    return location;
}

bool NavigationQuery::IsValid(PolygonId polygon) const {
    return _mesh && _mesh->Polygons().isValidPolyRef(polygon);
}

PolygonType NavigationQuery::GetPolygonType(PolygonId polygon) const {
    // An invalid polygon has no connection either, and so is reported as Ground.
    const bool isLink = _mesh && _mesh->Polygons().getOffMeshConnectionByRef(polygon);
    return isLink ? PolygonType::OffMeshConnection : PolygonType::Ground;
}

std::optional<NavigationQuery::Portal> NavigationQuery::GetPortalPoints(PolygonId from, PolygonId to) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    // IsValid comes first because it also rules out a null _mesh, which the next call
    // dereferences.
    if (!IsValid(to) || dtStatusFailed(_mesh->Polygons().getTileAndPolyByRef(from, &tile, &polygon))) return {};

    // A polygon's links form a list threaded through the tile's link array by index.
    for (unsigned int i = polygon->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
        const dtLink& link = tile->links[i];
        if (link.ref != to) continue;
        const Vector3 left = Corner(*tile, *polygon, link.edge);
        const Vector3 right = Corner(*tile, *polygon, link.edge + 1);
        // Across a tile border the neighbour may share only a part of the edge, given in 255ths.
        const bool crossesTiles = link.side != 0xff;
        if (!crossesTiles) return Portal{left, right};
        // Part 0 is the left end and 255 the right; 51 lies a fifth of the way along.
        const auto along = [&](unsigned char part) { return left + (right - left) * (static_cast<float>(part) / 255); };
        return Portal{along(link.bmin), along(link.bmax)};
    }
    return {};
}

PathStatus NavigationQuery::BeginFindPath(const NavigationLocation& start, const NavigationLocation& end) {
    // Starting anew replaces an earlier search. With an invalid end the flag turns false, so later
    // updates fail at once and EndFindPath returns nothing.
    _isSearching = IsValid(start.polygon) && IsValid(end.polygon);
    if (!_isSearching) return PathStatus::Failure;
    return WithoutDetails(
        _query->initSlicedFindPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &_mesh->Costs()));
}

PathStatus NavigationQuery::UpdateFindPath(int maxIterations, int& iterationsPerformed) {
    iterationsPerformed = 0;
    if (!_isSearching) return PathStatus::Failure;
    return WithoutDetails(_query->updateSlicedFindPath(maxIterations, &iterationsPerformed));
}

std::vector<PolygonId> NavigationQuery::EndFindPath(int maxLength) {
    // The flag is cleared before anything can fail, so a search gives its corridor at most once,
    // and even a useless maxLength ends it.
    if (!std::exchange(_isSearching, false) || maxLength <= 0) return {};
    std::vector<PolygonId> corridor(static_cast<std::size_t>(maxLength));
    int length = 0;
    if (dtStatusFailed(_query->finalizeSlicedFindPath(corridor.data(), &length, maxLength))) return {};
    corridor.resize(static_cast<std::size_t>(length));
    return corridor;
}

std::vector<Vector3> NavigationQuery::CalculatePath(Vector3 start, Vector3 end) {
    // A query of its own leaves searches under way in other queries alone.
    NavigationQuery query(kOneShotNodes);
    const NavigationLocation from = query.MapLocation(start, Vector3(kOneShotReach));
    const NavigationLocation to = query.MapLocation(end, Vector3(kOneShotReach));
    const std::vector<PolygonId> corridor = query.FindWholePath(from, to, kOneShotNodes);
    if (corridor.empty()) return {};

    // The corridor may stop short of the goal's polygon. Clamping the goal to the last polygon
    // reached gives the straight path an end that lies within the corridor.
    const Vector3 reachable = query.CreateLocation(to.position, corridor.back()).position;
    std::vector<Vector3> corners(kOneShotCorners);
    int count = 0;
    // Pulls the path tight through the corridor's portals. If this fails before writing a corner,
    // count stays 0 and the result is empty, like any other failure.
    query._query->findStraightPath(&from.position.x, &reachable.x, corridor.data(), static_cast<int>(corridor.size()),
                                   &corners.front().x, nullptr, nullptr, &count, kOneShotCorners);
    corners.resize(static_cast<std::size_t>(count));
    return corners;
}

// Runs on this query's own search state, so it discards a search still in progress here.
std::optional<Vector3> NavigationQuery::FindReachablePoint(Vector3 start, Vector3 goal, Vector3 reach) {
    const NavigationLocation from = MapLocation(start, reach);
    const NavigationLocation to = MapLocation(goal, reach);
    // A corridor has no more polygons than the search has nodes, so this length does not cut it
    // short.
    const std::vector<PolygonId> corridor = FindWholePath(from, to, _nodeLimit);
    if (corridor.empty()) return std::nullopt;
    return CreateLocation(to.position, corridor.back()).position;
}

std::vector<PolygonId> NavigationQuery::FindWholePath(const NavigationLocation& from, const NavigationLocation& to,
                                                      int maxLength) {
    int iterations = 0;
    // A start and an end in the same polygon succeed at once, with nothing left to update.
    // EndFindPath still has to fetch the corridor.
    if (BeginFindPath(from, to) == PathStatus::InProgress) UpdateFindPath(INT_MAX, iterations);
    return EndFindPath(maxLength);
}

}  // namespace Engine
