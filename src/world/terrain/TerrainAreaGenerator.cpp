/*
 * Gives each cell of a grid over the terrain the area whose paint covers most of it, and turns the
 * result into navigation volumes, a data asset or coloured boxes. `InitAreas` and then `GetAreas`
 * must run first, because they fill the tables that the other steps read. The volumes and the
 * boxes come from the same walk over the listed cells and stand under one named holder, which is
 * remade for each use. A cell's index depends on the width, so the width must not change between
 * listing the cells and using them.
 */
#include "world/terrain/TerrainAreaGenerator.h"

#include <algorithm>

#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "world/terrain/IndexColor.h"

namespace VEK::Pelora {
namespace {

/// The first of the greatest.
std::size_t Strongest(const Terrain::Weights& weights) {
    return static_cast<std::size_t>(std::ranges::max_element(weights) - weights.begin());
}

/// How much of a texel counts for a cell that covers texels from `start` to `end`.
float ShareOf(int texel, float start, float end) {
    const auto at = static_cast<float>(texel);
    // Each factor takes off what lies outside one end of the cell. For a cell from 1.5 to 3.25,
    // texel 1 counts 0.5, texel 2 counts 1 and texel 3 counts 0.25.
    return (1 - std::max(start - at, 0.0f)) * (1 - std::max(at + 1 - end, 0.0f));
}

/// The shapes of the modifiers and volumes that were placed by hand.
std::vector<CollisionShape> AddNavMeshModifierColliders(const Ref<SceneObject>& terrain) {
    const Ref<Scene> scene = terrain->GetScene();
    std::vector<CollisionShape> shapes;
    // An object that is in no scene is searched from its own root instead.
    for (const Ref<SceneObject>& root : scene ? scene->Roots() : std::vector{terrain->Root()}) {
        for (const auto& modifier : root->GetComponentsInChildren<NavigationModifier>()) {
            const auto collider = modifier->GetComponent<Collider>();
            if (collider && !modifier->ignore) shapes.push_back(collider->WorldShape());
        }
        for (const auto& volume : root->GetComponentsInChildren<NavigationVolume>()) {
            const SceneObject& object = *volume->GetSceneObject();
            // The absolute value keeps the box valid on a mirrored object: a size of 4 at scale -2
            // gives a half extent of 4.
            shapes.push_back({CollisionShape::Kind::Box, object.TransformPoint(volume->center), object.Rotation(),
                              glm::abs(volume->size * object.WorldScale()) / 2.0f});
        }
    }
    return shapes;
}

// Builds a cube of side 1 around the origin, so an object's scale is also the size of its box.
// Corners are not shared between triangles, because each face needs its own normal; that makes 36
// of them.
Owned<Mesh> MakeCube() {
    MeshGeometry cube;
    for (const Vector3& normal : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) {
        // Rotating the normal's components gives a vector at right angles to it, and the cross
        // product gives the second one. For the normal (1, 0, 0), `u` is (0, 0, 1) and `v` is (0,
        // -1, 0), so the first corner lands at (0.5, 0.5, -0.5).
        const Vector3 u(normal.y, normal.z, normal.x);
        const Vector3 v = glm::cross(normal, u);
        for (const Vector3& corner : {-u - v, u - v, u + v, -u - v, u + v, v - u}) {
            cube.indices.push_back(static_cast<std::uint32_t>(cube.positions.size()));
            cube.positions.push_back((normal + corner) / 2.0f);
            cube.normals.push_back(normal);
        }
    }
    return MakeOwned<Mesh>(std::move(cube));
}

template <class T>
void FindWhenMissing(Ref<T>& reference) {
    // A reference set in the content wins; the scene is searched only for an empty one.
    if (!reference) reference = Scenes::Get().FindComponent<T>();
    if (!reference) throw MissingObjectError("TerrainAreaGenerator - " + TypeNameOf<T>() + " null");
}

}  // namespace

void TerrainAreaGenerator::Describe(Type<TerrainAreaGenerator>& type) {
    type.Field("_terrain", &TerrainAreaGenerator::_terrain)
        .Field("_terrainAreas", &TerrainAreaGenerator::_terrainAreas)
        .Field("_navMeshSurface", &TerrainAreaGenerator::_navMeshSurface)
        .Field("_terrainAreaData", &TerrainAreaGenerator::_terrainAreaData)
        .Field("_width", &TerrainAreaGenerator::_width)
        .Field("_height", &TerrainAreaGenerator::_height)
        .Operation("VisualizeToggle", &TerrainAreaGenerator::VisualizeToggle);
}

void TerrainAreaGenerator::OnStarted() {
    FindWhenMissing(_terrain);
    FindWhenMissing(_navMeshSurface);
    if (_terrainAreas.empty()) throw MissingObjectError("TerrainAreaGenerator - TerrainArea null");
}

// The steps are bound to this object, which must outlive the list. The last one destroys the
// volumes that `UpdateNavMesh` made, so they have to be baked before it runs.
std::vector<TerrainAreaGenerator::Step> TerrainAreaGenerator::Generate() {
    return {{"InitAreas", {this, &TerrainAreaGenerator::InitAreas}},
            {"GetAreas", {this, &TerrainAreaGenerator::GetAreas}},
            {"UpdateNavMesh", {this, &TerrainAreaGenerator::UpdateNavMesh}},
            {"UpdateTerrainAreaData", {this, &TerrainAreaGenerator::UpdateTerrainAreaData}},
            {"SaveNavMeshAsync", {this, &TerrainAreaGenerator::SaveNavMesh}}};
}

void TerrainAreaGenerator::InitAreas() {
    _layerToArea.clear();
    for (const Ref<TerrainLayer>& layer : _terrain->Layers()) {
        // If several areas name the same layer, the first one in the list is taken.
        const auto area =
            std::ranges::find_if(_terrainAreas, [&](const auto& each) { return each->TerrainLayer == layer; });
        if (area == _terrainAreas.end()) throw MissingObjectError("Could not find an area for layer " + layer->Name());
        _layerToArea.push_back(static_cast<std::size_t>(area - _terrainAreas.begin()));
        _navMeshSurface->SetAreaCost(static_cast<int>((*area)->AreaIndex), (*area)->AreaCost);
    }
    _areaMaps.clear();
    // Areas that no layer uses get an empty entry as well, so that one position fits both
    // `_terrainAreas` and `_areaMaps`.
    for (const Ref<TerrainArea>& area : _terrainAreas) _areaMaps.push_back({area, {}});
}

void TerrainAreaGenerator::GetAreas() {
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            // `at` throws if `InitAreas` has not filled the tables. Running this twice without it
            // would list each cell twice.
            AreaMap& map = _areaMaps.at(_layerToArea.at(GetMainLayer({x, y})));
            if (static_cast<int>(map.Area->AreaIndex) != _navMeshSurface->DefaultArea())
                map.Indexes.push_back(IndexFromPosition({x, y}));
        }
    }
}

std::size_t TerrainAreaGenerator::GetMainLayer(glm::ivec2 cell) const {
    // The number of texels per cell, which need not be whole. With 192 texels over 128 cells it is
    // 1.5, so cell 1 spans 1.5 to 3 and looks at texels 1 and 2.
    const Vector2 scale = Vector2(_terrain->PaintWidth(), _terrain->PaintHeight()) / Vector2(_width, _height);
    const Vector2 start = Vector2(cell) * scale;
    const Vector2 end = Vector2(cell + 1) * scale;
    const glm::ivec2 first(glm::floor(start));
    const glm::ivec2 beyond(glm::ceil(end));
    Terrain::Weights votes{};
    for (int x = first.x; x < beyond.x; ++x) {
        for (int y = first.y; y < beyond.y; ++y) {
            // A texel gives its whole share to its strongest layer instead of splitting it by
            // weight. On a tie between layers the lower index wins.
            votes[Strongest(_terrain->WeightsAt(x, y))] += ShareOf(x, start.x, end.x) * ShareOf(y, start.y, end.y);
        }
    }
    return Strongest(votes);
}

// One area that can't be walked on is enough, whatever it costs. Otherwise the costs are compared
// with the first: 1, 1, 3 gives true and 2, 2, 2 gives false. Without areas the test never runs,
// and the answer is false.
bool TerrainAreaGenerator::AreasChangePaths() const {
    return std::ranges::any_of(_terrainAreas, [this](const Ref<TerrainArea>& area) {
        return area->AreaIndex == NavMeshAreaIndex::NotWalkable || area->AreaCost != _terrainAreas.front()->AreaCost;
    });
}

void TerrainAreaGenerator::UpdateNavMesh() {
    IterateAreas([](SceneObject& cell, NavMeshAreaIndex area) {
        // The enum's number is the area's number on the surface, as it is for the costs in
        // `InitAreas`, so reordering the enum would change what volumes mean.
        cell.AddComponent<NavigationVolume>()->area = static_cast<int>(area);
    });
}

void TerrainAreaGenerator::UpdateTerrainAreaData() {
    const auto defaultArea = std::ranges::find_if(_terrainAreas, [this](const Ref<TerrainArea>& area) {
        return static_cast<int>(area->AreaIndex) == _navMeshSurface->DefaultArea();
    });
    TerrainAreaData& data = *_terrainAreaData;
    // Stays empty when no area matches the surface's default, and then cells that are not listed
    // have no area. The data asset must have been set before this step.
    data.DefaultArea = defaultArea != _terrainAreas.end() ? *defaultArea : nullptr;
    data.Areas = _areaMaps;
    data.Width = _width;
    data.Height = _height;
}

void TerrainAreaGenerator::VisualizeToggle() {
    // The holder itself is the switch's state, so volumes left by `UpdateNavMesh` count as shown
    // and are removed by this call.
    if (GetVolumeHolder()) return DestroyVolumeHolder();
    InitAreas();
    GetAreas();
    VisualizeAreas();
}

void TerrainAreaGenerator::VisualizeAreas() {
    if (!_cube) _cube = MakeCube();
    IterateAreas([this](SceneObject& cell, NavMeshAreaIndex area) {
        // A reference into the map, so the material made below is kept there and shared by later
        // boxes of the same area.
        Owned<Material>& material = _materials[area];
        if (!material) {
            material = MakeOwned<Material>();
            material->SetBaseColor(IndexColor(static_cast<int>(area)));
        }
        const auto renderer = cell.AddComponent<MeshRenderer>();
        renderer->SetMesh(_cube);
        renderer->SetSharedMaterial(material);
    });
}

std::pair<float, float> TerrainAreaGenerator::GetInterpolatedHeightRange(glm::ivec2 cell) const {
    const auto at = [&](int x, int y) {
        // Heights are asked for in fractions of the terrain. In a grid 128 wide, the corners of
        // column 127 lie at 127/128 and exactly 1.
        return _terrain->InterpolatedHeight(Vector2(cell + glm::ivec2(x, y)) / Vector2(_width, _height));
    };
    return std::minmax({at(0, 0), at(1, 0), at(0, 1), at(1, 1)});
}

void TerrainAreaGenerator::IterateAreas(const Callback<void(SceneObject&, NavMeshAreaIndex)>& setUp) {
    const Ref<SceneObject> holder = InitVolumeHolder();
    // Collected while the new holder is still empty and the old one is gone; otherwise generated
    // volumes would pass for hand-placed ones and suppress their own cells.
    const std::vector<CollisionShape> handPlaced = AddNavMeshModifierColliders(holder);
    const Vector2 footprint = _terrain->Size() / Vector2(_width, _height);
    for (const AreaMap& map : _areaMaps) {
        for (const int index : map.Indexes) {
            const glm::ivec2 cell = PositionFromIndex(index);
            const auto [low, high] = GetInterpolatedHeightRange(cell);
            const Vector2 center = (Vector2(cell) + 0.5f) * footprint;
            // The ray runs down through the middle of the cell, from 1000 above its highest corner
            // to 1000 below it. A shape that covers only the cell's edge does not count.
            const Ray down{holder->TransformPoint({center.x, high + kRaycastHeightOffset, center.y}), -kUp};
            const auto covers = [&](const CollisionShape& shape) {
                return shape.Cast(down, 2 * kRaycastHeightOffset).has_value();
            };
            if (std::ranges::any_of(handPlaced, covers)) continue;

            const Ref<SceneObject> volume = SceneObject::Create("Volume", holder);
            volume->SetLocalPosition({center.x, (low + high) / 2, center.y});
            // The padding keeps a flat cell from getting a box of no height. Corners between 3 and
            // 5 give a height of 4 around 4, which reaches from 2 to 6.
            volume->SetLocalScale({footprint.x, high - low + 2 * kPaddingHeight, footprint.y});
            setUp(*volume, map.Area->AreaIndex);
        }
    }
}

Ref<SceneObject> TerrainAreaGenerator::GetVolumeHolder() const {
    return _terrain->GetSceneObject()->Find(kVolumeHolderName);
}

Ref<SceneObject> TerrainAreaGenerator::InitVolumeHolder() const {
    // The old holder goes first, because `GetVolumeHolder` looks by name and could not tell two of
    // them apart.
    DestroyVolumeHolder();
    return SceneObject::Create(kVolumeHolderName, _terrain->GetSceneObject());
}

void TerrainAreaGenerator::DestroyVolumeHolder() const {
    if (const Ref<SceneObject> holder = GetVolumeHolder()) holder->DestroyNow();
}

}  // namespace VEK::Pelora
