/*
 * Finds the cells on which an agent can stand, using Recast on square tiles. FindWalkableCells
 * checks the sizes, sets the origin at the lowest corner of all shapes and runs one TileBaker per
 * tile. Each baker rasterizes the shapes that touch its tile, drops ground that is too steep, too
 * low or on a ledge, applies the volumes, shrinks the rest by the agent's radius and appends one
 * layer per storey. The order of these steps matters, because blocked ground keeps a code of its
 * own until just before the shrinking.
 */
#include "pack/importers/WalkableCells.h"

#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/navigation/NavigationTypes.h"

namespace Pack {
namespace {

using Engine::BakedNavigation;
using Engine::Vector3;

// At most 32 * 32 = 1,024 tiles are baked.
constexpr int kMaxTilesPerSide = 32;
/// Where surfaces lie within a step of each other the higher code wins, so "not walkable" is the highest until erosion.
constexpr unsigned char kBlocked = RC_WALKABLE_AREA;

// Codes are one above the area, because Recast reads 0 as ground that is not walkable: area 0
// becomes 1, unless it is the area that is not walkable.
unsigned char CodeOf(int area) {
    if (area < 0 || area >= Engine::kAreaCount) throw std::runtime_error("No navigation area " + std::to_string(area));
    return area == Engine::kNotWalkableArea ? kBlocked : static_cast<unsigned char>(area + 1);
}

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A tile of the navigation mesh is too intricate; use simpler colliders");
}

// Starts inside out, with min above max, so the first point sets both. A box that got no points
// stays so, which tells that there was nothing to include.
struct Box {
    void Include(const std::vector<Vector3>& points) {
        for (const Vector3& point : points) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }

    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};
};

class TileBaker {
public:
    // Radius and height round up to whole cells and the climb rounds down, so the agent is never
    // taken for smaller or more able than it is. A radius of 0.6 in cells of 0.4 is 2 cells, and
    // the border then 5. A height of 3.5 in steps of 0.05 is 70, a climb of 0.6 is 12.
    TileBaker(const BakedNavigation::Settings& settings, float top, int tileX, int tileZ)
        : _settings(settings),
          _minUpwardness(std::cos(settings.agentSlope * Engine::kDegreesToRadians)),
          _radius(static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize))),
          _height(static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight))),
          _climb(static_cast<int>(settings.agentClimb / settings.cellHeight)),
          _border(_radius + 3),
          _side(BakedNavigation::kTileCells + 2 * _border),
          _tileX(tileX),
          _tileZ(tileZ) {
        // The field starts a border's width before the tile's own first cell. Colliders just
        // outside the tile thus count when its edges are shrunk, and neighbouring tiles agree
        // where they meet.
        const Vector3 firstCell(tileX * BakedNavigation::kTileCells - _border, 0,
                                tileZ * BakedNavigation::kTileCells - _border);
        _box.min = Vector3(settings.origin[0], settings.origin[1], settings.origin[2]) + firstCell * settings.cellSize;
        _box.max = _box.min + Vector3(_side, 0, _side) * settings.cellSize;
        _box.max.y = top;
    }

    void Bake(const WalkableGeometry& geometry, std::vector<BakedNavigation::Layer>& layers) {
        const auto field = NewField();
        for (const WalkableGeometry::Shape& shape : geometry.shapes) {
            if (!Touches(shape)) continue;
            shape.isSolid ? AddSolid(shape, *field) : AddSurface(shape, *field);
        }
        // The filters work on the spans of the field, so they must run before the compact field is
        // built, which leaves out spans that are not walkable.
        rcFilterLowHangingWalkableObstacles(&_context, _climb, *field);
        rcFilterLedgeSpans(&_context, _height, _climb, *field);
        rcFilterWalkableLowHeightSpans(&_context, _height, *field);

        rcCompactHeightfield cells;
        Check(rcBuildCompactHeightfield(&_context, _height, _climb, *field, cells));
        // Blocked ground still counts as walkable to Recast here, so a volume can give it another
        // area. Volumes are applied in order, each writing over the one before.
        for (const WalkableGeometry::Volume& volume : geometry.volumes) {
            rcMarkConvexPolyArea(&_context, &volume.outline.front().x, static_cast<int>(volume.outline.size()),
                                 volume.bottom, volume.top, CodeOf(volume.area), cells);
        }
        // Blocked cells become empty before the erosion, so the agent's radius is kept clear of
        // them as it is of walls.
        std::replace(cells.areas, cells.areas + cells.spanCount, kBlocked, RC_NULL_AREA);
        Check(rcErodeWalkableArea(&_context, _radius, cells));

        rcHeightfieldLayerSet storeys;
        Check(rcBuildHeightfieldLayers(&_context, cells, _border, _height, storeys));
        // Recast splits ground that lies above other ground into layers, so a bridge and the road
        // below it are stored as separate storeys.
        for (int i = 0; i < storeys.nlayers; ++i) Store(storeys.layers[i], i, layers.emplace_back());
    }

private:
    std::unique_ptr<rcHeightfield> NewField() {
        auto field = std::make_unique<rcHeightfield>();
        Check(rcCreateHeightfield(&_context, *field, _side, _side, &_box.min.x, &_box.max.x, _settings.cellSize,
                                  _settings.cellHeight));
        return field;
    }

    // Compares the plan alone, as tiles are not divided by height. A shape without triangles
    // touches nothing.
    bool Touches(const WalkableGeometry::Shape& shape) const {
        Box box;
        box.Include(shape.triangles);
        return box.min.x <= _box.max.x && box.max.x >= _box.min.x && box.min.z <= _box.max.z && box.max.z >= _box.min.z;
    }

    void AddSurface(const WalkableGeometry::Shape& shape, rcHeightfield& field) {
        const unsigned char code = CodeOf(shape.area);
        for (std::size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
            const Vector3* corner = &shape.triangles[i];
            const Vector3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
            // The normal's y over its length is the cosine of the slope. With a limit of 45
            // degrees, about 0.707, a slope of 30 passes with 0.866 and one of 60 fails with 0.5.
            // The absolute value allows either winding, and a triangle without area fails as 0 >
            // 0.
            const bool isLevel = std::abs(normal.y) > _minUpwardness * glm::length(normal);
            // Triangles that are too steep go in all the same, as obstacles that cannot be stood
            // on.
            Check(rcRasterizeTriangle(&_context, &corner[0].x, &corner[1].x, &corner[2].x,
                                      isLevel || code == kBlocked ? code : RC_NULL_AREA, field, _climb));
        }
    }

    /// Fills each column from the shape's underside to its top.
    void AddSolid(const WalkableGeometry::Shape& shape, rcHeightfield& field) {
        // The shell alone would leave a hollow with a floor and head room inside a large box. It
        // has the same size as the field, so a column has the same index in both.
        const auto shell = NewField();
        AddSurface(shape, *shell);
        for (int column = 0; column < _side * _side; ++column) {
            const rcSpan* lowest = shell->spans[column];
            if (!lowest) continue;
            const rcSpan* highest = lowest;
            while (highest->next) highest = highest->next;
            // The area is that of the topmost span, since that is where an agent would stand.
            Check(rcAddSpan(&_context, field, column % _side, column / _side, lowest->smin, highest->smax,
                            highest->area, _climb));
        }
    }

    void Store(const rcHeightfieldLayer& from, int storey, BakedNavigation::Layer& to) const {
        to.tileX = _tileX;
        to.tileZ = _tileZ;
        to.storey = storey;
        std::copy_n(from.bmin, 3, to.min);
        std::copy_n(from.bmax, 3, to.max);
        to.lowest = static_cast<std::uint16_t>(from.hmin);
        to.highest = static_cast<std::uint16_t>(from.hmax);
        to.minX = static_cast<std::uint8_t>(from.minx);
        to.maxX = static_cast<std::uint8_t>(from.maxx);
        // Recast counts the rows of a layer as y, which are z in the world.
        to.minZ = static_cast<std::uint8_t>(from.miny);
        to.maxZ = static_cast<std::uint8_t>(from.maxy);
        // The arrays belong to the layer set, which frees them when Bake returns, so they are
        // copied. They leave out the border.
        std::copy_n(from.heights, BakedNavigation::kCellsPerLayer, to.heights);
        std::copy_n(from.areas, BakedNavigation::kCellsPerLayer, to.areas);
        std::copy_n(from.cons, BakedNavigation::kCellsPerLayer, to.connections);
    }

    rcContext _context{false};
    // A reference, so the settings must outlive the baker.
    const BakedNavigation::Settings& _settings;
    float _minUpwardness;
    // In cells.
    int _radius, _height, _climb, _border, _side;
    int _tileX, _tileZ;
    Box _box;
};

}  // namespace

BakedNavigation FindWalkableCells(const WalkableGeometry& geometry, BakedNavigation::Settings settings) {
    // Written as a negation so that NaN is refused too.
    if (!(settings.cellSize > 0 && settings.cellHeight > 0 && settings.agentRadius >= 0)) {
        throw std::runtime_error("Cell sizes must be positive, and the agent's radius not negative");
    }
    if (settings.agentRadius > BakedNavigation::kTileCells * settings.cellSize)
        throw std::runtime_error("The agent's radius is wider than a tile; use larger cells");
    Box box;
    for (const WalkableGeometry::Shape& shape : geometry.shapes) box.Include(shape.triangles);
    // The box is still inside out when no shape had a triangle.
    if (box.min.x > box.max.x) throw std::runtime_error("There is no collider to walk on");

    // Heights round up to the next cell; starting half a cell low keeps level ground clear of a rounding edge.
    box.min.y -= settings.cellHeight / 2;
    std::copy_n(&box.min.x, 3, settings.origin);
    // Part of a tile counts as a whole one: a width of 2.5 tiles takes 3. A width of exactly 0
    // takes none, and the bake ends with no layers.
    const Vector3 tiles = glm::ceil((box.max - box.min) / (BakedNavigation::kTileCells * settings.cellSize));
    if (std::max(tiles.x, tiles.z) > kMaxTilesPerSide) throw std::runtime_error("The colliders span too wide an area");

    BakedNavigation baked{settings, {}};
    for (int z = 0; z < static_cast<int>(tiles.z); ++z) {
        for (int x = 0; x < static_cast<int>(tiles.x); ++x) {
            TileBaker(settings, box.max.y + settings.agentHeight, x, z).Bake(geometry, baked.layers);
        }
    }
    if (baked.layers.empty()) throw std::runtime_error("The colliders leave no room to walk");
    return baked;
}

}  // namespace Pack
