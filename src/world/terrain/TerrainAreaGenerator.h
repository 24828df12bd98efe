#pragma once

#include "engine/core/Callback.h"
#include "world/terrain/TerrainArea.h"

namespace Engine {
class Mesh;
class Material;
class NavigationSurface;
}  // namespace Engine

namespace VEK::Pelora {

/// Turns a terrain's paint into its grid of areas, and into volumes for the navigation baker. The packer runs it.
class TerrainAreaGenerator : public Component {
public:
    static constexpr int kDefaultSize = 128;
    static constexpr const char* kVolumeHolderName = "TerrainAreaGenerator-VolumeHolder";
    static constexpr float kPaddingHeight = 1;
    static constexpr float kRaycastHeightOffset = 1000;

    struct Step {
        std::string name;
        Callback<> run;
    };

    static void Describe(Type<TerrainAreaGenerator>& type);

    /// The steps of a whole generation, in order; it runs none of them.
    std::vector<Step> Generate();
    /// Shows, or stops showing, every cell that is not of the default area as a coloured box.
    void VisualizeToggle();

    /// Finds each layer's area, and gives the navigation surface the areas' costs.
    void InitAreas();
    /// Lists each cell under the area of its main layer, unless that is the surface's default.
    void GetAreas();
    void UpdateNavMesh();
    void UpdateTerrainAreaData();
    void SaveNavMesh() { DestroyVolumeHolder(); }

    void SetTerrainAreaData(Ref<TerrainAreaData> data) { _terrainAreaData = std::move(data); }
    /// False when all areas are equally good to walk on, so that volumes would only cut the mesh into more polygons.
    bool AreasChangePaths() const;

private:
    void OnStarted() override;

    glm::ivec2 PositionFromIndex(int index) const { return {index % _width, index / _width}; }
    int IndexFromPosition(glm::ivec2 cell) const { return cell.x + _width * cell.y; }
    std::size_t GetMainLayer(glm::ivec2 cell) const;
    std::pair<float, float> GetInterpolatedHeightRange(glm::ivec2 cell) const;

    /// Fills a new volume holder with an object of each listed cell's size, except under hand-placed modifiers.
    void IterateAreas(const Callback<void(SceneObject&, NavMeshAreaIndex)>& setUp);
    void VisualizeAreas();
    Ref<SceneObject> GetVolumeHolder() const;
    Ref<SceneObject> InitVolumeHolder() const;
    void DestroyVolumeHolder() const;

    Ref<Terrain> _terrain;
    std::vector<Ref<TerrainArea>> _terrainAreas;
    Ref<NavigationSurface> _navMeshSurface;
    Ref<TerrainAreaData> _terrainAreaData;
    int _width = kDefaultSize;
    int _height = kDefaultSize;

    /// By layer, the position of its area in `_terrainAreas` and `_areaMaps`.
    std::vector<std::size_t> _layerToArea;
    std::vector<AreaMap> _areaMaps;
    Owned<Mesh> _cube;
    std::map<NavMeshAreaIndex, Owned<Material>> _materials;
};

}  // namespace VEK::Pelora
