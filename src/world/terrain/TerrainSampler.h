#pragma once

#include <unordered_map>

#include "engine/entities/EntitySystem.h"
#include "world/terrain/TerrainArea.h"

namespace VEK::Pelora {

class ITerrainSampler : public Interface {
public:
    /// Empty outside the terrain, its far edges included.
    virtual Ref<TerrainArea> TryGetArea(Vector3 position) const = 0;
};

/// On the object of a `Terrain` that is converted to an entity. It reads the terrain and the data once, when created.
class TerrainSampler : public Component, public ITerrainSampler {
public:
    static void Describe(Type<TerrainSampler>& type);

    Ref<TerrainArea> TryGetArea(Vector3 position) const override;

private:
    void OnCreated() override;

    Ref<TerrainAreaData> _terrainAreaData;
    std::unordered_map<int, Ref<TerrainArea>> _areas;
    Vector3 _terrainPosition;
    Vector2 _terrainSize;
};

/// Answers each `TerrainSample` from the first sampler that knows its position.
class TerrainSamplingSystem : public EntitySystem {
public:
    TerrainSamplingSystem() : EntitySystem(SystemPhase::Initialization) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace VEK::Pelora
