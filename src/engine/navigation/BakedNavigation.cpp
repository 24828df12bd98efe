/*
 * Packs a navigation bake into one block of bytes and unpacks it again: the settings first, then
 * the layers back to back, copied as they lie in memory. Reading checks the length before copying
 * and the contents afterwards, so a bake that fails either test is never returned.
 */
#include "engine/navigation/BakedNavigation.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/navigation/NavigationTypes.h"

namespace Engine {
namespace {

// The 44 bytes are 12 for the tile numbers, 24 for the bounds, 4 for the two heights and 4 for the
// cell limits; three bytes per cell follow.
static_assert(sizeof(BakedNavigation::Layer) == 44 + 3 * BakedNavigation::kCellsPerLayer,
              "Padding would make equal bakes differ");

/// The polygon builder follows a cell's connections and areas unchecked.
bool IsSound(const BakedNavigation::Layer& layer) {
    constexpr int kSide = BakedNavigation::kTileCells;
    for (int cell = 0; cell < BakedNavigation::kCellsPerLayer; ++cell) {
        const int x = cell % kSide;
        const int z = cell / kSide;
        // Bits 1, 2, 4 and 8 stand for the neighbours at x - 1, z + 1, x + 1 and z - 1. The corner
        // cell 0 gives 1 | 8 = 9, so a connection in either direction would leave the tile. Areas
        // are stored plus one, hence kAreaCount itself is allowed.
        const int outward = (x == 0 ? 1 : 0) | (z == kSide - 1 ? 2 : 0) | (x == kSide - 1 ? 4 : 0) | (z == 0 ? 8 : 0);
        if ((layer.connections[cell] & outward) != 0 || layer.areas[cell] > kAreaCount) return false;
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> BakedNavigation::ToBytes() const {
    std::vector<std::uint8_t> bytes(sizeof(Settings) + layers.size() * sizeof(Layer));
    std::memcpy(bytes.data(), &settings, sizeof(Settings));
    if (!layers.empty()) std::memcpy(bytes.data() + sizeof(Settings), layers.data(), layers.size() * sizeof(Layer));
    return bytes;
}

BakedNavigation BakedNavigation::FromBytes(std::span<const std::uint8_t> bytes) {
    // The first test also rejects settings without a layer, and keeps the unsigned subtraction
    // after it from wrapping round.
    if (bytes.size() <= sizeof(Settings) || (bytes.size() - sizeof(Settings)) % sizeof(Layer) != 0) {
        throw std::runtime_error("The navigation mesh is not baked, or is cut short");
    }
    BakedNavigation baked;
    std::memcpy(&baked.settings, bytes.data(), sizeof(Settings));
    baked.layers.resize((bytes.size() - sizeof(Settings)) / sizeof(Layer));
    std::memcpy(baked.layers.data(), bytes.data() + sizeof(Settings), bytes.size() - sizeof(Settings));
    // Written as "greater than zero" so that a NaN size fails too.
    const bool hasCells = baked.settings.cellSize > 0 && baked.settings.cellHeight > 0;
    if (!hasCells || !std::all_of(baked.layers.begin(), baked.layers.end(), IsSound)) {
        throw std::runtime_error("The navigation mesh is damaged");
    }
    return baked;
}

}  // namespace Engine
