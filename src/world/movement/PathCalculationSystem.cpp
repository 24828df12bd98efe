/*
 * Finds one character's path, either in a single call or as a search that advances a limited
 * number of iterations per frame. An engaged _query means a search is running, and _status holds
 * the result of its latest step. Both ways end in SetPath, which stores the path and then calls
 * back.
 */
#include "world/movement/PathCalculationSystem.h"

#include "engine/core/Clock.h"
#include "world/movement/PathUtils.h"

namespace VEK::Pelora {

void PathCalculationSystem::Describe(Type<PathCalculationSystem>& type) {
    type.Field("_pathUpdateFrequency", &PathCalculationSystem::_pathUpdateFrequency)
        .Field("_calculationType", &PathCalculationSystem::_calculationType)
        .Field("_iterationsPerUpdate", &PathCalculationSystem::_iterationsPerUpdate)
        .Field("_sourceTransform", &PathCalculationSystem::_sourceTransform);
}

void PathCalculationSystem::UpdatePath(Vector3 targetPosition, Callback<> onCalculationComplete) {
    _onCalculationComplete = std::move(onCalculationComplete);
    _end = targetPosition;
    // Without this, UpdatePathQuery would finish the old search and spend the new callback on its
    // corridor.
    _query.reset();
    UpdatePathQuery();
}

void PathCalculationSystem::ResetPath() {
    _onCalculationComplete = nullptr;
    _query.reset();
    _path.clear();
}

void PathCalculationSystem::OnFrame() {
    if (IsSearching() && Clock::Time() > _pathUpdateTime) UpdatePathQuery();
    if (IsSearching()) UpdateFindPath();
}

void PathCalculationSystem::UpdatePathQuery() {
    // With a frequency of 0.25, a search begun at 10.0 is restarted on the first frame after
    // 10.25.
    _pathUpdateTime = Clock::Time() + _pathUpdateFrequency;
    if (IsSearching()) EndFindPath();
    _start = _sourceTransform->Position();
    if (_calculationType == PathCalculationType::NavMeshQueryAsync) {
        BeginFindPath();
    } else {
        SetPath(NavigationQuery::CalculatePath(_start, _end));
    }
}

void PathCalculationSystem::BeginFindPath() {
    NavigationQuery& query = _query.emplace(kMaxlength);
    const Vector3 extents(kExtentsMagnitude);
    _status = query.BeginFindPath(query.MapLocation(_start, extents), query.MapLocation(_end, extents));
    UpdateFindPath();
}

void PathCalculationSystem::UpdateFindPath() {
    int iterationsPerformed = 0;
    if (StatusUtils::IsInProgress(_status)) _status = _query->UpdateFindPath(_iterationsPerUpdate, iterationsPerformed);
    if (StatusUtils::IsSuccess(_status)) EndFindPath();
    if (StatusUtils::IsFailure(_status)) _query.reset();
}

void PathCalculationSystem::EndFindPath() {
    const std::vector<PolygonId> corridor = _query->EndFindPath(kMaxlength);
    std::vector<Vector3> corners;
    for (const PathCorner& corner : PathUtils::FindStraightPath(*_query, _start, _end, corridor, kMaxlength)) {
        corners.push_back(corner.location.position);
    }
    // Released before SetPath, so a callback that starts another search does not have it discarded
    // here.
    _query.reset();
    SetPath(std::move(corners));
}

void PathCalculationSystem::SetPath(std::vector<Vector3> corners) {
    // An empty result keeps the previous path and leaves the callback waiting.
    if (corners.empty()) return;
    _path = std::move(corners);
    _targetPosition = _path.back();
    ++_pathsSet;
    // The member is emptied before the call, so the callback can itself request a path and store a
    // new callback.
    std::exchange(_onCalculationComplete, nullptr)();
}

}  // namespace VEK::Pelora
