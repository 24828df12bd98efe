/*
 * Builds a walkable polygon mesh with Detour from baked cell layers, and can cut holes into it and
 * close them again. The constructor puts each layer into a tile cache and makes polygons from it.
 * Carve and Fill then change the cache's obstacles and rebuild the affected tiles before
 * returning. Queries read the resulting polygons and the area costs, which live together in State.
 */
#include "engine/navigation/NavigationMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/navigation/BakedNavigation.h"

namespace Engine {
namespace {

constexpr int kMaxHoles = 256;
// Detour packs tile and polygon numbers into one reference. If that has 32 bits, 1024 polygons
// take 10 and leave 12 for tiles, so more than 4096 layers make the setup fail.
constexpr int kMaxPolygonsPerTile = 1024;
constexpr float kOutlineErrorInCells = 1.3f;

// The step completes the sentence: "add a tile" gives "The navigation mesh could not add a tile".
void Check(dtStatus status, const char* step) {
    if (dtStatusFailed(status)) throw std::runtime_error(std::string("The navigation mesh could not ") + step);
}

/// A scene's layers take a few hundred kilobytes, so they are kept as they are.
struct NoCompression final : dtTileCacheCompressor {
    // Copied data never grows, so the room needed is exactly the size put in.
    int maxCompressedSize(int size) override { return size; }

    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override {
        return decompress(from, size, to, room, written);
    }

    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override {
        *written = std::min(size, room);
        std::memcpy(to, from, static_cast<std::size_t>(*written));
        return DT_SUCCESS;
    }
};

struct AreaNumbering final : dtTileCacheMeshProcess {
    // Detour calls this each time it builds a tile, so rebuilt tiles are numbered afresh. The bake
    // stores areas plus one because 0 means no ground; 1 becomes area 0 here, matching the numbers
    // SetAreaCost takes. The flag must not be 0, or a query filter would pass over the polygon.
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            areas[i] -= 1;
            flags[i] = 1;
        }
    }
};

dtCompressedTileRef AddLayer(dtTileCache& tiles, const BakedNavigation::Layer& layer) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = layer.tileX;
    // Detour's tile grid calls its second axis y; on the ground that is z, here and for miny and
    // maxy below.
    header.ty = layer.tileZ;
    header.tlayer = layer.storey;
    std::copy_n(layer.min, 3, header.bmin);
    std::copy_n(layer.max, 3, header.bmax);
    header.hmin = layer.lowest;
    header.hmax = layer.highest;
    header.width = header.height = BakedNavigation::kTileCells;
    header.minx = layer.minX;
    header.maxx = layer.maxX;
    header.miny = layer.minZ;
    header.maxy = layer.maxZ;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtBuildTileCacheLayer(tiles.getCompressor(), &header, layer.heights, layer.areas, layer.connections, &data,
                                &size),
          "read a tile");
    dtCompressedTileRef tile = 0;
    // With this flag the cache owns the data once the tile is added. After a failure it is still
    // ours, so it is freed before Check throws.
    const dtStatus status = tiles.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, &tile);
    if (dtStatusFailed(status)) dtFree(data);
    Check(status, "add a tile");
    return tile;
}

}  // namespace

// The cache keeps pointers to the three helpers, so they are declared before it and outlive it.
// State is held by pointer and built in place, which keeps those addresses fixed.
struct NavigationMesh::State {
    dtTileCacheAlloc allocator;
    NoCompression compression;
    AreaNumbering numbering;
    dtTileCache tiles;
    dtNavMesh polygons;
    dtQueryFilter costs;
};

NavigationMesh::NavigationMesh(const BakedNavigation& baked) : _state(std::make_unique<State>()) {
    const BakedNavigation::Settings& settings = baked.settings;
    dtTileCacheParams tiles{};
    std::copy_n(settings.origin, 3, tiles.orig);
    tiles.cs = settings.cellSize;
    tiles.ch = settings.cellHeight;
    tiles.width = tiles.height = BakedNavigation::kTileCells;
    tiles.walkableHeight = settings.agentHeight;
    tiles.walkableRadius = settings.agentRadius;
    tiles.walkableClimb = settings.agentClimb;
    tiles.maxSimplificationError = kOutlineErrorInCells;
    // One slot per layer, as each storey of a tile is a tile of its own to Detour.
    tiles.maxTiles = static_cast<int>(baked.layers.size());
    tiles.maxObstacles = kMaxHoles;
    Check(_state->tiles.init(&tiles, &_state->allocator, &_state->compression, &_state->numbering), "hold its tiles");

    dtNavMeshParams polygons{};
    std::copy_n(settings.origin, 3, polygons.orig);
    // In world units: 64 cells of 0.25 make a tile 16 wide. It must agree with the cache's cell
    // size, or tiles would not meet at their edges.
    polygons.tileWidth = polygons.tileHeight = BakedNavigation::kTileCells * settings.cellSize;
    polygons.maxTiles = tiles.maxTiles;
    polygons.maxPolys = kMaxPolygonsPerTile;
    Check(_state->polygons.init(&polygons), "hold its polygons");

    for (const BakedNavigation::Layer& layer : baked.layers) {
        Check(_state->tiles.buildNavMeshTile(AddLayer(_state->tiles, layer), &_state->polygons), "build a tile");
    }
}

NavigationMesh::~NavigationMesh() = default;

NavigationMesh::HoleId NavigationMesh::Carve(const Hole& hole) {
    const dtTileCacheParams& settings = *_state->tiles.getParams();
    // Reaching a step's height lower catches ground that dips below the obstacle's foot.
    const Vector3 half =
        hole.halfSize + Vector3(settings.walkableRadius, settings.walkableClimb, settings.walkableRadius);
    const Vector3 foot = hole.center - Vector3(0, half.y, 0);
    dtObstacleRef id = 0;
    // A box is given by its centre and half sizes, a cylinder by its foot and full height. In the
    // example the foot is 1.4 below the centre and the height 2.8. The cylinder's radius comes
    // from x alone, and its yaw is not used.
    Check(hole.isBox ? _state->tiles.addBoxObstacle(&hole.center.x, &half.x, hole.yawRadians, &id)
                     : _state->tiles.addObstacle(&foot.x, half.x, 2 * half.y, &id),
          "take another obstacle");
    // Detour only queues the request; working it off now means the hole exists when the id is
    // returned, and the queue does not fill up.
    RebuildChangedTiles();
    return id;
}

void NavigationMesh::Fill(HoleId hole) {
    Check(_state->tiles.removeObstacle(hole), "drop an obstacle");
    RebuildChangedTiles();
}

void NavigationMesh::RebuildChangedTiles() {
    // One update does only part of the work, at most one tile, so it repeats until Detour reports
    // nothing left. The time argument is 0 because Detour does not need it for this.
    for (bool upToDate = false; !upToDate;) {
        Check(_state->tiles.update(0, &_state->polygons, &upToDate), "rebuild a tile");
    }
}

void NavigationMesh::SetAreaCost(int area, float cost) {
    // Detour stores the cost in a plain array without checking the index.
    if (area < 0 || area >= kAreaCount) throw std::out_of_range("No navigation area " + std::to_string(area));
    _state->costs.setAreaCost(area, cost);
}

// The mesh is changed in place by Carve and Fill, so polygon references taken earlier may no
// longer be valid after them.
const dtNavMesh& NavigationMesh::Polygons() const {
    return _state->polygons;
}

const dtQueryFilter& NavigationMesh::Costs() const {
    return _state->costs;
}

}  // namespace Engine
