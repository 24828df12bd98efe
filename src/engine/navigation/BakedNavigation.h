#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// What the packer bakes: the walkable cells of a scene in square tiles. Polygons are made from them in the client,
/// which is what lets obstacles carve holes.
struct BakedNavigation {
    static constexpr int kTileCells = 64;
    static constexpr int kCellsPerLayer = kTileCells * kTileCells;

    struct Settings {
        float origin[3];
        float cellSize;
        float cellHeight;
        float agentRadius;
        float agentHeight;
        float agentClimb;
        float agentSlope;  ///< degrees
    };

    /// One storey of one tile.
    struct Layer {
        std::int32_t tileX, tileZ, storey;
        float min[3], max[3];
        std::uint16_t lowest, highest;
        std::uint8_t minX, maxX, minZ, maxZ;
        std::uint8_t heights[kCellsPerLayer];
        std::uint8_t areas[kCellsPerLayer];  ///< The area's number plus one; 0 where nobody can stand.
        std::uint8_t connections[kCellsPerLayer];
    };

    std::vector<std::uint8_t> ToBytes() const;
    /// Throws when the bytes are not a whole bake.
    static BakedNavigation FromBytes(std::span<const std::uint8_t> bytes);

    Settings settings{};
    std::vector<Layer> layers;
};

}  // namespace Engine
