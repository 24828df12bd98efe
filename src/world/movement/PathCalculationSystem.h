#pragma once

#include "app/api/Pelora.h"
#include "engine/core/Callback.h"
#include "engine/navigation/NavigationQuery.h"
#include "engine/scene/Component.h"

namespace VEK::Pelora {

enum class PathCalculationType { NavMeshCalculatePathSync, NavMeshQueryAsync };

/// The path finder of one character. A search that spans frames starts again from where the character is by then.
class PathCalculationSystem : public Component {
public:
    /// Of the corridor, the node pool and the path.
    static constexpr int kMaxlength = 100;
    static constexpr int kIterationsPerUpdate = 1024;
    /// How far a start or target may lie from the navigation mesh, along each axis.
    static constexpr float kExtentsMagnitude = 10;

    static void Describe(Type<PathCalculationSystem>& type);

    /// The callback is called once, when a path is set, which may be at once. A failed search does not call it.
    void UpdatePath(Vector3 targetPosition, Callback<> onCalculationComplete);
    void ResetPath();

    /// Empty when there is none.
    const std::vector<Vector3>& Path() const { return _path; }
    /// The end of the last path.
    Vector3 TargetPosition() const { return _targetPosition; }
    bool IsSearching() const { return _query.has_value(); }
    /// Grows with every path, also with the one that a restarted search brings after the callback.
    int PathsSet() const { return _pathsSet; }

private:
    void OnFrame() override;
    void UpdatePathQuery();
    void BeginFindPath();
    void UpdateFindPath();
    void EndFindPath();
    void SetPath(std::vector<Vector3> corners);

    float _pathUpdateFrequency = 0.25f;
    PathCalculationType _calculationType = PathCalculationType::NavMeshQueryAsync;
    int _iterationsPerUpdate = kIterationsPerUpdate;
    Ref<SceneObject> _sourceTransform;

    std::vector<Vector3> _path;
    Vector3 _targetPosition;
    int _pathsSet = 0;
    Callback<> _onCalculationComplete;
    double _pathUpdateTime = 0;
    std::optional<NavigationQuery> _query;
    PathStatus _status = PathStatus::Failure;
    Vector3 _start;
    Vector3 _end;
};

}  // namespace VEK::Pelora
