#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

class Texture;
class TypeRegistry;

/// A kind of ground. Only its identity and name count.
class TerrainLayer : public DataAsset {};

/// What a rectangle of ground is painted with and how high it lies. It starts at its object, and draws nothing.
class Terrain : public Component {
public:
    static constexpr std::size_t kMaxLayers = 4;
    using Weights = std::array<float, kMaxLayers>;

    static void Describe(Type<Terrain>& type);

    /// Along x and z.
    Vector2 Size() const { return _size; }
    const std::vector<Ref<TerrainLayer>>& Layers() const { return _layers; }

    int PaintWidth() const;
    int PaintHeight() const;
    /// By layer, from 0 to 1. Columns run along x and rows along z.
    Weights WeightsAt(int column, int row) const;

    /// Above its object, at a point given as shares of its size.
    float InterpolatedHeight(Vector2 share) const;

private:
    int HeightsPerSide() const;
    void Validate() const;

    Vector2 _size{1};
    std::vector<Ref<TerrainLayer>> _layers;
    Ref<Texture> _paint;
    std::vector<float> _heights;
};

void RegisterTerrainTypes(TypeRegistry& types);

}  // namespace Engine
