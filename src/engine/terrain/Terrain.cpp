/*
 * Answers how strongly each layer covers a painted pixel and how high the ground lies at a point.
 * Validate runs once the fields are read, and the two queries rely on what it has checked.
 */
#include "engine/terrain/Terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

namespace Engine {

void Terrain::Describe(Type<Terrain>& type) {
    type.Field("size", &Terrain::_size)
        .Field("layers", &Terrain::_layers)
        .Field("paint", &Terrain::_paint)
        .Field("heights", &Terrain::_heights)
        .AfterRead(&Terrain::Validate);
}

void Terrain::Validate() const {
    // The negated test refuses NaN as well as zero and negative sizes.
    if (!(_size.x > 0 && _size.y > 0)) throw std::invalid_argument("a terrain's size must be positive");
    if (_layers.empty() || _layers.size() > kMaxLayers) throw std::invalid_argument("a terrain has one to four layers");
    const auto side = static_cast<std::size_t>(HeightsPerSide());
    // An empty list passes, since 0 * 0 equals its size, and InterpolatedHeight then answers 0.
    if (side == 1 || side * side != _heights.size())
        throw std::invalid_argument("a terrain's heights form a square of at least 2 by 2");
}

int Terrain::PaintWidth() const {
    return _paint->Width();
}

int Terrain::PaintHeight() const {
    return _paint->Height();
}

Terrain::Weights Terrain::WeightsAt(int column, int row) const {
    const Color32 pixel = _paint->Pixel(column, row);
    const Vector3 painted = Vector3(pixel.r, pixel.g, pixel.b) / 255.0f;
    // The fourth layer gets what red, green and blue leave over: (51, 102, 0) gives 0.2, 0.4, 0
    // and 0.4.
    Weights weights{painted.x, painted.y, painted.z, Clamp01(1 - painted.x - painted.y - painted.z)};
    // Weights of layers that do not exist are cleared. The iterator stays in range because
    // Validate allows at most kMaxLayers.
    std::fill(weights.begin() + std::ssize(_layers), weights.end(), 0.0f);
    return weights;
}

int Terrain::HeightsPerSide() const {
    return static_cast<int>(std::lround(std::sqrt(_heights.size())));
}

float Terrain::InterpolatedHeight(Vector2 share) const {
    if (_heights.empty()) return 0;
    const int side = HeightsPerSide();
    const Vector2 at = Vector2(Clamp01(share.x), Clamp01(share.y)) * static_cast<float>(side - 1);
    // Stopping at side - 2 keeps a neighbour on the far edge: with side 3 and share 1, the cell is
    // 1 and `within` is 1, which gives the last height.
    const glm::ivec2 cell = glm::min(glm::ivec2(at), side - 2);
    const Vector2 within = at - Vector2(cell);
    const auto alongRow = [&](int row) {
        return Lerp(_heights[row * side + cell.x], _heights[row * side + cell.x + 1], within.x);
    };
    return Lerp(alongRow(cell.y), alongRow(cell.y + 1), within.y);
}

void RegisterTerrainTypes(TypeRegistry& types) {
    types.Add<Terrain, TerrainLayer>();
}

}  // namespace Engine
