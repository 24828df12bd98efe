#pragma once

#include "engine/terrain/Terrain.h"
#include "presentation/api/AudioAssetReference.h"

namespace VEK::Pelora {

enum class NavMeshAreaIndex { Walkable, NotWalkable, Jump, Path, Water };

/// What a layer of the terrain's paint means to those who walk on it.
class TerrainArea : public DataAsset {
public:
    static void Describe(Type<TerrainArea>& type) {
        type.Field("TerrainLayer", &TerrainArea::TerrainLayer)
            .Field("AreaIndex", &TerrainArea::AreaIndex)
            .Field("AreaCost", &TerrainArea::AreaCost)
            .Field("AudioAssetReference", &TerrainArea::AudioAssetReference);
    }

    Ref<Engine::TerrainLayer> TerrainLayer;
    NavMeshAreaIndex AreaIndex = NavMeshAreaIndex::Walkable;
    float AreaCost = 1;
    /// The sound of a step, if any.
    Ref<Pelora::AudioAssetReference> AudioAssetReference;
};

struct AreaMap {
    static void Describe(Type<AreaMap>& type) {
        type.Field("Area", &AreaMap::Area).Field("Indexes", &AreaMap::Indexes);
    }

    Ref<TerrainArea> Area;
    /// Of cells: column + row * width, with columns along x and rows along z.
    std::vector<int> Indexes;
};

/// A terrain as a grid of areas. The packer bakes it with the scene's `TerrainAreaGenerator`.
class TerrainAreaData : public DataAsset {
public:
    static void Describe(Type<TerrainAreaData>& type) {
        type.Field("DefaultArea", &TerrainAreaData::DefaultArea)
            .Field("Areas", &TerrainAreaData::Areas)
            .Field("Width", &TerrainAreaData::Width)
            .Field("Height", &TerrainAreaData::Height);
    }

    /// Of every cell that is not listed.
    Ref<TerrainArea> DefaultArea;
    std::vector<AreaMap> Areas;
    int Width = 0;
    int Height = 0;
};

}  // namespace VEK::Pelora
